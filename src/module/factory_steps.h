#pragma once

#include <cstdint>
#include <optional>

#include "module/card.h"
#include "module/change_history.h"
#include "module/run_state.h"
#include "settings/settings_file.h"

namespace vesmer::module {

// The parts of the factory's system calibration that show a prompt of their own, in order.
enum class FactoryStep { kRead, kLow, kHigh, kCurrentLow, kCurrentHigh };

// What the factory dialog hears while its commands run. Each call comes between two commands,
// so what it shows stays on screen through the wait for the next one.
class FactoryStepsDisplay {
 public:
  virtual ~FactoryStepsDisplay() = default;
  // The part's first command is about to go out.
  virtual void StepBegins(FactoryStep step) = 0;
  virtual void SerialNumberRead(int32_t serialNumber) = 0;
  // The converter's gain and offset as the card measured them.
  virtual void AdcRead(int32_t gain, int32_t offset) = 0;
  // The block was read after the converter's values, whatever the read gave.
  virtual void BlockRead() = 0;
  // The current counts through the two reference resistances; the sense voltage came first.
  virtual void LowCurrentCounted(float senseVoltage, int16_t count) = 0;
  virtual void HighCurrentCounted(int16_t count) = 0;
  virtual void SensorsCounted(int16_t count) = 0;
};

// The factory values a save sends after the block.
struct FactoryValues {
  int32_t serialNumber = 0;
  int32_t adcGain = 0;
  int32_t adcOffset = 0;
};

struct FactorySaveOutcome {
  // Success when every command of the save went through.
  CardStatus status;
  // The block's chunks and the save that keeps them went through.
  bool blockSaved = false;
  // What the card gave back for the serial number it was sent, when it answered.
  std::optional<int32_t> serialHeld = std::nullopt;
};

// The card's side of the factory's system calibration: which commands go to the card, in which
// order, with which reference values (read afresh from the settings file for every command, as
// the bench may change its file between runs) and which set-point outputs forced. The dialog
// (factory/) keeps the form, the checks and the log.
//
// A calibration run is one change in the history: recorded before its first command, its
// outcome after the save that ends it, or after the step that failed.
class FactorySteps {
 public:
  FactorySteps(RunState& state, const settings::SettingsFile& references)
      : state_(state), references_(references) {}

  // The handshake, the serial number, the converter's values, then the block; fails only when
  // the serial number did not come.
  CardStatus Read(FactoryStepsDisplay& display);

  // The steps of a calibration run, from its start to the sensor count; the first failure ends
  // them. Those that went through are followed by Save, which ends the run.
  CardStatus Calibrate(FactoryStepsDisplay& display);

  // The whole block, factory part included, and its save, then the serial number and the
  // converter's values, all under one hold of the card's lock; the first failure ends it.
  // Recorded in the history as one change.
  FactorySaveOutcome Save(const FactoryValues& values);

 private:
  CardStatus Steps(FactoryStepsDisplay& display);
  CardStatus LowStep(FactoryStepsDisplay& display);
  CardStatus HighStep(FactoryStepsDisplay& display);
  CardStatus CurrentLowStep(FactoryStepsDisplay& display);
  CardStatus CurrentHighStep(FactoryStepsDisplay& display);
  CardStatus Y4Step(FactoryStepsDisplay& display);
  FactorySaveOutcome SaveUnderHold(const FactoryValues& values);
  // The set points' outputs as forced, written with the page's changes, then the wait for the
  // outputs to settle; what the write gave.
  CardStatus WriteOutputsAndSettle();
  void ForceSetpoint(size_t index, uint16_t forceBit);
  CardAnswer Run(uint16_t code, uint16_t length = 0, int boundSeconds = kStandardBound);
  CardStatus RunWithSetting(uint16_t code, const settings::SysCalValue& value);
  void FinishRun(const CardStatus& status);

  RunState& state_;
  const settings::SettingsFile& references_;
  // The calibration run's record, from its start to its save.
  std::optional<CardChange> run_;
};

}  // namespace vesmer::module
