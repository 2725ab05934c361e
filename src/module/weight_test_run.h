#pragma once

#include <optional>
#include <string>
#include <vector>

#include "module/card.h"
#include "module/run_state.h"
#include "module/stable_reading.h"
#include "module/test_weights.h"
#include "module/weight_record.h"
#include "platform/clock.h"
#include "platform/result.h"

namespace vesmer::module {

// The gross weight in the unit the card weighs in now, and its motion lamp.
struct ScaleReading {
  double weight = 0;
  bool motion = false;
  bool kilograms = false;
};
ScaleReading ReadingOf(const WeightRecord& record);

// The weight record read afresh, unless a command is already under way (a poll's tick inside
// another command's wait): none then.
std::optional<CardStatus> ReadWeightWhenIdle(RunState& state);

// How a test of the card reached now would be kept: "as found", or "as left" after a
// calibration; empty without a history or when it cannot be read.
std::string PhaseOfNextTest(RunState& state);

// A set-up as typed into a form: the tolerance chosen, and the texts of its numbers. Numbers
// take '.' or ',' as the decimal point; the loads are separated by ';' or blanks.
struct WeightTestEntries {
  Tolerance tolerance;  // its value comes from `toleranceValue`
  std::string toleranceValue;
  std::string interval;
  std::string max;
  int sensors = 4;
  std::string loads;
  std::string repeatabilityLoad;  // empty: no repeatability steps
  std::string eccentricityLoad;   // empty: no eccentricity steps
  struct Weight {
    std::string nominal;
    std::string certificate;
  };
  std::vector<Weight> weights;  // rows left wholly empty are passed over
};

// The set-up the entries describe, or why there is none, naming the entry at fault.
platform::Result<TestSetup> SetupFromEntries(const WeightTestEntries& entries);
// The loads as the entries show them.
std::string LoadsText(const std::vector<double>& loads);

// One test with known weights as it goes: the operator is asked for each step's load, says
// it is in place, and the step is judged on the first settled reading after that. Readings
// taken before the operator said so count for nothing.
class WeightTestRun {
 public:
  explicit WeightTestRun(TestSetup setup);

  const TestSetup& setup() const { return setup_; }
  const std::vector<TestStep>& steps() const { return steps_; }
  const std::vector<StepResult>& results() const { return results_; }
  // The step asked for now; none once every step is judged.
  const TestStep* current() const;
  bool finished() const { return results_.size() == steps_.size(); }
  // The load is in place and the scale's settling is awaited.
  bool waiting() const { return waiting_; }

  // The operator has put the current step's load in place.
  void Placed();
  // The reading of one poll; the step's result once the scale has settled, the next step
  // then asked for.
  std::optional<StepResult> Add(platform::Clock::TimePoint time, const ScaleReading& reading);
  // No reading came: the step is asked for again.
  void Interrupt();

  TestOutcome Outcome() const { return JudgeTest(setup_, results_); }

 private:
  TestSetup setup_;
  std::vector<TestStep> steps_;
  std::vector<StepResult> results_;
  StableReading stable_;
  bool waiting_ = false;
};

}  // namespace vesmer::module
