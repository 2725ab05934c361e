#pragma once

#include <cstdint>
#include <string>

#include "factory/calibration_log.h"
#include "factory/sys_cal_values.h"
#include "module/card.h"
#include "module/factory_steps.h"

namespace vesmer::factory {

// The texts of the dialog's value edits and of its operator edit: what the operator typed, or
// what the run last put there. The save and the log take the values from these texts.
struct SysCalTexts {
  std::string serialNumber;
  std::string adcGain;
  std::string adcOffset;
  std::string currentGain;
  std::string currentOffset;
  std::string operatorName;

  bool operator==(const SysCalTexts&) const = default;
};

// The longest text a result label shows.
inline constexpr const char* kNonVolatileError = "Non-volatile memory error";

// The texts of the six result labels.
struct SysCalResults {
  std::string nonVolatile;
  std::string y4;
  std::string adcGain;
  std::string adcOffset;
  std::string currentGain;
  std::string currentOffset;

  bool operator==(const SysCalResults&) const = default;
};

// Everything the dialog shows of a run.
struct SysCalScreen {
  std::string prompt;
  std::string error;
  SysCalTexts texts;
  SysCalResults results;
  bool buttonsEnabled = true;
  bool resultsVisible = false;
};

// Where a run shows itself and logs its saves: the dialog.
class SysCalDisplay {
 public:
  virtual ~SysCalDisplay() = default;
  // The screen changed. `drawNow`: the run is about to wait for the card, during which
  // nothing is painted, so the prompt is drawn at once.
  virtual void Show(const SysCalScreen& screen, bool drawNow) = 0;
  // Appends the record to the calibration log, or says why the log refused it.
  virtual platform::Status AppendToLog(const CalibrationEntry& entry) = 0;
  // The log refused a record that the card took: the reason, for the operator to acknowledge.
  virtual void ShowLogRefusal(const std::string& reason) = 0;
};

// The system calibration without its widgets: Read, Calibrate (seven steps, the limit checks,
// then Save) and Save, with the pass flags and the log record. The card's commands are
// module::FactorySteps'; the reference values are read from the settings file each time a step
// needs them.
class SysCalRun : private module::FactoryStepsDisplay {
 public:
  // `screen` is what the dialog shows before the first action.
  SysCalRun(SysCalContext context, SysCalDisplay& display, SysCalScreen screen);

  const SysCalScreen& screen() const { return screen_; }
  // The edits as the operator left them, before each action.
  void TakeTexts(const SysCalTexts& texts);

  // The dialog shown: the pass flags set, then Read.
  void Show();
  void Read();
  void Calibrate();
  void Save();

 private:
  void StepBegins(module::FactoryStep step) override;
  void SerialNumberRead(int32_t serialNumber) override;
  void AdcRead(int32_t gain, int32_t offset) override;
  void BlockRead() override;
  void LowCurrentCounted(float senseVoltage, int16_t count) override;
  void HighCurrentCounted(int16_t count) override;
  void SensorsCounted(int16_t count) override;

  void CheckLimits();
  void SetPromptNow(const char* text);
  void SetButtonsEnabled(bool enabled);
  void ShowAdcValues();
  void Update(bool drawNow = false) { display_.Show(screen_, drawNow); }

  module::RunState& state() { return context_.state; }
  PassFlags& flags() { return context_.values.flags; }

  SysCalContext context_;
  SysCalDisplay& display_;
  SysCalScreen screen_;
  module::FactorySteps steps_;

  // Values of one calibration run.
  float senseVoltage_ = 0.0f;
  int16_t lowCount_ = 0;
  float lowCurrent_ = 0.0f;
  float currentGain_ = 0.0f;
};

}  // namespace vesmer::factory
