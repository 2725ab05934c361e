/*
 * Checks the way from typed entries to a running weight test. SetupFromEntries turns text into a
 * TestSetup or a message naming the bad entry. WeightTestRun then goes through the steps: Placed
 * says the load is on, Add takes timed readings until one settles and is judged, and the next step
 * needs a Placed of its own.
 */
#include "module/weight_test_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace vesmer::module {
namespace {

// Has to be valid as it stands, so that the one change a case makes is the only cause of its
// message.
WeightTestEntries ClassIIIEntries() {
  WeightTestEntries entries;
  entries.interval = "0.5";
  entries.max = "1000";
  entries.loads = "0, 500, 1000";
  return entries;
}

struct EntryCase {
  const char* name;
  void (*change)(WeightTestEntries&);
  std::string problem;
};

TEST(WeightTestEntriesSetup, EachBadEntryIsNamedAndGoodOnesTakeEitherDecimalPoint) {
  // A comma can be a decimal point, so "0,500,1000" without blanks cannot be split into loads.
  // Entries are trimmed before they are quoted, which is why a blank Max shows as "".
  const std::vector<EntryCase> cases{
      {"interval with a unit", [](WeightTestEntries& e) { e.interval = "0.5 lb"; },
       "Scale interval e: \"0.5 lb\" is not a number"},
      {"empty Max", [](WeightTestEntries& e) { e.max = " "; }, "Max: \"\" is not a number"},
      {"loads run together", [](WeightTestEntries& e) { e.loads = "0,500,1000"; },
       "Loads: \"0,500,1000\" is not a weight; separate the loads by blanks or ';'"},
      {"loads that fall", [](WeightTestEntries& e) { e.loads = "0; 1000; 500"; },
       "The loads must increase"},
      {"a process tolerance without its value",
       [](WeightTestEntries& e) { e.tolerance.kind = ToleranceKind::kPercentOfLoad; },
       "Tolerance: \"\" is not a number"},
      {"a weight without its certificate",
       [](WeightTestEntries& e) { e.weights = {{"500", " "}}; },
       "Test weight 500: its certificate number is missing"},
      {"eccentricity above Max", [](WeightTestEntries& e) { e.eccentricityLoad = "1200"; },
       "The eccentricity load must be above 0 and not exceed Max"},
  };
  for (const EntryCase& c : cases) {
    WeightTestEntries entries = ClassIIIEntries();
    c.change(entries);
    const platform::Result<TestSetup> setup = SetupFromEntries(entries);
    EXPECT_EQ(setup.status().text(), c.problem) << c.name;
    EXPECT_FALSE(setup.ok()) << c.name << ": a refused set-up gives none";
  }

  WeightTestEntries entries = ClassIIIEntries();
  entries.interval = "0,5";
  // Semicolons and blanks both separate, and the comma is a decimal point here: 0, 250.5 and 500.
  entries.loads = "0; 250,5  500";
  // Left empty, this load is simply not set, whereas an empty Max is refused.
  entries.repeatabilityLoad = "";
  entries.eccentricityLoad = "333";
  // A row with both fields empty is dropped, so one weight remains.
  entries.weights = {{"", ""}, {"500", "C-17"}};
  const platform::Result<TestSetup> made = SetupFromEntries(entries);
  ASSERT_EQ(made.status().text(), "");
  const TestSetup& setup = made.value();
  EXPECT_EQ(setup.interval, 0.5);
  EXPECT_EQ(setup.loads, (std::vector<double>{0, 250.5, 500}));
  EXPECT_FALSE(setup.repeatabilityLoad);
  EXPECT_EQ(setup.eccentricityLoad, 333);
  ASSERT_EQ(setup.weights.size(), 1u);
  EXPECT_EQ(setup.weights[0].certificate, "C-17");
  EXPECT_EQ(LoadsText({0, 250, 12.5, 1000}), "0; 250; 12.5; 1000");
}

TEST(WeightTestRunSteps, ReadingsCountOnlyAfterTheLoadIsSaidToBeInPlace) {
  TestSetup setup;
  setup.interval = 0.5;
  setup.max = 1000;
  setup.loads = {0, 500};
  WeightTestRun run(setup);
  const platform::Clock::TimePoint t0{};
  // Feeds a steady weight every 200 ms for up to five seconds, or until a step is judged. Each
  // call below starts later than the one before could have ended, so time never runs backwards.
  const auto settle = [&](int fromMs, double weight) {
    std::optional<StepResult> result;
    for (int ms = fromMs; !result && ms <= fromMs + 5000; ms += 200) {
      result = run.Add(t0 + std::chrono::milliseconds(ms), {weight, false, false});
    }
    return result;
  };
  // A settled scale before Weigh judges nothing.
  EXPECT_FALSE(settle(0, 0.0));
  run.Placed();
  const std::optional<StepResult> zero = settle(6000, 0.0);
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->step.kind, StepKind::kZero);
  EXPECT_FALSE(run.waiting());
  // Readings of the step before do not carry over to the next.
  run.Placed();
  // Takes back the Placed before it: five steady seconds at 500 then judge nothing until the load
  // is declared again.
  run.Interrupt();
  EXPECT_FALSE(settle(12000, 500.0));
  run.Placed();
  // Errs by 0.2, within the 0.5 allowed at 500, which is 1000 e.
  const std::optional<StepResult> loaded = settle(18000, 500.2);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->step.load, 500);
  EXPECT_TRUE(loaded->pass);
  // The interrupted attempt left no result behind, only the zero and the 500 steps did.
  EXPECT_EQ(run.results().size(), 2u);
  EXPECT_EQ(run.current()->kind, StepKind::kDecreasing);
}

}  // namespace
}  // namespace vesmer::module
