#include "module/weight_test_history.h"

#include "module/change_history.h"

namespace vesmer::module {

std::string WeightTestPhase(const std::vector<HistoryLine>& lines, const HistoryRecord& serial) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const HistoryRecord& record = it->record;
    if (!record.is_object() || record.value("serial", HistoryRecord()) != serial) continue;
    const std::string kind = record.value("kind", "");
    if (kind == kWeightTestKind) return kAsFound;
    // Only a calibration step the card carried out changes what the scale weighs.
    if (kind == change_kind::kCalibration && record.value("outcome", "") == "done") return kAsLeft;
  }
  return kAsFound;
}

platform::Status RecordWeightTest(RunState& state, const TestSetup& setup,
                                  const TestOutcome& outcome, const std::string& unit,
                                  std::string& phase) {
  if (state.history == nullptr) {
    return {platform::Layer::kSettings, kCauseHistoryUnwritable, "no change history to keep the test in"};
  }
  HistoryRecord record = ChangeContext(state);
  std::vector<HistoryLine> lines;
  if (const platform::Status read = state.history->Read(lines); !read.ok()) return read;
  phase = WeightTestPhase(lines, record["serial"]);
  record["kind"] = kWeightTestKind;
  record["phase"] = phase;
  record["unit"] = unit;
  record["interval"] = setup.interval;
  record["max"] = setup.max;
  record["sensors"] = setup.sensors;
  HistoryRecord weights = HistoryRecord::array();
  for (const TestWeight& w : setup.weights) {
    weights.push_back({{"nominal", w.nominal}, {"certificate", w.certificate}});
  }
  record["testWeights"] = weights;
  HistoryRecord steps = HistoryRecord::array();
  for (const StepResult& r : outcome.steps) {
    steps.push_back({{"kind", StepKindName(r.step.kind)},
                     {"number", r.step.number},
                     {"load", r.step.load},
                     {"reading", r.reading},
                     {"error", r.error},
                     {"mpe", r.mpe ? HistoryRecord(*r.mpe) : HistoryRecord()},
                     {"pass", r.pass}});
  }
  record["steps"] = steps;
  if (outcome.repeatability) {
    record["repeatability"] = {{"load", outcome.repeatability->load},
                               {"spread", outcome.repeatability->spread},
                               {"pass", outcome.repeatability->pass}};
  }
  record["verdict"] = outcome.pass ? "PASS" : "FAIL";
  return state.history->Append(std::move(record));
}

}  // namespace vesmer::module
