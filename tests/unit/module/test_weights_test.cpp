/*
 * Checks the rules for testing a scale with known weights: the error allowed at a load, the
 * verdict on one step, the order of the steps, the verdict on the whole test and the set-ups that
 * are refused. The judging, planning and set-up tests begin with the set-up that ClassIIISetup
 * builds and change parts of it. Planned steps are paired with readings by position, judged singly
 * by JudgeStep and then together by JudgeTest. The last test feeds timed readings to the rule that
 * decides when a weight has settled.
 */
#include "module/test_weights.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "module/stable_reading.h"

namespace vesmer::module {
namespace {

// The last field stays 0 because a class tolerance follows from class, verification and interval;
// only the percent and fixed kinds below give it a value.
Tolerance Class(AccuracyClass c, Verification v) {
  return {ToleranceKind::kAccuracyClass, c, v, 0};
}

struct MpeCase {
  const char* name;
  Tolerance tolerance;
  double interval;
  double load;
  // Empty when no band covers the load, which is not the same as an allowed error of 0, as in
  // "percent of nothing".
  std::optional<double> mpe;
};

TEST(TestWeightsMpe, EachBandHoldsItsUpperBoundAndTheNextStartsJustAbove) {
  // Bands are counted in intervals e, not in weight: 250 at e 0.5 is 500 e and allows half an
  // interval, 0.25, while 250.5 is 501 e and allows a whole one, 0.5. In service the same bands
  // allow twice as much.
  const Tolerance iii = Class(AccuracyClass::kIII, Verification::kInitial);
  const Tolerance iiii = Class(AccuracyClass::kIIII, Verification::kInitial);
  const Tolerance iiiService = Class(AccuracyClass::kIII, Verification::kInService);
  const Tolerance iiiiService = Class(AccuracyClass::kIIII, Verification::kInService);
  const std::vector<MpeCase> cases{
      {"III zero", iii, 0.5, 0, 0.25},
      {"III at 500 e", iii, 0.5, 250, 0.25},
      {"III just above 500 e", iii, 0.5, 250.5, 0.5},
      {"III at 2000 e", iii, 0.5, 1000, 0.5},
      {"III just above 2000 e", iii, 0.5, 1000.5, 0.75},
      {"III at 10000 e", iii, 0.5, 5000, 0.75},
      {"III above its range", iii, 0.5, 5000.5, std::nullopt},
      {"III at 500 e with e 0.2", iii, 0.2, 100, 0.1},
      {"III just above 500 e with e 0.2", iii, 0.2, 100.2, 0.2},
      {"IIII at 50 e", iiii, 1, 50, 0.5},
      {"IIII just above 50 e", iiii, 1, 51, 1},
      {"IIII at 200 e", iiii, 1, 200, 1},
      {"IIII just above 200 e", iiii, 1, 201, 1.5},
      {"IIII at 1000 e", iiii, 1, 1000, 1.5},
      {"IIII above its range", iiii, 1, 1001, std::nullopt},
      {"III in service at 500 e", iiiService, 0.5, 250, 0.5},
      {"III in service just above 2000 e", iiiService, 0.5, 1000.5, 1.5},
      {"IIII in service just above 50 e", iiiiService, 1, 51, 2},
      {"IIII in service above its range", iiiiService, 1, 1001, std::nullopt},
      {"percent of load", {ToleranceKind::kPercentOfLoad, {}, {}, 0.1}, 0.5, 750, 0.75},
      {"percent of nothing", {ToleranceKind::kPercentOfLoad, {}, {}, 0.1}, 0.5, 0, 0},
      {"fixed weight at zero", {ToleranceKind::kFixedWeight, {}, {}, 0.3}, 0.5, 0, 0.3},
      {"fixed weight at Max", {ToleranceKind::kFixedWeight, {}, {}, 0.3}, 0.5, 1000, 0.3},
  };
  for (const MpeCase& c : cases) {
    const std::optional<double> mpe = MaximumPermissibleError(c.tolerance, c.interval, c.load);
    // Both must be empty or both filled before the values are compared, since the check below
    // looks only at mpe before it reads c.mpe.
    ASSERT_EQ(mpe.has_value(), c.mpe.has_value()) << c.name;
    if (mpe) {
      EXPECT_DOUBLE_EQ(*mpe, *c.mpe) << c.name;
    }
  }
}

// The tolerance keeps its default, and the judging tests count on that being class III at initial
// verification: 0.25 at a load of 250, 0.5 at 500 and at 1000.
TestSetup ClassIIISetup() {
  TestSetup setup;
  setup.interval = 0.5;
  setup.max = 1000;
  setup.loads = DefaultLoads(1000);
  return setup;
}

TEST(TestWeightsJudge, AnErrorExactlyAtTheMpePassesAndOneIntervalMoreFails) {
  const TestSetup setup = ClassIIISetup();
  struct Case {
    double load;
    double reading;
    bool pass;
  };
  // Readings arrive as floats.
  const std::vector<Case> cases{{250, 250.25f, true},  {250, 249.75f, true}, {250, 250.5f, false},
                                {500, 500.5f, true},   {500, 499.5f, true},  {500, 501.0f, false},
                                {1000, 1000.5f, true}, {1000, 999.0f, false}};
  // The readings and loads are multiples of a quarter, exact in float and double, so no rounding
  // blurs the limit: 250.25 errs by just the 0.25 allowed and passes, 250.5 errs by 0.5 and fails.
  for (const Case& c : cases) {
    const StepResult result = JudgeStep(setup, {StepKind::kIncreasing, c.load, 0}, c.reading);
    EXPECT_EQ(result.pass, c.pass) << c.load << " read as " << c.reading;
    // The error is signed, reading minus load, so a scale that reads light gives a negative one.
    EXPECT_DOUBLE_EQ(result.error, c.reading - c.load);
  }
}

TEST(TestWeightsJudge, ALoadAboveTheClassRangeFailsRatherThanPassingUnchecked) {
  TestSetup setup = ClassIIISetup();
  setup.tolerance.accuracyClass = AccuracyClass::kIIII;  // 1000 e at most: 500 here
  // The reading equals the load, so only the missing limit can fail the step: 750 is 1500 e.
  const StepResult result = JudgeStep(setup, {StepKind::kIncreasing, 750, 0}, 750);
  EXPECT_FALSE(result.mpe);
  EXPECT_FALSE(result.pass);
}

TEST(TestWeightsPlan, GoesUpTheLoadsThenBackDownToZeroThenRepeatsThenEachSensor) {
  TestSetup setup = ClassIIISetup();
  setup.loads = {0, 500, 1000};
  setup.sensors = 3;
  setup.repeatabilityLoad = 500;
  // Shows as 333 in the list below, because int() cuts off the fraction.
  setup.eccentricityLoad = 333.5;
  std::vector<std::string> got;
  for (const TestStep& step : PlanSteps(setup)) {
    got.push_back(std::string(StepKindName(step.kind)) + " " + std::to_string(int(step.load)) +
                  " " + std::to_string(step.number));
  }
  // The way down starts below the top load, so 1000 comes once. Steps on the way up and down carry
  // number 0; repeats and sensors count from 1.
  const std::vector<std::string> want{
      "zero 0 0",          "increasing 500 0",    "increasing 1000 0",   "decreasing 500 0",
      "decreasing 0 0",    "repeatability 500 1", "repeatability 500 2", "repeatability 500 3",
      "eccentricity 333 1", "eccentricity 333 2", "eccentricity 333 3"};
  EXPECT_EQ(got, want);
  EXPECT_EQ(StepInstruction({StepKind::kIncreasing, 250, 0}, "lbs", "press Enter").English(),
            "Place 250.000 lbs, then press Enter");
}

TEST(TestWeightsVerdict, OneFailedStepOrAWideRepeatabilitySpreadOrAMissingStepFailsTheTest) {
  TestSetup setup = ClassIIISetup();
  setup.loads = {0, 500};
  setup.repeatabilityLoad = 500;  // mpe 0.5 there
  // Pairs reading i with step i without a bounds check, so give at most as many readings as there
  // are planned steps. Fewer stand for a test broken off early.
  const auto run = [&](const std::vector<double>& readings) {
    std::vector<StepResult> results;
    const std::vector<TestStep> steps = PlanSteps(setup);
    for (size_t i = 0; i < readings.size(); ++i) results.push_back(JudgeStep(setup, steps[i], readings[i]));
    return JudgeTest(setup, results);
  };
  // zero, 500 up, 0 down, three loadings of 500
  EXPECT_TRUE(run({0, 500, 0, 500, 500.5, 500}).pass);
  // 501 errs by 1 where 0.5 is allowed, so this one step fails the test.
  EXPECT_FALSE(run({0, 501, 0, 500, 500, 500}).pass);
  // Each loading within its mpe, but 1 apart: the spread fails.
  const TestOutcome spread = run({0, 500, 0, 499.5, 500.5, 500});
  ASSERT_TRUE(spread.repeatability);
  EXPECT_DOUBLE_EQ(spread.repeatability->spread, 1.0);
  EXPECT_FALSE(spread.repeatability->pass);
  EXPECT_FALSE(spread.pass);
  // The last loading is missing; the five steps that were judged are all exact, yet the test may
  // not pass.
  EXPECT_FALSE(run({0, 500, 0, 500, 500}).pass);
}

TEST(TestWeightsSetup, RefusesWhatCannotMakeATest) {
  // Lambdas without captures convert to plain function pointers. Each one spoils a fresh set-up,
  // so no case inherits the fault of another.
  const std::vector<std::pair<const char*, void (*)(TestSetup&)>> cases{
      {"no interval", [](TestSetup& s) { s.interval = 0; }},
      {"interval above Max", [](TestSetup& s) { s.interval = 2000; }},
      {"load above Max", [](TestSetup& s) { s.loads = {0, 1000.5}; }},
      {"loads not increasing", [](TestSetup& s) { s.loads = {0, 500, 250}; }},
      {"no sensors", [](TestSetup& s) { s.sensors = 0; }},
      {"no tolerance", [](TestSetup& s) { s.tolerance.kind = ToleranceKind::kFixedWeight; }},
      {"zero repeatability load", [](TestSetup& s) { s.repeatabilityLoad = 0; }},
      {"weight without value", [](TestSetup& s) { s.weights = {{0, "C-1"}}; }},
  };
  // The unspoiled set-up must be accepted, or the refusals below would prove nothing about the
  // change each case makes.
  EXPECT_EQ(CheckSetup(ClassIIISetup()).text(), "");
  for (const auto& [name, spoil] : cases) {
    TestSetup setup = ClassIIISetup();
    spoil(setup);
    EXPECT_NE(CheckSetup(setup).text(), "") << name;
  }
}

TEST(StableReadingRule, SettlesAfterTwoQuietSecondsWithinOneInterval) {
  using std::chrono::milliseconds;
  // Times are made up from this point, so the two seconds cost no real waiting.
  const platform::Clock::TimePoint t0{};
  const auto at = [&](int ms) { return t0 + milliseconds(ms); };
  {
    StableReading rule(0.5);
    for (int ms = 0; ms < 2000; ms += 200) EXPECT_FALSE(rule.Add(at(ms), 250.0, false)) << ms;
    // The readings now span a full two seconds. 250.5 is exactly one interval from the others,
    // which still counts as quiet, and the result is the reading just added, not a mean.
    EXPECT_EQ(rule.Add(at(2000), 250.5, false), 250.5);
  }
  {
    // Motion starts the two seconds again.
    StableReading rule(0.5);
    for (int ms = 0; ms <= 1800; ms += 200) rule.Add(at(ms), 250, false);
    EXPECT_FALSE(rule.Add(at(2000), 250, true));
    // Quiet is counted from 2200, the first reading after the motion, so 4200 is the earliest time
    // to settle.
    for (int ms = 2200; ms < 4200; ms += 200) EXPECT_FALSE(rule.Add(at(ms), 250, false)) << ms;
    EXPECT_TRUE(rule.Add(at(4200), 250, false));
  }
  {
    // A drift of more than one interval within the window keeps it unsettled until it
    // leaves the window.
    StableReading rule(0.5);
    rule.Add(at(0), 249, false);
    // At 2000 the 249 is exactly two seconds old and still counts, 1 away from 250 where 0.5 is
    // allowed. At 2200 it has dropped out, and the readings since 200 span two seconds.
    for (int ms = 200; ms <= 2000; ms += 200) EXPECT_FALSE(rule.Add(at(ms), 250, false)) << ms;
    EXPECT_TRUE(rule.Add(at(2200), 250, false));
  }
}

}  // namespace
}  // namespace vesmer::module
