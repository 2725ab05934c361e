#pragma once

#include <array>

#include "ui/page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesmer::ui {

// The Y4 page: how many load sensors and junction-box switches the card finds, and the
// serial numbers of its certified load sensors, read afresh on every entry and on Refresh.
class Y4Page : public Page {
  Q_OBJECT

 public:
  static constexpr int kSerialBoxes = 8;

  explicit Y4Page(PageContext& context, QWidget* parent = nullptr);

  void EnterPage() override { Y4SheetEnter(); }
  // Every entry reads the serial numbers afresh; the parameter block plays no part.
  bool RereadsParameterBlock() const override { return false; }

  void Y4SheetEnter();

 private:
  void ReadSerials();

  QLabel* y4Message_;
  QLabel* y4CountMsg_;
  QPushButton* refresh_;
  std::array<QLineEdit*, kSerialBoxes> serials_{};
};

}  // namespace vesmer::ui
