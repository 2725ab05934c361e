#include "cli/commands.h"
#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/diagnostics.h"
#include "module/messages.h"

namespace vesmer::cli {
namespace {

using module::ParameterBlock;
namespace captions = module::captions;

std::string Row(const std::string& label, const std::string& value) {
  return "  " + label + std::string(label.size() < 14 ? 14 - label.size() : 1, ' ') + value;
}

// The loop values the page shows on entry.
void ReportExcitation(Reporter& report, const module::RunState& state) {
  const module::WeightRecord& weight = state.weight;
  const ParameterBlock& block = state.block;
  const std::optional<double> readR = module::ReadResistance(block.senseVoltage, weight.excitationCurrent);
  const char* testR = module::TestResistanceText(weight.statusWord);
  report.Line(captions::kLoadcellImpedance);
  report.Line(Row(captions::kBaseR, module::ResistanceText(block.baseResistance)));
  report.Line(Row(captions::kReadR,
                  module::ReadResistanceText(block.senseVoltage, weight.excitationCurrent)));
  report.Line(Row(captions::kTestR, testR));
  report.Line(Row(captions::kSenseV, module::SenseVoltageText(block.senseVoltage)));
  report.Line(Row(captions::kCurrent, module::CurrentText(weight.excitationCurrent)));

  report.Fields()["loadcellImpedance"] = {
      {"baseResistance", JsonNumber(block.baseResistance)},
      {"readResistance", readR ? JsonNumber(static_cast<float>(*readR)) : Json(nullptr)},
      {"testR", testR},
      {"senseVoltage", JsonNumber(block.senseVoltage)},
      {"current", JsonNumber(weight.excitationCurrent)}};
}

struct Signal {
  float mvPerV;
  float mv;
};

Signal SignalOf(int32_t count, float excitationVoltage) {
  const float mvPerV = module::SignalMvPerV(count);
  return {mvPerV, excitationVoltage * mvPerV};
}

Json SignalJson(const Signal& signal, float weight, bool rtz) {
  return {{"mV", JsonNumber(signal.mv)},
          {"mVperV", JsonNumber(signal.mvPerV)},
          {"weight", JsonNumber(weight)},
          {"rtz", rtz ? "PASS" : "FAIL"}};
}

std::string SignalRow(const std::string& label, const Signal& signal, float pounds, bool rtz,
                      uint16_t weightUnits) {
  return Row(label, module::MvText(signal.mv) + "  " + module::MvPerVText(signal.mvPerV) + "  " +
                        module::InspectorWeightText(pounds, weightUnits) + "  " +
                        (rtz ? "PASS" : "FAIL"));
}

// The Test button's values: combined signal, each sensor the junction box reports, and the
// two references.
void ReportMeasurement(Reporter& report, const module::RunState& state,
                       const module::MeasurementSet& set) {
  const ParameterBlock& block = state.block;
  const module::WeightRecord& weight = state.weight;
  const float factor = block.weightUnits != 0 ? module::kKilogramFactor : module::kPoundFactor;

  report.Line("Signals (mV, mV/V, weight, RTZ)");
  const Signal combined = SignalOf(weight.signalCount, set.excitationVoltage);
  const bool combinedRtz = module::PassesReturnToZero(weight.grossWeight, block);
  report.Line(SignalRow("combined", combined, weight.grossWeight, combinedRtz, block.weightUnits));

  Json sensors = Json::array();
  const int rows = module::InitialSensorRows(block);
  for (int i = 0; i < rows; ++i) {
    const float share = module::SensorShare(set.sensorSignalCount[i], block.sensorZeroCount[i],
                                            block.countWeight, rows);
    const Signal signal = SignalOf(set.sensorSignalCount[i], set.excitationVoltage);
    const bool rtz = module::PassesReturnToZero(share, block);
    report.Line(SignalRow("sensor " + std::to_string(i + 1), signal, share, rtz, block.weightUnits));
    Json sensor = SignalJson(signal, share * factor, rtz);
    sensor["sensor"] = i + 1;
    sensors.push_back(sensor);
  }

  const float internalRef = module::ReferenceWeight(set.internalRefCount, block.zeroCount, block.countWeight);
  report.Line(captions::kSystemTest);
  report.Line(
      Row(captions::kInternalRef, module::InspectorWeightText(internalRef, block.weightUnits)));
  Json& fields = report.Fields();
  fields["unit"] = block.weightUnits != 0 ? "kgs" : "lbs";
  fields["combined"] = SignalJson(combined, weight.grossWeight * factor, combinedRtz);
  fields["sensors"] = sensors;
  fields["internalRef"] = JsonNumber(internalRef * factor);
  if (rows > 0) {
    const float jboxRef = module::ReferenceWeight(set.jboxRefCount, block.zeroCount, block.countWeight);
    report.Line(Row(captions::kJBoxRef, module::InspectorWeightText(jboxRef, block.weightUnits)));
    fields["jboxRef"] = JsonNumber(jboxRef * factor);
  }
}

}  // namespace

int RunInspect(CliRun& run) {
  Reporter report = run.MakeReporter();
  module::RunState& state = run.state;
  module::CardStatus read = module::ReadParameterBlock(state);
  if (read.ok()) read = module::ReadWeightRecord(state);
  if (!read.ok()) return report.Fail(FailureExit(read), module::kCommunicationFailure);
  ReportExcitation(report, state);

  const module::CardAnswer measured =
      state.card.Run({.code = module::command::kDiagnosticMeasurement}, module::kDiagnosticBound);
  if (!measured.Answered()) {
    return report.Fail(kExitCommunicationFailure, module::kCommunicationFailure);
  }
  const int16_t resultCode = measured.resultCode;
  report.Fields()["resultCode"] = resultCode;
  if (resultCode == module::result::kConverterFailure) {
    report.Message(module::kConverterFailureMessage);
    report.Line("result code " + std::to_string(resultCode));
    return report.Finish(kExitRefused);
  }
  ReportMeasurement(report, state, module::DecodeMeasurementSet(measured.data));
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
