#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/control_exits.h"
#include "ui/page.h"
#include "ui/unsaved_edits.h"

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesmer::ui {

// The Setpoint page: the card's two set-point outputs, each a value, preact and deadband with
// its mode and the quantity it compares (net, gross or rate of change). Edits go into the
// shared parameter block; Save writes the changed chunks and has the card keep them; Cancel
// reads the block back from the card when something changed.
class SetpointPage : public Page {
  Q_OBJECT

 public:
  // The items of each "Setpoint Mode" group.
  enum Mode { kAbove = 0, kBelow, kForceHigh, kForceLow, kOnExcitationError, kOnExcitationGood };
  // The items of each "Value Units" group.
  enum ValueUnit { kNet = 0, kGross, kRoc };

  explicit SetpointPage(PageContext& context, QWidget* parent = nullptr);

  void EnterPage() override { SetpointSheetEnter(); }

  void SetpointSheetEnter();

  void Setmode1Exit();
  void Setmode2Exit();
  void ValueUnits1Exit();
  void ValueUnits2Exit();

  void SaveSetpointsClick();
  void CancelSetpointsClick();

  bool HasUnsavedEdits() const override { return unsaved_->unsaved(); }
  bool SaveUnsavedEdits() override;
  void DiscardUnsavedEdits() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Entry { kValue, kPreact, kDeadband };

  // The controls of one set point.
  struct Panel {
    QLineEdit* value;
    QLineEdit* preact;
    QLineEdit* deadband;
    QGroupBox* modeBox;
    QButtonGroup* modes;
    QGroupBox* unitsBox;
    QButtonGroup* units;
  };

  QWidget* BuildPanel(size_t index);
  void WatchPanel(size_t index);
  void ShowSetpoint(size_t index);
  void EntryExit(size_t index, Entry entry);
  // Enter runs the entry's exit handler and is swallowed; true when the key was taken.
  bool EntryKeyPress(const QKeyEvent& event, size_t index, Entry entry);
  void ModeExit(size_t index);
  void UnitsExit(size_t index);
  void SetMessage(const char* text);

  ControlExits exits_{*this};
  std::array<Panel, 2> panels_{};
  QPushButton* saveSetpoints_;
  QPushButton* cancelSetpoints_;
  QLabel* message_;
  std::optional<UnsavedEdits> unsaved_;
};

}  // namespace vesmer::ui
