#include "factory/sys_cal_run.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "factory/sys_cal_checks.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "platform/clock.h"
#include "settings/number_text.h"

namespace vesmer::factory {
namespace {

constexpr const char* kSysCalLow = "sys cal LOW          ";
constexpr const char* kSysCalHigh = "sys cal HIGH          ";
constexpr const char* kCurrentCalLow = "current cal LOW      ";
constexpr const char* kCurrentCalHigh = "current cal HIGH          ";
constexpr const char* kY4Ok = "Y4 OK";
constexpr const char* kY4NotWorking = "Y4 not working!";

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
    : context_(context),
      display_(display),
      screen_(std::move(screen)),
      steps_(context.state, context.settingsFile) {}

void SysCalRun::TakeTexts(const SysCalTexts& texts) { screen_.texts = texts; }

void SysCalRun::Show() {
  flags() = PassFlags{};
  Read();
}

void SysCalRun::Read() {
  screen_.resultsVisible = false;
  SetButtonsEnabled(false);
  if (!steps_.Read(*this).ok()) screen_.error = module::kCommunicationFailure;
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

  if (!steps_.Calibrate(*this).ok()) {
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
  module::FactoryValues typed{values.serialNumber, values.adcGain, values.adcOffset};
  TakeInt32(screen_.texts.serialNumber, typed.serialNumber);
  TakeInt32(screen_.texts.adcGain, typed.adcGain);
  TakeInt32(screen_.texts.adcOffset, typed.adcOffset);
  const module::FactorySaveOutcome outcome = steps_.Save(typed);
  if (outcome.blockSaved) values.serialNumber = typed.serialNumber;
  if (outcome.serialHeld) {
    if (*outcome.serialHeld == values.serialNumber) {
      flags().nonVolatileTest = true;
    } else {
      flags().nonVolatileTest = false;
      screen_.results.nonVolatile = kNonVolatileError;
    }
    values.adcGain = typed.adcGain;
    values.adcOffset = typed.adcOffset;
  }
  const bool saved = outcome.status.ok();

  platform::Status logged;
  if (saved) {
    const SysCalTexts& texts = screen_.texts;
    const PassFlags& passed = flags();
    logged = display_.AppendToLog(
        {texts.serialNumber, texts.operatorName, texts.adcGain, texts.adcOffset, texts.currentGain,
         texts.currentOffset, LogDate{today.year, today.month, today.day}, passed.y4Test,
         passed.nonVolatileTest, passed.adcGainOffset, passed.currentGain});
  }
  if (!saved) {
    screen_.error = module::kCommunicationFailure;
    screen_.prompt.clear();
  } else if (!logged.ok()) {
    // The card has the values; the log refused them and kept nothing of the record, so the
    // bench can correct the text and save again.
    screen_.prompt.clear();
    Update();
    display_.ShowLogRefusal(logged.text());
  } else {
    screen_.prompt = module::kParametersSaved;
  }
  SetButtonsEnabled(true);
}

void SysCalRun::StepBegins(module::FactoryStep step) {
  switch (step) {
    case module::FactoryStep::kRead: SetPromptNow(module::kReading); break;
    case module::FactoryStep::kLow: SetPromptNow(kSysCalLow); break;
    case module::FactoryStep::kHigh: SetPromptNow(kSysCalHigh); break;
    case module::FactoryStep::kCurrentLow: SetPromptNow(kCurrentCalLow); break;
    case module::FactoryStep::kCurrentHigh: SetPromptNow(kCurrentCalHigh); break;
  }
}

void SysCalRun::SerialNumberRead(int32_t serialNumber) {
  screen_.error.clear();
  context_.values.serialNumber = serialNumber;
  screen_.texts.serialNumber = std::to_string(serialNumber);
  Update();
}

void SysCalRun::AdcRead(int32_t gain, int32_t offset) {
  context_.values.adcGain = gain;
  context_.values.adcOffset = offset;
  ShowAdcValues();
}

void SysCalRun::BlockRead() {
  screen_.texts.currentGain = CurrentText(state().block.currentGain);
  screen_.texts.currentOffset = CurrentText(state().block.currentOffset);
}

void SysCalRun::LowCurrentCounted(float senseVoltage, int16_t count) {
  senseVoltage_ = senseVoltage;
  lowCount_ = count;
  lowCurrent_ =
      ReferenceCurrent(senseVoltage_, context_.settingsFile.ReadSysCalValue(settings::kHighOhms));
}

void SysCalRun::HighCurrentCounted(int16_t count) {
  const float highCurrent =
      ReferenceCurrent(senseVoltage_, context_.settingsFile.ReadSysCalValue(settings::kLoOhms));
  const CurrentCalibration calibration =
      CalibrateCurrent(lowCurrent_, lowCount_, highCurrent, count);
  currentGain_ = calibration.gain;
  if (calibration.valid) {
    screen_.texts.currentGain = CurrentText(calibration.gain);
    screen_.texts.currentOffset = CurrentText(calibration.offset);
    Update();
  }
}

void SysCalRun::SensorsCounted(int16_t count) {
  if (count == 1) {
    screen_.results.y4 = kY4Ok;
  } else {
    screen_.results.y4 = kY4NotWorking;
    flags().y4Test = false;
  }
  Update();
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
