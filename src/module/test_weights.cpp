#include "module/test_weights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "module/number_format.h"

namespace vesmer::module {
namespace {

// The card's readings are floats: an error a hair above the limit is the limit itself.
constexpr double kSlackInIntervals = 1e-4;

struct MpeBand {
  double upToIntervals;
  double mpeIntervals;
};

// Initial verification; in service allows twice as much.
constexpr std::array<MpeBand, 3> kClassIII{{{500, 0.5}, {2000, 1.0}, {10000, 1.5}}};
constexpr std::array<MpeBand, 3> kClassIIII{{{50, 0.5}, {200, 1.0}, {1000, 1.5}}};

bool Finite(double value) { return std::isfinite(value); }

}  // namespace

std::vector<double> DefaultLoads(double max) {
  return {0, max * 0.25, max * 0.5, max * 0.75, max};
}

double DefaultEccentricityLoad(double max, double interval) {
  if (!(interval > 0)) return max / 3;
  return std::round(max / 3 / interval) * interval;
}

platform::Status CheckSetup(const TestSetup& setup) {
  using platform::Message;
  const auto refused = [](Message why) {
    return platform::Status(platform::Layer::kSettings, 0, std::move(why));
  };
  if (!Finite(setup.interval) || !(setup.interval > 0)) {
    return refused(Message{"the scale interval must be above 0", {}});
  }
  if (!Finite(setup.max) || !(setup.max > 0)) return refused(Message{"Max must be above 0", {}});
  if (setup.interval > setup.max)
    return refused(Message{"the scale interval must not exceed Max", {}});
  if (setup.sensors < 1 || setup.sensors > 8) {
    return refused(Message{"the number of load sensors must be 1 to 8", {}});
  }
  const Tolerance& t = setup.tolerance;
  if (t.kind != ToleranceKind::kAccuracyClass && (!Finite(t.value) || !(t.value > 0))) {
    return refused(Message{"the tolerance must be above 0", {}});
  }
  if (t.kind == ToleranceKind::kPercentOfLoad && t.value > 100) {
    return refused(Message{"the tolerance must not exceed 100 %", {}});
  }
  const auto inRange = [&](double load) { return Finite(load) && load >= 0 && load <= setup.max; };
  if (setup.loads.empty()) return refused(Message{"the test needs at least one load", {}});
  for (const double load : setup.loads) {
    if (!inRange(load)) return refused(Message{"every load must be from 0 to Max", {}});
  }
  if (!std::is_sorted(setup.loads.begin(), setup.loads.end()) ||
      std::adjacent_find(setup.loads.begin(), setup.loads.end()) != setup.loads.end()) {
    return refused(Message{"the loads must increase", {}});
  }
  if (setup.repeatabilityLoad && (!inRange(*setup.repeatabilityLoad) || !(*setup.repeatabilityLoad > 0))) {
    return refused(Message{"the repeatability load must be above 0 and not exceed Max", {}});
  }
  if (setup.eccentricityLoad && (!inRange(*setup.eccentricityLoad) || !(*setup.eccentricityLoad > 0))) {
    return refused(Message{"the eccentricity load must be above 0 and not exceed Max", {}});
  }
  for (const TestWeight& weight : setup.weights) {
    if (!Finite(weight.nominal) || !(weight.nominal > 0)) {
      return refused(Message{"a test weight's nominal value must be above 0", {}});
    }
  }
  return {};
}

std::optional<double> MaximumPermissibleError(const Tolerance& tolerance, double interval,
                                              double load) {
  const double magnitude = std::fabs(load);
  switch (tolerance.kind) {
    case ToleranceKind::kPercentOfLoad:
      return magnitude * tolerance.value / 100;
    case ToleranceKind::kFixedWeight:
      return tolerance.value;
    case ToleranceKind::kAccuracyClass:
      break;
  }
  const auto& bands = tolerance.accuracyClass == AccuracyClass::kIII ? kClassIII : kClassIIII;
  const double intervals = magnitude / interval;
  const double factor = tolerance.verification == Verification::kInService ? 2 : 1;
  for (const MpeBand& band : bands) {
    if (intervals <= band.upToIntervals * (1 + 1e-12)) return band.mpeIntervals * factor * interval;
  }
  return std::nullopt;
}

std::vector<TestStep> PlanSteps(const TestSetup& setup) {
  std::vector<TestStep> steps{{StepKind::kZero, 0, 0}};
  std::vector<double> up;
  for (const double load : setup.loads) {
    if (load > 0) up.push_back(load);
  }
  for (const double load : up) steps.push_back({StepKind::kIncreasing, load, 0});
  if (!up.empty()) {
    for (auto it = up.rbegin() + 1; it != up.rend(); ++it) {
      steps.push_back({StepKind::kDecreasing, *it, 0});
    }
    steps.push_back({StepKind::kDecreasing, 0, 0});
  }
  if (setup.repeatabilityLoad) {
    for (int loading = 1; loading <= 3; ++loading) {
      steps.push_back({StepKind::kRepeatability, *setup.repeatabilityLoad, loading});
    }
  }
  if (setup.eccentricityLoad) {
    for (int sensor = 1; sensor <= setup.sensors; ++sensor) {
      steps.push_back({StepKind::kEccentricity, *setup.eccentricityLoad, sensor});
    }
  }
  return steps;
}

platform::Message StepInstruction(const TestStep& step, const std::string& unit,
                                  const std::string& then) {
  using platform::Message;
  const std::string weight = FixedText(step.load, 3) + " " + unit;
  switch (step.kind) {
    case StepKind::kZero: return Message{"Empty the scale, then %1", {then}};
    case StepKind::kIncreasing:
    case StepKind::kDecreasing:
      if (step.load == 0) return Message{"Empty the scale, then %1", {then}};
      return Message{"Place %1, then %2", {weight, then}};
    case StepKind::kRepeatability:
      return Message{"Remove the load and place %1 again (loading %2 of 3), then %3",
                     {weight, std::to_string(step.number), then}};
    case StepKind::kEccentricity:
      return Message{"Place %1 over load sensor %2, then %3",
                     {weight, std::to_string(step.number), then}};
  }
  return {};
}

std::string ToleranceText(const Tolerance& tolerance, const std::string& unit) {
  switch (tolerance.kind) {
    case ToleranceKind::kPercentOfLoad:
      return FixedText(tolerance.value, 3) + " % of the load";
    case ToleranceKind::kFixedWeight:
      return FixedText(tolerance.value, 3) + " " + unit;
    case ToleranceKind::kAccuracyClass:
      break;
  }
  return std::string("class ") +
         (tolerance.accuracyClass == AccuracyClass::kIII ? "III" : "IIII") +
         (tolerance.verification == Verification::kInService ? ", in service"
                                                                        : ", initial verification");
}

const char* StepKindName(StepKind kind) {
  switch (kind) {
    case StepKind::kZero: return "zero";
    case StepKind::kIncreasing: return "increasing";
    case StepKind::kDecreasing: return "decreasing";
    case StepKind::kRepeatability: return "repeatability";
    case StepKind::kEccentricity: return "eccentricity";
  }
  return "";
}

StepResult JudgeStep(const TestSetup& setup, const TestStep& step, double reading) {
  StepResult result{step, reading, reading - step.load, std::nullopt, false};
  result.mpe = MaximumPermissibleError(setup.tolerance, setup.interval, step.load);
  result.pass = Finite(reading) && result.mpe &&
                std::fabs(result.error) <= *result.mpe + setup.interval * kSlackInIntervals;
  return result;
}

TestOutcome JudgeTest(const TestSetup& setup, const std::vector<StepResult>& results) {
  TestOutcome outcome{results, std::nullopt, false};
  std::vector<double> loadings;
  for (const StepResult& result : results) {
    if (result.step.kind == StepKind::kRepeatability) loadings.push_back(result.reading);
  }
  if (setup.repeatabilityLoad && loadings.size() == 3) {
    RepeatabilityResult repeat;
    repeat.load = *setup.repeatabilityLoad;
    const auto [low, high] = std::minmax_element(loadings.begin(), loadings.end());
    repeat.spread = *high - *low;
    repeat.mpe = MaximumPermissibleError(setup.tolerance, setup.interval, repeat.load);
    repeat.pass = repeat.mpe && repeat.spread <= *repeat.mpe + setup.interval * kSlackInIntervals;
    outcome.repeatability = repeat;
  }
  const bool allDone = results.size() == PlanSteps(setup).size();
  const bool stepsPass = std::all_of(results.begin(), results.end(),
                                     [](const StepResult& r) { return r.pass; });
  outcome.pass = allDone && stepsPass &&
                 (!setup.repeatabilityLoad || (outcome.repeatability && outcome.repeatability->pass));
  return outcome;
}

}  // namespace vesmer::module
