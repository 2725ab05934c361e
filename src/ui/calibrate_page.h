#pragma once

#include <cstdint>

#include "module/calibration_steps.h"
#include "platform/timer_queue.h"
#include "ui/control_exits.h"
#include "ui/page.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vesmer::ui {

class RoundLamp;

// The Calibrate page: Y4, hard (two weights) or soft (capacity and sensitivity) calibration,
// then Save with who and when, or Cancel, which has the card restore its old calibration. The
// steps themselves are CalibrationSteps'; the page takes the entries and words the outcomes.
// While it is shown, the gross weight and the motion lamp follow the scale between steps, and
// the chosen method's instructions stay in view whatever the outcome box says.
class CalibratePage : public Page {
  Q_OBJECT

 public:
  // The items of CalMethod.
  enum Method { kY4Method = 0, kHardMethod = 1, kSoftMethod = 2 };

  // How often the weight is read between steps.
  static constexpr std::chrono::milliseconds kWeightInterval{500};

  explicit CalibratePage(PageContext& context, QWidget* parent = nullptr);
  ~CalibratePage() override;

  void EnterPage() override { CalibrateSheetEnter(); }
  void ExitPage() override { CalibrateSheetExit(); }
  // With a calibration pending the block was read after its step and holds the type of the
  // calibration still to be saved: only the weight is read again then.
  void Reread() override;
  bool RereadsParameterBlock() const override { return !steps_.pending(); }

  // The weight timer's tick: the gross weight and the motion lamp, unless a step runs.
  void ShowWeightBetweenSteps();
  bool weightPollEnabled();

  void CalibrateSheetEnter();
  void CalibrateSheetExit();
  void CalMethodExit();
  void CalLowClick();
  void CalHighClick();
  void CalSaveClick();
  void CancelClick();
  // Opens the Test weights dialog, as found before a calibration or as left after it.
  void TestWeightsClick();
  void spanweighteditExit();
  void calLowWeighteditExit();
  // Enter runs the edit's exit handler and is swallowed; true when the key was taken.
  bool spanweighteditKeyPress(const QKeyEvent& event);
  bool calLowWeighteditKeyPress(const QKeyEvent& event);

  void ShowCalValues();
  void ShowLastCal();
  // The initials and the date of the last calibration saved.
  void ShowCalRecord();
  void SetCalButtons();
  void DisableCalButtons();
  // True when the hard steps may go ahead (the span weight is above the cal-low weight): the
  // buttons are then disabled and "Command in Progress" shown.
  bool PrepareHardCal();
  void ReportHardCal(const module::StepOutcome& outcome);

  // A calibration command has run and was neither saved nor cancelled.
  bool calibrationPending() const { return steps_.pending(); }
  // The last span step did not go through and no step went through since: Save refused.
  bool halfHardCalibration() const { return steps_.halfHard(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The panels of the page, in the order their controls take the focus.
  QLabel* NewHeader();
  QGroupBox* NewMethodBox();
  QGridLayout* NewValueEdits();
  void NewMessageBoxes();
  QHBoxLayout* NewScaleRow();
  QHBoxLayout* NewButtonRow();
  QHBoxLayout* NewCalRecordRow();

  void HardStep(module::StepOutcome (module::CalibrationSteps::*step)());
  void Y4Calibration();
  void SoftCalibration();
  // The outcome of a Y4 or soft calibration: the card's verdict, or the failure that kept it.
  void ReportStep(const module::StepOutcome& outcome);
  void WeightEditExit(QLineEdit* edit, float& field);
  void SetCalMessage(const QString& text);
  void SetWeightPoll(bool enabled);
  // The weight shown is the scale's before the step now running, not its weight now.
  void MarkWeightStale();

  ControlExits exits_{*this};
  module::CalibrationSteps steps_;
  int lastMethod_ = kY4Method;
  platform::TimerQueue::TimerId weightTimer_;
  bool shown_ = false;

  QLabel* lastCal_;
  QButtonGroup* calMethod_;
  QLineEdit* calLowWeightEdit_;
  QLineEdit* spanWeightEdit_;
  QLineEdit* capacityEdit_;
  QLineEdit* veqEdit_;
  QLabel* calMessageLabel_;
  QPlainTextEdit* calInstructions_;
  QPlainTextEdit* calMessage_;
  QLineEdit* gross_;
  RoundLamp* motion_;
  QLabel* weightMessage_;
  QPushButton* calLow_;
  QPushButton* calHigh_;
  QPushButton* calSave_;
  QPushButton* cancel_;
  QPushButton* testWeights_;
  QLineEdit* initials_;
  QLineEdit* day_;
  QLineEdit* month_;
  QLineEdit* year_;
};

}  // namespace vesmer::ui
