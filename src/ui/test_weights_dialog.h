#pragma once

#include <QDialog>

#include <memory>
#include <string>

#include "module/weight_test_run.h"
#include "platform/timer_queue.h"
#include "ui/page_context.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace vesmer::ui {

class RoundLamp;

// "Test weights": a test of the scale with known weights, as found before a calibration or as
// left after it. The set-up is entered, then each step says what to place; once the operator
// says it is in place, the scale's readings, followed on `pollTimer` while the dialog is open,
// are awaited until they settle, and the step is judged. The finished test is kept in the change history. The window stays
// usable throughout; what the operator does while a reading is awaited is not acted on later.
class TestWeightsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPollInterval{200};

  // `card` is the parameter block as the card holds it: Max and the unit come from it.
  TestWeightsDialog(PageContext& context, platform::TimerQueue::TimerId pollTimer,
                    const module::ParameterBlock& card, QWidget* parent = nullptr);
  ~TestWeightsDialog() override;

  // The poll timer's tick: one reading of the scale.
  void PollTick();

  QComboBox* Tolerance() const { return tolerance_; }
  QLineEdit* ToleranceValue() const { return toleranceValue_; }
  QLineEdit* Interval() const { return interval_; }
  QLineEdit* Max() const { return max_; }
  QSpinBox* Sensors() const { return sensors_; }
  QLineEdit* Loads() const { return loads_; }
  QLineEdit* RepeatabilityLoad() const { return repeatability_; }
  QLineEdit* EccentricityLoad() const { return eccentricity_; }
  QPushButton* Start() const { return start_; }
  QPushButton* Weigh() const { return weigh_; }
  QLabel* Instruction() const { return instruction_; }
  QLabel* Message() const { return message_; }
  QTableWidget* Results() const { return results_; }
  QLabel* Verdict() const { return verdict_; }
  // The test under way or done; none before Start.
  const module::WeightTestRun* Run() const { return run_.get(); }

  // The items of Tolerance.
  enum ToleranceItem {
    kClassIIIInitial,
    kClassIIIInService,
    kClassIIIIInitial,
    kClassIIIIInService,
    kPercentOfLoad,
    kFixedWeight
  };

 protected:
  void done(int result) override;

 private:
  QGroupBox* NewSetupBox(const module::ParameterBlock& card);
  QVBoxLayout* NewWeightsColumn(QGroupBox* setupBox);
  QGroupBox* NewStepBox();
  void NewResultsTable();
  QHBoxLayout* NewFoot();
  void StartClicked();
  void WeighClicked();
  void ToleranceChosen();
  void ShowStep();
  void ShowResult(const module::StepResult& result);
  void Finish();
  void SetEntriesEnabled(bool enabled);
  void SetPoll(bool enabled);
  module::WeightTestEntries Entries() const;

  PageContext& context_;
  platform::TimerQueue::TimerId pollTimer_;
  std::string unit_;
  std::unique_ptr<module::WeightTestRun> run_;

  QComboBox* tolerance_;
  QLabel* toleranceUnit_;
  QLineEdit* toleranceValue_;
  QLineEdit* interval_;
  QLineEdit* max_;
  QSpinBox* sensors_;
  QLineEdit* loads_;
  QLineEdit* repeatability_;
  QLineEdit* eccentricity_;
  QTableWidget* weights_;
  QPushButton* addWeight_;
  QPushButton* removeWeight_;
  QPushButton* start_;
  QLabel* instruction_;
  QLineEdit* gross_;
  RoundLamp* motion_;
  QPushButton* weigh_;
  QLabel* message_;
  QTableWidget* results_;
  QLabel* verdict_;
  QPushButton* close_;
};

// Opens the Test weights dialog modally over `owner`, the live-weight poll standing still
// meanwhile; one poll timer serves every opening. A card whose block cannot be read is told
// in a message box instead.
class TestWeightsOpener {
 public:
  explicit TestWeightsOpener(PageContext& context);
  void Open(QWidget* owner);

 private:
  PageContext& context_;
  platform::TimerQueue::TimerId timer_;
  TestWeightsDialog* open_ = nullptr;
};

}  // namespace vesmer::ui
