#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module/history_log.h"
#include "module/run_state.h"
#include "module/test_weights.h"
#include "platform/message.h"

namespace vesmer::module {

inline constexpr const char* kWeightTestKind = "weight test";
inline constexpr const char* kAsFound = "as found";
inline constexpr const char* kAsLeft = "as left";

// "as left" when the card's last record among its weight tests and the calibration steps it
// carried out is such a step, otherwise "as found".
std::string WeightTestPhase(const std::vector<HistoryLine>& lines, const HistoryRecord& serial);

// Keeps the finished test in the change history, as found or as left; `phase` tells which.
// A run without a history keeps nothing and says so.
platform::Status RecordWeightTest(RunState& state, const TestSetup& setup,
                                  const TestOutcome& outcome, const std::string& unit,
                                  std::string& phase);

// One step of a weight test as the history keeps it.
struct RecordedStep {
  std::string kind;  // "zero", "increasing", ... (StepKindName)
  int number = 0;
  double load = 0;
  double reading = 0;
  double error = 0;
  std::optional<double> mpe;
  bool pass = false;
};

struct RecordedRepeatability {
  double load = 0;
  double spread = 0;
  bool pass = false;
};

// A weight test as the history keeps it; weights in `unit`.
struct RecordedWeightTest {
  int line = 0;
  std::string phase;
  std::string time;       // UTC
  std::string localTime;  // with its offset
  std::string user;
  std::string host;
  std::optional<int32_t> serial;
  std::string unit;
  std::string tolerance;  // ToleranceText; empty in records from before it was kept
  double interval = 0;
  double max = 0;
  int sensors = 0;
  std::vector<TestWeight> weights;
  std::vector<RecordedStep> steps;
  std::optional<RecordedRepeatability> repeatability;
  std::string verdict;  // "PASS" or "FAIL"
};

RecordedStep RecordOf(const StepResult& result);

// The step's name with its loading or sensor ("repeatability loading 2").
platform::Message RecordedStepName(const RecordedStep& step);
// A weight with its unit, a float's hair below zero as the zero it rounds to.
std::string TestWeightText(double value, const std::string& unit);
// "increasing 500.000 lbs: reading 500.250 lbs, error 0.250 lbs, mpe 0.500 lbs, PASS"; its %1
// is the step's name in English, for the window to put its own in.
platform::Message RecordedStepText(const RecordedStep& step, const std::string& unit);

// The weight test `line` holds, or none; members of a wrong type read as absent, so that an
// edited line lists what it still holds.
std::optional<RecordedWeightTest> ReadWeightTest(const HistoryLine& line);

}  // namespace vesmer::module
