/*
 * Runs a test with known weights at the terminal: the set-up is built from the options and the
 * card's capacity, checked and shown, then each planned step is prompted, waited for and judged.
 * The judged steps collect in one vector, from which the whole test is judged, reported and
 * recorded in the change history. A test that ends before its last step is finished inside
 * RunSteps and is neither judged as a whole nor recorded. Weights are in the card's own unit
 * throughout.
 */
#include <chrono>
#include <cmath>
#include <istream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "module/block_transfers.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/stable_reading.h"
#include "module/test_weights.h"
#include "module/weight_test_history.h"
#include "module/weight_test_run.h"

namespace vesmer::cli {
namespace {

using module::StepResult;
using module::TestSetup;

// A scale that has not settled in this long will not: the step is not judged on a guess.
constexpr std::chrono::seconds kLongestSettling{60};

// The set-up from the options; the unit's Max is the card's capacity unless given.
TestSetup SetupOf(const TestWeightsOptions& given, double capacity) {
  TestSetup setup;
  module::Tolerance& tolerance = setup.tolerance;
  // A percentage wins over a fixed weight when both are given. With neither, the kind keeps its
  // default and only the class is set, III unless given.
  if (given.tolerancePercent) {
    tolerance.kind = module::ToleranceKind::kPercentOfLoad;
    tolerance.value = *given.tolerancePercent;
  } else if (given.toleranceWeight) {
    tolerance.kind = module::ToleranceKind::kFixedWeight;
    tolerance.value = *given.toleranceWeight;
  } else {
    tolerance.accuracyClass = given.accuracyClass.value_or(module::AccuracyClass::kIII);
  }
  tolerance.verification =
      given.inService ? module::Verification::kInService : module::Verification::kInitial;
  // An interval not given becomes 0; the set-up passes CheckSetup before a step uses it.
  setup.interval = given.interval.value_or(0);
  setup.max = given.max.value_or(capacity);
  if (given.sensors) setup.sensors = *given.sensors;
  setup.weights = given.weights;
  // Max must be set by now, since the default loads are derived from it: with --max 500 on a card
  // of capacity 1000 they are the loads for 500.
  setup.loads = given.loads.value_or(module::DefaultLoads(setup.max));
  setup.repeatabilityLoad = given.repeatabilityLoad;
  setup.eccentricityLoad = given.eccentricityLoad;
  return setup;
}

Json ToleranceJson(const module::Tolerance& tolerance) {
  switch (tolerance.kind) {
    case module::ToleranceKind::kPercentOfLoad:
      return {{"kind", "percentOfLoad"}, {"percent", tolerance.value}};
    case module::ToleranceKind::kFixedWeight:
      return {{"kind", "fixedWeight"}, {"weight", tolerance.value}};
    // Leaves the switch for the return below, which also gives a value on every remaining path.
    case module::ToleranceKind::kAccuracyClass:
      break;
  }
  return {{"kind", "accuracyClass"},
          {"class", tolerance.accuracyClass == module::AccuracyClass::kIII ? "III" : "IIII"},
          {"verification",
           tolerance.verification == module::Verification::kInService ? "inService" : "initial"}};
}

std::string Weight(double value, const std::string& unit) {
  return module::TestWeightText(value, unit);
}

std::string StepLine(const StepResult& r, const std::string& unit) {
  return module::RecordedStepText(module::RecordOf(r), unit).English();
}

// The step's number means a loading or a sensor depending on its kind, so it gets its name here; a
// step of another kind shows no number. "mpe" is null when the step has none.
Json StepJson(const StepResult& r) {
  Json step{{"kind", module::StepKindName(r.step.kind)}, {"load", r.step.load}};
  if (r.step.kind == module::StepKind::kRepeatability) step["loading"] = r.step.number;
  if (r.step.kind == module::StepKind::kEccentricity) step["sensor"] = r.step.number;
  step["reading"] = r.reading;
  step["error"] = r.error;
  step["mpe"] = r.mpe ? Json(*r.mpe) : Json(nullptr);
  step["pass"] = r.pass;
  return step;
}

// Holds one of three outcomes: a failed read, a good read without a reading (time ran out), or a
// good read with the settled weight. Check `read` first, because `reading` is empty in the first
// two.
struct Settled {
  module::CardStatus read;
  std::optional<double> reading;  // none when the scale did not settle in time
};

// Polls the gross weight in the card's unit until it has settled.
Settled WaitForStableReading(CliRun& run, double interval) {
  platform::Clock& clock = run.timers.clock();
  // A new rule for each wait, so readings taken under the previous load do not count towards this
  // one.
  module::StableReading rule(interval);
  const platform::Clock::TimePoint start = clock.Now();
  while (true) {
    const module::CardStatus read = module::ReadWeightRecord(run.state);
    if (!read.ok()) return {read, std::nullopt};
    const module::ScaleReading reading = module::ReadingOf(run.state.weight);
    // Taken after the read, so the time spent on transfers counts towards the limit.
    const platform::Clock::TimePoint now = clock.Now();
    if (const std::optional<double> settled = rule.Add(now, reading.weight, reading.motion)) {
      return {read, settled};
    }
    // Tested after the rule, so a reading that settles on the last poll still counts. A poll at
    // 59.9 s sleeps and reads once more, so the wait can run slightly past 60 s.
    if (now - start >= kLongestSettling) return {read, std::nullopt};
    clock.SleepFor(kPollInterval);
  }
}

void ShowSetup(std::ostream& prompts, const TestSetup& setup, const std::string& unit) {
  prompts << "Tolerance " << module::ToleranceText(setup.tolerance, unit) << ", e " << Weight(setup.interval, unit)
          << ", Max " << Weight(setup.max, unit) << ", " << setup.sensors << " load sensors\n";
  for (const module::TestWeight& weight : setup.weights) {
    prompts << "Test weight " << Weight(weight.nominal, unit) << ", certificate "
            << weight.certificate << "\n";
  }
}

// Each step prompted, waited for and judged into `results`; the exit code when the test ends
// before its last step.
std::optional<int> RunSteps(CliRun& run, Reporter& report, const TestSetup& setup,
                            const std::string& unit, std::ostream& prompts,
                            std::vector<StepResult>& results) {
  const std::vector<module::TestStep> steps = module::PlanSteps(setup);
  for (size_t i = 0; i < steps.size(); ++i) {
    // An Enter pressed while the previous step was settling must not confirm this one before its
    // load is in place.
    run.dropTypedAhead();
    prompts << module::StepInstruction(steps[i], unit, "press Enter").English() << std::endl;
    std::string answer;
    // Only the end of the line matters; what was typed on it is ignored. A missing input stream is
    // treated like an ended one, and i + 1 numbers the steps from 1 for the message.
    if (run.in == nullptr || !std::getline(*run.in, answer)) {
      return report.Fail(kExitUsage, "test-weights: standard input ended before step " +
                                         std::to_string(i + 1) + " of " +
                                         std::to_string(steps.size()));
    }
    const Settled settled = WaitForStableReading(run, setup.interval);
    if (!settled.read.ok()) return report.Fail(FailureExit(settled.read), module::kCommunicationFailure);
    if (!settled.reading) {
      // ReportOutcome is not reached on this path, so the verdict is set here. The steps judged so
      // far are not in the JSON.
      report.Fields()["verdict"] = "FAIL";
      return report.Fail(kExitRefused, "test-weights: the reading did not settle within " +
                                           std::to_string(kLongestSettling.count()) + " s");
    }
    results.push_back(module::JudgeStep(setup, steps[i], *settled.reading));
    // The result goes beside the prompts so that the operator sees it before the next load; the
    // JSON form gets the same steps from ReportOutcome.
    prompts << StepLine(results.back(), unit) << std::endl;
  }
  return std::nullopt;
}

// Adds text lines for the repeatability and the verdict only, as the steps' lines were shown while
// the test ran. The "repeatability" member is left out when the outcome has none.
void ReportOutcome(Reporter& report, const TestSetup& setup, const module::TestOutcome& outcome,
                   const std::string& unit) {
  Json& fields = report.Fields();
  fields["unit"] = unit;
  Json weights = Json::array();
  for (const module::TestWeight& w : setup.weights) {
    weights.push_back({{"nominal", w.nominal}, {"certificate", w.certificate}});
  }
  fields["setup"] = {{"tolerance", ToleranceJson(setup.tolerance)}, {"interval", setup.interval},
                     {"max", setup.max},   {"sensors", setup.sensors},
                     {"testWeights", weights}};
  Json stepsJson = Json::array();
  for (const StepResult& r : outcome.steps) stepsJson.push_back(StepJson(r));
  fields["steps"] = stepsJson;
  if (outcome.repeatability) {
    const module::RepeatabilityResult& r = *outcome.repeatability;
    report.Line("repeatability " + Weight(r.load, unit) + ": spread " + Weight(r.spread, unit) +
                ", mpe " + (r.mpe ? Weight(*r.mpe, unit) : std::string("none")) + ", " +
                (r.pass ? "PASS" : "FAIL"));
    fields["repeatability"] = {{"load", r.load},
                               {"spread", r.spread},
                               {"mpe", r.mpe ? Json(*r.mpe) : Json(nullptr)},
                               {"pass", r.pass}};
  }
  fields["verdict"] = outcome.pass ? "PASS" : "FAIL";
  report.Line(std::string("Verdict: ") + (outcome.pass ? "PASS" : "FAIL"));
}

}  // namespace

int RunTestWeights(CliRun& run) {
  Reporter report = run.MakeReporter();
  module::RunState& state = run.state;
  if (const module::CardStatus read = module::ReadParameterBlock(state); !read.ok()) {
    return report.Fail(FailureExit(read), module::kCommunicationFailure);
  }
  const std::string unit = module::WeightUnitText(state.block.weightUnits != 0);
  // Scaled by the factor of the block's unit, so that Max and the loads derived from it are in the
  // unit that `unit` names.
  const double capacity = state.block.capacity * module::WeightUnitFactor(state.block.weightUnits);
  const TestSetup setup = SetupOf(run.options.testWeights, capacity);
  // Checked before the first prompt, so that nobody places weights for a set-up that is then
  // refused.
  if (const platform::Status checked = module::CheckSetup(setup); !checked.ok()) {
    return report.Fail(kExitUsage, "test-weights: " + checked.text());
  }
  // With --json the output is the results alone; the prompts go beside it.
  std::ostream& prompts = run.options.json ? run.err : run.out;
  ShowSetup(prompts, setup, unit);
  std::vector<StepResult> results;
  // A value means that RunSteps has already finished the report. Finishing it again would write a
  // second JSON object.
  if (const std::optional<int> ended = RunSteps(run, report, setup, unit, prompts, results)) {
    return *ended;
  }

  const module::TestOutcome outcome = module::JudgeTest(setup, results);
  ReportOutcome(report, setup, outcome, unit);
  // A failed verdict exits with 3. When the test cannot be kept in the history, a passed one
  // changes from 0 to 2 below, while a failed one stays at 3.
  int exitCode = outcome.pass ? kExitOk : kExitRefused;
  std::string phase;
  if (const platform::Status kept = module::RecordWeightTest(state, setup, outcome, unit, phase);
      kept.ok()) {
    report.Line("Kept in the change history, " + phase);
    report.Fields()["phase"] = phase;
  } else {
    // The verdict stands; a test the history lacks is a file error only when it passed.
    run.err << "vesmer-cli: the test was not kept in the change history: " << kept.Text() << "\n";
    if (exitCode == kExitOk) exitCode = kExitUsage;
  }
  return report.Finish(exitCode);
}

}  // namespace vesmer::cli
