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

// Empty with `value` set to the number typed, or why not.
platform::Message TakeNumber(const std::string& text, double& value,
                             const platform::Message& notANumber) {
  const std::optional<double> number = Number(text);
  if (!number) return notANumber;
  value = *number;
  return {};
}

// An entry left empty is none.
platform::Message TakeOptional(const std::string& text, std::optional<double>& value,
                               const platform::Message& notANumber) {
  value.reset();
  if (Trimmed(text).empty()) return {};
  double number = 0;
  if (platform::Message problem = TakeNumber(text, number, notANumber); !problem.empty()) {
    return problem;
  }
  value = number;
  return {};
}

platform::Message TakeLoads(const std::string& text, std::vector<double>& loads) {
  loads.clear();
  std::string token;
  const auto take = [&]() -> platform::Message {
    // "0, 250" separates by the blank; the comma before it goes with it.
    if (!token.empty() && token.back() == ',') token.pop_back();
    if (token.empty()) return {};
    const std::optional<double> load = Number(token);
    if (!load) {
      return platform::Message{"Loads: \"%1\" is not a weight; separate the loads by blanks or ';'",
                               {token}};
    }
    loads.push_back(*load);
    token.clear();
    return {};
  };
  for (const char c : text) {
    if (Blank(c) || c == ';') {
      if (platform::Message problem = take(); !problem.empty()) return problem;
    } else {
      token += c;
    }
  }
  return take();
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

platform::Message SetupFromEntries(const WeightTestEntries& entries, TestSetup& setup) {
  using platform::Message;
  TestSetup made;
  made.tolerance = entries.tolerance;
  Message problem;
  if (made.tolerance.kind != ToleranceKind::kAccuracyClass) {
    problem =
        TakeNumber(entries.toleranceValue, made.tolerance.value,
                   Message{"Tolerance: \"%1\" is not a number", {Trimmed(entries.toleranceValue)}});
    if (!problem.empty()) return problem;
  }
  problem =
      TakeNumber(entries.interval, made.interval,
                 Message{"Scale interval e: \"%1\" is not a number", {Trimmed(entries.interval)}});
  if (!problem.empty()) return problem;
  problem = TakeNumber(entries.max, made.max,
                       Message{"Max: \"%1\" is not a number", {Trimmed(entries.max)}});
  if (!problem.empty()) return problem;
  made.sensors = entries.sensors;
  if (problem = TakeLoads(entries.loads, made.loads); !problem.empty()) return problem;
  problem = TakeOptional(
      entries.repeatabilityLoad, made.repeatabilityLoad,
      Message{"Repeatability load: \"%1\" is not a number", {Trimmed(entries.repeatabilityLoad)}});
  if (!problem.empty()) return problem;
  problem = TakeOptional(
      entries.eccentricityLoad, made.eccentricityLoad,
      Message{"Eccentricity load: \"%1\" is not a number", {Trimmed(entries.eccentricityLoad)}});
  if (!problem.empty()) return problem;
  for (const WeightTestEntries::Weight& weight : entries.weights) {
    const std::string nominal = Trimmed(weight.nominal);
    const std::string certificate = Trimmed(weight.certificate);
    if (nominal.empty() && certificate.empty()) continue;
    TestWeight taken{0, certificate};
    problem = TakeNumber(nominal, taken.nominal,
                         Message{"Test weight: \"%1\" is not a number", {nominal}});
    if (!problem.empty()) return problem;
    if (certificate.empty()) {
      return Message{"Test weight %1: its certificate number is missing", {nominal}};
    }
    made.weights.push_back(std::move(taken));
  }
  if (problem = CheckSetup(made); !problem.empty()) {
    problem.capitalized = true;
    return problem;
  }
  setup = std::move(made);
  return {};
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
