#pragma once

#include <string>
#include <vector>

#include "module/history_log.h"
#include "module/run_state.h"
#include "module/test_weights.h"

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

}  // namespace vesmer::module
