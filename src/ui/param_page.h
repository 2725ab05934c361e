#pragma once

#include <cstdint>
#include <optional>

#include "ui/control_exits.h"
#include "ui/page.h"
#include "ui/unsaved_edits.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesmer::ui {

class UpDownControl;

// The Parameters page: the card's weighing set-up (tare, weight unit, filter, averages,
// rate-of-change time base, tolerances and enables) and its firmware version. Every edit goes
// into the shared parameter block when its control is left; Save writes the changed chunks
// and has the card keep them.
class ParamPage : public Page {
  Q_OBJECT

 public:
  // The items of WeightUnits.
  enum Unit { kPounds = 0, kKilograms = 1 };

  explicit ParamPage(PageContext& context, QWidget* parent = nullptr);

  void EnterPage() override { ParamSheetEnter(); }

  void ParamSheetEnter();
  void ShowParams();

  void tareweighteditExit();
  void zeroTolEditExit();
  void AutoZeroTolEditExit();
  void MotionTolEditExit();
  void steadixboxExit();
  void numAverageEditExit();
  void ROCbaseEditExit();
  void WeightUnitsExit();
  void ZeroTrackEnabledExit();
  void TareEnabledExit();
  void ZeroEnabledExit();

  // Enter runs the control's exit handler and is swallowed; true when the key was taken.
  bool tareweighteditKeyPress(const QKeyEvent& event);
  bool steadixboxKeyPress(const QKeyEvent& event);
  bool zeroTolEditKeyPress(const QKeyEvent& event);
  bool AutoZeroTolEditKeyPress(const QKeyEvent& event);
  bool MotionTolEditKeyPress(const QKeyEvent& event);
  bool numAverageEditKeyPress(const QKeyEvent& event);
  bool ROCbaseEditKeyPress(const QKeyEvent& event);

  void ParamsSaveClick();

  bool HasUnsavedEdits() const override { return unsaved_->unsaved(); }
  bool SaveUnsavedEdits() override;
  void DiscardUnsavedEdits() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  QGroupBox* NewUnitsBox();
  void NewFilterControls();
  void NewToleranceControls();
  void NewVersionAndSave();
  QGridLayout* FieldsGrid(QGroupBox* unitsBox);
  QGridLayout* TolerancesGrid();
  void WatchControls();
  bool EnterRunsExit(const QKeyEvent& event, void (ParamPage::*exit)());
  void WeightEditExit(QLineEdit* edit, float& field);
  void CountEditExit(QLineEdit* edit, UpDownControl* upDown, uint16_t& field);
  void SetMessage(const char* text);

  ControlExits exits_{*this};

  QLineEdit* tareWeightEdit_;
  QButtonGroup* weightUnits_;
  QComboBox* steadixBox_;
  QLineEdit* numAverageEdit_;
  UpDownControl* numAveUpDown_;
  QLineEdit* rocBaseEdit_;
  UpDownControl* rocTimeBaseUpDown_;
  QLineEdit* zeroTolEdit_;
  QLineEdit* autoZeroTolEdit_;
  QLineEdit* motionTolEdit_;
  QCheckBox* zeroTrackEnabled_;
  QCheckBox* tareEnabled_;
  QCheckBox* zeroEnabled_;
  QLineEdit* version_;
  QPushButton* paramsSave_;
  QLabel* paramMessage_;
  std::optional<UnsavedEdits> unsaved_;
};

}  // namespace vesmer::ui
