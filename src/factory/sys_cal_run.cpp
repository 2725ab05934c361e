#include "factory/sys_cal_run.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "factory/sys_cal_checks.h"
#include "module/block_transfers.h"
#include "module/command_catalogue.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/page_writes.h"
#include "platform/clock.h"
#include "settings/number_text.h"

namespace vesmer::factory {
namespace {

namespace command = module::command;
namespace mode = module::setpoint_mode;

constexpr const char* kSysCalLow = "sys cal LOW          ";
constexpr const char* kSysCalHigh = "sys cal HIGH          ";
constexpr const char* kCurrentCalLow = "current cal LOW      ";
constexpr const char* kCurrentCalHigh = "current cal HIGH          ";
constexpr const char* kY4Ok = "Y4 OK";
constexpr const char* kY4NotWorking = "Y4 not working!";

// The outputs settle and the card follows them for just over four seconds.
constexpr int32_t kSettleTicks = 16;
constexpr size_t kSetpoint1 = 0;
constexpr size_t kSetpoint2 = 1;
constexpr uint16_t kEightDataBytes = 8;

// scanf "%d": a text without a number, or one beyond 32 bits, gives none.
std::optional<int32_t> ParseInt32(const std::string& text) {
  const std::optional<long> value = settings::ParseLeadingInt(text);
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*value);
}

// A text without a number leaves `value` as it was.
void TakeInt32(const std::string& text, int32_t& value) {
  if (const std::optional<int32_t> typed = ParseInt32(text)) value = *typed;
}

void TakeFloat(const std::string& text, float& value) {
  if (const std::optional<float> typed = settings::ParseLeadingFloat(text)) value = *typed;
}

std::string CurrentText(float value) { return module::FixedText(value, 10, 3); }

}  // namespace

SysCalRun::SysCalRun(SysCalContext context, SysCalDisplay& display, SysCalScreen screen)
    : context_(context), display_(display), screen_(std::move(screen)) {}

void SysCalRun::TakeTexts(const SysCalTexts& texts) { screen_.texts = texts; }

void SysCalRun::Show() {
  flags() = PassFlags{};
  Read();
}

void SysCalRun::Read() {
  SysCalValues& values = context_.values;
  screen_.resultsVisible = false;
  SetButtonsEnabled(false);
  // Whatever it gives, the commands that follow find out.
  state().card.ReadHandshake();
  SetPromptNow(module::kReading);
  const module::CardAnswer serial = module::ReadSerialNumber(state());
  if (!serial.Answered()) {
    screen_.error = module::kCommunicationFailure;
  } else {
    screen_.error.clear();
    values.serialNumber = serial.Int32(0);
    screen_.texts.serialNumber = std::to_string(values.serialNumber);
    Update();
    const module::CardAnswer adc = Run(command::kReadAdcGainOffset);
    if (adc.Answered()) {
      values.adcGain = adc.Int32(0);
      values.adcOffset = adc.Int32(4);
      ShowAdcValues();
      module::ReadParameterBlock(state());
      screen_.texts.currentGain = CurrentText(state().block.currentGain);
      screen_.texts.currentOffset = CurrentText(state().block.currentOffset);
    }
  }
  screen_.prompt.clear();
  SetButtonsEnabled(true);
}

void SysCalRun::Calibrate() {
  SetButtonsEnabled(false);
  SetPromptNow(module::kCommandInProgress);
  SysCalResults& results = screen_.results;
  results.adcOffset.clear();
  results.adcGain.clear();
  results.currentOffset.clear();
  results.currentGain.clear();
  results.y4.clear();
  screen_.error.clear();
  results.nonVolatile.clear();
  flags() = PassFlags{};
  SysCalValues& values = context_.values;
  TakeInt32(screen_.texts.serialNumber, values.serialNumber);
  const int32_t keptSerial = values.serialNumber;
  Read();
  values.serialNumber = keptSerial;
  screen_.texts.serialNumber = std::to_string(keptSerial);
  SetButtonsEnabled(false);

  const bool completed =
      StartStep() && LowStep() && HighStep() && CurrentLowStep() && CurrentHighStep() && Y4Step();
  if (!completed) {
    // The prompt keeps the failed step's text.
    screen_.error = module::kCommunicationFailure;
    SetButtonsEnabled(true);
    return;
  }
  screen_.prompt.clear();
  CheckLimits();
  Save();
  Read();
  screen_.resultsVisible = true;
  Update();
}

bool SysCalRun::StartStep() { return Run(command::kFactoryStart).Answered(); }

bool SysCalRun::LowStep() {
  SetPromptNow(kSysCalLow);
  ForceSetpoint(kSetpoint1, mode::kForceHigh);
  ForceSetpoint(kSetpoint2, mode::kForceHigh);
  const module::CardStatus written = module::WritePageChanges(state());
  state().WaitTicks(kSettleTicks);
  return written.ok() && RunWithSetting(command::kFirstLowValue, settings::kV0) &&
         RunWithSetting(command::kSecondLowValue, settings::kV0ex) &&
         Run(command::kFactoryLowFinish).Answered();
}

bool SysCalRun::HighStep() {
  SetPromptNow(kSysCalHigh);
  ForceSetpoint(kSetpoint1, mode::kForceLow);
  const module::CardStatus written = module::WritePageChanges(state());
  state().WaitTicks(kSettleTicks);
  const bool taken = written.ok() && RunWithSetting(command::kFirstHighValue, settings::kV1) &&
                     RunWithSetting(command::kSecondHighValue, settings::kV1ex) &&
                     Run(command::kFactoryHighValuesDone).Answered() &&
                     Run(command::kFactoryHighAfterHighValues).Answered();
  if (!taken) return false;
  const module::CardAnswer adc = Run(command::kReadAdcGainOffset);
  if (adc.Answered()) {
    context_.values.adcGain = adc.Int32(0);
    context_.values.adcOffset = adc.Int32(4);
    ShowAdcValues();
  }
  // Its answer does not matter; its eight data bytes are zeros.
  Run(command::kFactoryHighAfterAdcRead, kEightDataBytes);
  return adc.Answered();
}

bool SysCalRun::CurrentLowStep() {
  SetPromptNow(kCurrentCalLow);
  const module::CardAnswer measured =
      Run(command::kDiagnosticMeasurement, 0, module::kDiagnosticBound);
  if (!measured.Answered()) return false;
  senseVoltage_ = measured.Float(0);
  state().block.senseVoltage = senseVoltage_;
  state().WaitTicks(kSettleTicks);
  const module::CardAnswer count = Run(command::kReadCurrentCount);
  if (!count.Answered()) return false;
  lowCount_ = count.Int16(0);
  lowCurrent_ =
      ReferenceCurrent(senseVoltage_, context_.settingsFile.ReadSysCalValue(settings::kHighOhms));
  return true;
}

bool SysCalRun::CurrentHighStep() {
  SetPromptNow(kCurrentCalHigh);
  ForceSetpoint(kSetpoint2, mode::kForceLow);
  // Its outcome does not end the run: should the output stay high, both counts see the same
  // load, and the current gain that comes of them fails its limits in the results and the log.
  module::WritePageChanges(state());
  state().WaitTicks(kSettleTicks);
  const module::CardAnswer count = Run(command::kReadCurrentCount);
  if (count.Answered()) {
    const float highCurrent =
        ReferenceCurrent(senseVoltage_, context_.settingsFile.ReadSysCalValue(settings::kLoOhms));
    const CurrentCalibration calibration =
        CalibrateCurrent(lowCurrent_, lowCount_, highCurrent, count.Int16(0));
    currentGain_ = calibration.gain;
    if (calibration.valid) {
      screen_.texts.currentGain = CurrentText(calibration.gain);
      screen_.texts.currentOffset = CurrentText(calibration.offset);
      Update();
    }
  }
  // Written by the save at the end of the run.
  ForceSetpoint(kSetpoint2, mode::kForceHigh);
  return count.Answered();
}

bool SysCalRun::Y4Step() {
  const module::CardAnswer sensors = Run(command::kCountSensors);
  if (!sensors.Answered()) return false;
  if (sensors.Int16(0) == 1) {
    screen_.results.y4 = kY4Ok;
  } else {
    screen_.results.y4 = kY4NotWorking;
    flags().y4Test = false;
  }
  Update();
  return true;
}

void SysCalRun::CheckLimits() {
  const SysCalValues& values = context_.values;
  if (const char* error = AdcGainError(values.adcGain)) {
    screen_.results.adcGain = error;
    flags().adcGainOffset = false;
  }
  if (const char* error = AdcOffsetError(values.adcOffset)) {
    screen_.results.adcOffset = error;
    flags().adcGainOffset = false;
  }
  if (const char* error = CurrentGainError(currentGain_)) {
    screen_.results.currentGain = error;
    flags().currentGain = false;
  }
  Update();
}

void SysCalRun::Save() {
  const platform::CalendarDate today = platform::LocalDate(context_.clock.WallNow());
  SetButtonsEnabled(false);
  screen_.prompt = module::kSavingParameters;
  screen_.error.clear();
  Update();
  module::ParameterBlock& block = state().block;
  TakeFloat(screen_.texts.currentGain, block.currentGain);
  TakeFloat(screen_.texts.currentOffset, block.currentOffset);

  SysCalValues& values = context_.values;
  // The only write of the factory part of the block: all 180 bytes, with its saves under one
  // hold of the card's lock.
  std::optional<module::MailboxHold> hold(state().card.HoldMailbox());
  bool saved = hold->ok() && module::WriteFactoryChanges(state()).ok();
  if (saved) {
    Run(command::kFactorySave);
    saved = module::SaveWrittenParameters(state()).ok();
  }
  module::CardAnswer stored;
  if (saved) {
    TakeInt32(screen_.texts.serialNumber, values.serialNumber);
    stored = state().card.Run(
        module::CardCommand{.code = command::kWriteSerialNumber, .length = 4}.PutInt32(
            0, values.serialNumber));
    saved = stored.Answered();
  }
  if (saved) {
    if (stored.Int32(0) == values.serialNumber) {
      flags().nonVolatileTest = true;
    } else {
      flags().nonVolatileTest = false;
      screen_.results.nonVolatile = kNonVolatileError;
    }
    TakeInt32(screen_.texts.adcGain, values.adcGain);
    TakeInt32(screen_.texts.adcOffset, values.adcOffset);
    saved = state()
                .card
                .Run(module::CardCommand{.code = command::kWriteAdcGainOffset, .length = 8}
                         .PutInt32(0, values.adcGain)
                         .PutInt32(4, values.adcOffset))
                .Answered();
  }
  hold.reset();

  std::string logRefusal;
  if (saved) {
    const SysCalTexts& texts = screen_.texts;
    const PassFlags& passed = flags();
    logRefusal = display_.AppendToLog(
        {texts.serialNumber, texts.operatorName, texts.adcGain, texts.adcOffset, texts.currentGain,
         texts.currentOffset, LogDate{today.year, today.month, today.day}, passed.y4Test,
         passed.nonVolatileTest, passed.adcGainOffset, passed.currentGain});
  }
  if (!saved) {
    screen_.error = module::kCommunicationFailure;
    screen_.prompt.clear();
  } else if (!logRefusal.empty()) {
    // The card has the values; the log refused them and kept nothing of the record, so the
    // bench can correct the text and save again.
    screen_.prompt.clear();
    Update();
    display_.ShowLogRefusal(logRefusal);
  } else {
    screen_.prompt = module::kParametersSaved;
  }
  SetButtonsEnabled(true);
}

module::CardAnswer SysCalRun::Run(uint16_t code, uint16_t length, int boundSeconds) {
  return state().card.Run({.code = code, .length = length}, boundSeconds);
}

bool SysCalRun::RunWithSetting(uint16_t code, const settings::SysCalValue& value) {
  // Read afresh for every command: the bench may change its file between runs.
  const int32_t setting = context_.settingsFile.ReadSysCalValue(value);
  return state()
      .card.Run(module::CardCommand{.code = code, .length = 4}.PutInt32(0, setting))
      .Answered();
}

void SysCalRun::ForceSetpoint(size_t index, uint16_t forceBit) {
  uint16_t& word = state().block.setpoint[index].mode;
  word = ForceOutput(word, forceBit);
}

void SysCalRun::SetPromptNow(const char* text) {
  screen_.prompt = text;
  Update(true);
}

void SysCalRun::SetButtonsEnabled(bool enabled) {
  screen_.buttonsEnabled = enabled;
  Update();
}

void SysCalRun::ShowAdcValues() {
  screen_.texts.adcGain = std::to_string(context_.values.adcGain);
  screen_.texts.adcOffset = std::to_string(context_.values.adcOffset);
  Update();
}

}  // namespace vesmer::factory
