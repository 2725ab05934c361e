#include "module/weight_test_history.h"

#include <cmath>
#include <utility>

#include "module/change_history.h"
#include "module/number_format.h"

namespace vesmer::module {
namespace {

std::string Text(const HistoryRecord& record, const char* key) {
  const auto found = record.find(key);
  return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

std::optional<double> Number(const HistoryRecord& record, const char* key) {
  const auto found = record.find(key);
  if (found == record.end() || !found->is_number()) return std::nullopt;
  return found->get<double>();
}

bool Flag(const HistoryRecord& record, const char* key) {
  const auto found = record.find(key);
  return found != record.end() && found->is_boolean() && found->get<bool>();
}

// Objects of the array `key`, none when it is no array.
std::vector<const HistoryRecord*> Objects(const HistoryRecord& record, const char* key) {
  std::vector<const HistoryRecord*> objects;
  const auto found = record.find(key);
  if (found == record.end() || !found->is_array()) return objects;
  for (const HistoryRecord& item : *found) {
    if (item.is_object()) objects.push_back(&item);
  }
  return objects;
}

}  // namespace

std::string WeightTestPhase(const std::vector<HistoryLine>& lines, const HistoryRecord& serial) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const HistoryRecord& record = it->record;
    if (!record.is_object() || record.value("serial", HistoryRecord()) != serial) continue;
    const std::string kind = Text(record, "kind");
    if (kind == kWeightTestKind) return kAsFound;
    // Only a calibration step the card carried out changes what the scale weighs.
    if (kind == change_kind::kCalibration && Text(record, "outcome") == "done") return kAsLeft;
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
  record["tolerance"] = ToleranceText(setup.tolerance, unit);
  record["interval"] = setup.interval;
  record["max"] = setup.max;
  record["sensors"] = setup.sensors;
  HistoryRecord weights = HistoryRecord::array();
  for (const TestWeight& w : setup.weights) {
    weights.push_back({{"nominal", w.nominal}, {"certificate", w.certificate}});
  }
  record["testWeights"] = weights;
  HistoryRecord steps = HistoryRecord::array();
  for (const StepResult& result : outcome.steps) {
    const RecordedStep r = RecordOf(result);
    steps.push_back({{"kind", r.kind},
                     {"number", r.number},
                     {"load", r.load},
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

RecordedStep RecordOf(const StepResult& r) {
  return {StepKindName(r.step.kind), r.step.number, r.step.load, r.reading, r.error, r.mpe, r.pass};
}

platform::Message RecordedStepName(const RecordedStep& step) {
  using platform::Message;
  if (step.number <= 0) return {step.kind, {}};
  const std::string number = std::to_string(step.number);
  if (step.kind == StepKindName(StepKind::kEccentricity)) {
    return Message{"eccentricity sensor %1", {number}};
  }
  if (step.kind == StepKindName(StepKind::kRepeatability)) {
    return Message{"repeatability loading %1", {number}};
  }
  return {step.kind + " loading " + number, {}};
}

std::string TestWeightText(double value, const std::string& unit) {
  return FixedText(std::fabs(value) < 0.0005 ? 0.0 : value, 3) + (unit.empty() ? "" : " " + unit);
}

platform::Message RecordedStepText(const RecordedStep& step, const std::string& unit) {
  using platform::Message;
  std::vector<std::string> parts{RecordedStepName(step).English(), TestWeightText(step.load, unit),
                                 TestWeightText(step.reading, unit),
                                 TestWeightText(step.error, unit), step.pass ? "PASS" : "FAIL"};
  if (!step.mpe) {
    return Message{"%1 %2: reading %3, error %4, mpe none above the class's range, %5",
                   std::move(parts)};
  }
  parts.insert(parts.end() - 1, TestWeightText(*step.mpe, unit));
  return Message{"%1 %2: reading %3, error %4, mpe %5, %6", std::move(parts)};
}

std::optional<RecordedWeightTest> ReadWeightTest(const HistoryLine& line) {
  const HistoryRecord& record = line.record;
  if (!record.is_object() || Text(record, "kind") != kWeightTestKind) return std::nullopt;
  RecordedWeightTest test;
  test.line = line.number;
  test.phase = Text(record, "phase");
  test.time = Text(record, "time");
  test.localTime = Text(record, "localTime");
  test.user = Text(record, "user");
  test.host = Text(record, "host");
  if (const auto serial = record.find("serial");
      serial != record.end() && serial->is_number_integer()) {
    test.serial = serial->get<int32_t>();
  }
  test.unit = Text(record, "unit");
  test.tolerance = Text(record, "tolerance");
  test.interval = Number(record, "interval").value_or(0);
  test.max = Number(record, "max").value_or(0);
  test.sensors = static_cast<int>(Number(record, "sensors").value_or(0));
  for (const HistoryRecord* weight : Objects(record, "testWeights")) {
    test.weights.push_back({Number(*weight, "nominal").value_or(0), Text(*weight, "certificate")});
  }
  for (const HistoryRecord* step : Objects(record, "steps")) {
    test.steps.push_back({Text(*step, "kind"), static_cast<int>(Number(*step, "number").value_or(0)),
                          Number(*step, "load").value_or(0), Number(*step, "reading").value_or(0),
                          Number(*step, "error").value_or(0), Number(*step, "mpe"),
                          Flag(*step, "pass")});
  }
  if (const auto found = record.find("repeatability"); found != record.end() && found->is_object()) {
    test.repeatability = RecordedRepeatability{Number(*found, "load").value_or(0),
                                               Number(*found, "spread").value_or(0),
                                               Flag(*found, "pass")};
  }
  test.verdict = Text(record, "verdict");
  return test;
}

}  // namespace vesmer::module
