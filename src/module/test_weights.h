#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/status.h"

namespace vesmer::module {

// How large an error a test with known weights forgives.
enum class ToleranceKind {
  kAccuracyClass,   // the legal-metrology class III or IIII
  kPercentOfLoad,   // a process tolerance: `value` % of the load
  kFixedWeight,     // a process tolerance: `value` in the card's unit at every load
};
enum class AccuracyClass { kIII, kIIII };
enum class Verification { kInitial, kInService };

struct Tolerance {
  ToleranceKind kind = ToleranceKind::kAccuracyClass;
  AccuracyClass accuracyClass = AccuracyClass::kIII;
  Verification verification = Verification::kInitial;
  double value = 0;  // the percentage or the fixed weight
};

// A weight of the test set with its calibration certificate.
struct TestWeight {
  double nominal = 0;
  std::string certificate;
};

// Weights in the card's unit.
struct TestSetup {
  Tolerance tolerance;
  double interval = 0;  // the scale interval e
  double max = 0;       // the scale's capacity
  int sensors = 4;
  std::vector<TestWeight> weights;
  // The loads of the increasing run, in order; the decreasing run comes back down them.
  std::vector<double> loads;
  std::optional<double> repeatabilityLoad;  // three loadings of this weight
  std::optional<double> eccentricityLoad;   // this weight over each load sensor in turn
};

// The loads of 0, 25, 50, 75 and 100 % of `max`.
std::vector<double> DefaultLoads(double max);
// About a third of `max`, in whole intervals.
double DefaultEccentricityLoad(double max, double interval);

// Why the set-up cannot make a test; success when it can.
platform::Status CheckSetup(const TestSetup& setup);

// "class III, initial verification", "0.100 % of the load", "0.500 lbs"
std::string ToleranceText(const Tolerance& tolerance, const std::string& unit);

// The largest error allowed at `load`; none above the range of the class (more than 10,000 e
// for class III, 1,000 e for class IIII).
std::optional<double> MaximumPermissibleError(const Tolerance& tolerance, double interval,
                                              double load);

enum class StepKind { kZero, kIncreasing, kDecreasing, kRepeatability, kEccentricity };

struct TestStep {
  StepKind kind = StepKind::kZero;
  double load = 0;
  int number = 0;  // the loading (1-3) of a repeatability step, the sensor (from 1) of an eccentricity one
};

// Zero, the increasing loads, the decreasing loads back to zero, the repeatability loadings,
// then the eccentricity positions.
std::vector<TestStep> PlanSteps(const TestSetup& setup);

// What the operator is asked to do for `step`, ending in how to go on (`then`, "press Enter");
// `unit` is "lbs" or "kgs".
platform::Message StepInstruction(const TestStep& step, const std::string& unit,
                                  const std::string& then);
// The step's name in a results table ("zero", "increasing", ...).
const char* StepKindName(StepKind kind);

struct StepResult {
  TestStep step;
  double reading = 0;
  double error = 0;           // reading - load
  std::optional<double> mpe;  // none when the load is outside the class's range
  bool pass = false;
};

// The step's result from its stable reading.
StepResult JudgeStep(const TestSetup& setup, const TestStep& step, double reading);

struct RepeatabilityResult {
  double load = 0;
  double spread = 0;  // largest less smallest of the loadings
  std::optional<double> mpe;
  bool pass = false;
};

struct TestOutcome {
  std::vector<StepResult> steps;
  std::optional<RepeatabilityResult> repeatability;  // when all three loadings are in
  bool pass = false;  // every step and the repeatability passed, and every step was done
};

// The verdict of the steps done so far against the whole plan of `setup`.
TestOutcome JudgeTest(const TestSetup& setup, const std::vector<StepResult>& results);

}  // namespace vesmer::module
