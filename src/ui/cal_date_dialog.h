#pragma once

#include <QDialog>

#include <QString>

#include <array>

#include "module/parameter_block.h"
#include "platform/clock.h"

class QLineEdit;
class QPushButton;

namespace vesmer::ui {

// The two stored initials as text; a zero byte ends it.
QString InitialsText(const std::array<char, 2>& initials);

// "Calibration date": who calibrated and when. Shown modally by the Calibrate page's Save;
// OK puts the date and the initials into the in-memory block, Cancel changes nothing.
class TForm9 : public QDialog {
  Q_OBJECT

 public:
  // Today is the local date on `clock`'s wall reading.
  TForm9(module::ParameterBlock& block, const platform::Clock& clock, QWidget* parent = nullptr);

  // Fills the initials from the block and the date from today's local date.
  void FormShow();
  // Stores the date and the first two characters of the initials, then closes with OK.
  void OkBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  module::ParameterBlock& block_;
  const platform::Clock& clock_;
  QLineEdit* initials_;
  QLineEdit* day_;
  QLineEdit* month_;
  QLineEdit* year_;
};

}  // namespace vesmer::ui
