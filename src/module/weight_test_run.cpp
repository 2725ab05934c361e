#include "module/weight_test_run.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/history_log.h"
#include "module/weight_test_history.h"
#include "module/number_format.h"
#include "module/parameter_block.h"

namespace vesmer::module {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && Blank(text[begin])) ++begin;
  while (end > begin && Blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A decimal number alone, its point a '.' or a ','.
std::optional<double> Number(std::string text) {
  text = Trimmed(text);
  if (std::count(text.begin(), text.end(), ',') + std::count(text.begin(), text.end(), '.') > 1) {
    return std::nullopt;
  }
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

using platform::Message;

platform::Status Refused(Message why) { return {platform::Layer::kSettings, 0, std::move(why)}; }

// `notANumber` names the entry; its %1 is the text typed.
platform::Result<double> TakeNumber(const std::string& text, Message notANumber) {
  const std::optional<double> number = Number(text);
  if (!number) {
    notANumber.args = {Trimmed(text)};
    return Refused(std::move(notANumber));
  }
  return *number;
}

// None for a blank entry.
platform::Result<std::optional<double>> TakeOptional(const std::string& text, Message notANumber) {
  if (Trimmed(text).empty()) return std::optional<double>();
  const platform::Result<double> number = TakeNumber(text, std::move(notANumber));
  if (!number.ok()) return number.status();
  return std::optional<double>(number.value());
}

platform::Result<std::vector<double>> TakeLoads(const std::string& text) {
  std::vector<double> loads;
  std::string token;
  const auto take = [&]() -> platform::Status {
    // "0, 250" separates by the blank; the comma before it goes with it.
    if (!token.empty() && token.back() == ',') token.pop_back();
    if (token.empty()) return {};
    const std::optional<double> load = Number(token);
    if (!load) {
      return Refused(
          Message{"Loads: \"%1\" is not a weight; separate the loads by blanks or ';'", {token}});
    }
    loads.push_back(*load);
    token.clear();
    return {};
  };
  for (const char c : text) {
    if (Blank(c) || c == ';') {
      if (platform::Status taken = take(); !taken.ok()) return taken;
    } else {
      token += c;
    }
  }
  if (platform::Status taken = take(); !taken.ok()) return taken;
  return loads;
}

}  // namespace

ScaleReading ReadingOf(const WeightRecord& record) {
  ScaleReading reading;
  reading.kilograms = (record.statusWord & status_bits::kPounds) == 0;
  const double factor = reading.kilograms ? kKilogramFactor : kPoundFactor;
  reading.weight = record.grossWeight * factor;
  reading.motion = (record.statusWord & status_bits::kMotion) != 0;
  return reading;
}

std::optional<CardStatus> ReadWeightWhenIdle(RunState& state) {
  if (state.Busy() || state.WaitOpen()) return std::nullopt;
  return ReadWeightRecord(state);
}

std::string PhaseOfNextTest(RunState& state) {
  if (state.history == nullptr) return "";
  std::vector<HistoryLine> lines;
  if (!state.history->Read(lines).ok()) return "";
  return WeightTestPhase(lines, ChangeContext(state)["serial"]);
}

platform::Result<TestSetup> SetupFromEntries(const WeightTestEntries& entries) {
  TestSetup made;
  made.tolerance = entries.tolerance;
  if (made.tolerance.kind != ToleranceKind::kAccuracyClass) {
    const platform::Result<double> value =
        TakeNumber(entries.toleranceValue, Message{"Tolerance: \"%1\" is not a number", {}});
    if (!value.ok()) return value.status();
    made.tolerance.value = value.value();
  }
  const platform::Result<double> interval =
      TakeNumber(entries.interval, Message{"Scale interval e: \"%1\" is not a number", {}});
  if (!interval.ok()) return interval.status();
  made.interval = interval.value();
  const platform::Result<double> max =
      TakeNumber(entries.max, Message{"Max: \"%1\" is not a number", {}});
  if (!max.ok()) return max.status();
  made.max = max.value();
  made.sensors = entries.sensors;
  platform::Result<std::vector<double>> loads = TakeLoads(entries.loads);
  if (!loads.ok()) return loads.status();
  made.loads = std::move(loads).value();
  const platform::Result<std::optional<double>> repeatability = TakeOptional(
      entries.repeatabilityLoad, Message{"Repeatability load: \"%1\" is not a number", {}});
  if (!repeatability.ok()) return repeatability.status();
  made.repeatabilityLoad = repeatability.value();
  const platform::Result<std::optional<double>> eccentricity = TakeOptional(
      entries.eccentricityLoad, Message{"Eccentricity load: \"%1\" is not a number", {}});
  if (!eccentricity.ok()) return eccentricity.status();
  made.eccentricityLoad = eccentricity.value();
  for (const WeightTestEntries::Weight& weight : entries.weights) {
    const std::string certificate = Trimmed(weight.certificate);
    if (Trimmed(weight.nominal).empty() && certificate.empty()) continue;
    const platform::Result<double> nominal =
        TakeNumber(weight.nominal, Message{"Test weight: \"%1\" is not a number", {}});
    if (!nominal.ok()) return nominal.status();
    if (certificate.empty()) {
      return Refused(
          Message{"Test weight %1: its certificate number is missing", {Trimmed(weight.nominal)}});
    }
    made.weights.push_back(TestWeight{nominal.value(), certificate});
  }
  if (const platform::Status checked = CheckSetup(made); !checked.ok()) {
    Message why = checked.message();
    why.capitalized = true;
    return Refused(std::move(why));
  }
  return made;
}

std::string LoadsText(const std::vector<double>& loads) {
  std::string text;
  for (const double load : loads) {
    if (!text.empty()) text += "; ";
    std::string number = FixedText(load, 3);
    // Whole weights without their zeros: "250", not "250.000".
    while (number.find('.') != std::string::npos && (number.back() == '0' || number.back() == '.')) {
      const bool point = number.back() == '.';
      number.pop_back();
      if (point) break;
    }
    text += number;
  }
  return text;
}

WeightTestRun::WeightTestRun(TestSetup setup)
    : setup_(std::move(setup)), steps_(PlanSteps(setup_)), stable_(setup_.interval) {}

const TestStep* WeightTestRun::current() const {
  return finished() ? nullptr : &steps_[results_.size()];
}

void WeightTestRun::Placed() {
  if (finished()) return;
  stable_.Reset();
  waiting_ = true;
}

std::optional<StepResult> WeightTestRun::Add(platform::Clock::TimePoint time,
                                             const ScaleReading& reading) {
  if (!waiting_) return std::nullopt;
  const std::optional<double> settled = stable_.Add(time, reading.weight, reading.motion);
  if (!settled) return std::nullopt;
  waiting_ = false;
  results_.push_back(JudgeStep(setup_, steps_[results_.size()], *settled));
  return results_.back();
}

void WeightTestRun::Interrupt() {
  waiting_ = false;
  stable_.Reset();
}

}  // namespace vesmer::module
