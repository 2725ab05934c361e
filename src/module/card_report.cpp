#include "module/card_report.h"

#include "module/block_transfers.h"
#include "module/change_list.h"
#include "module/diagnostics.h"
#include "module/history_log.h"
#include "module/messages.h"
#include "module/run_state_link.h"

namespace vesmer::module {
namespace {

std::string FramesText(const settings::ConnectionSettings& s) {
  if (s.RemoteUnit != 0) {
    return "remote rack through N" + std::to_string(s.N7FILENUM) + " from word " +
           std::to_string(s.N7OFFSET);
  }
  if (s.USEN7 != 0) {
    return "integer file N" + std::to_string(s.N7FILENUM) + " from word " +
           std::to_string(s.N7OFFSET);
  }
  return "module files M0/M1";
}

// The Test button's values, over the rows the page shows on a first look.
void Inspect(const RunState& state, const MeasurementSet& set, CardReport& report) {
  const ParameterBlock& block = state.block;
  const WeightRecord& weight = state.weight;
  const auto row = [&](std::string label, int32_t count, float pounds) {
    const float mvPerV = SignalMvPerV(count);
    return InspectorRow{std::move(label), set.excitationVoltage * mvPerV, mvPerV, pounds,
                        PassesReturnToZero(pounds, block)};
  };
  report.inspector.push_back(row("combined", weight.signalCount, weight.grossWeight));
  const int rows = InitialSensorRows(block);
  for (int i = 0; i < rows; ++i) {
    report.inspector.push_back(row(
        "sensor " + std::to_string(i + 1), set.sensorSignalCount[i],
        SensorShare(set.sensorSignalCount[i], block.sensorZeroCount[i], block.countWeight, rows)));
  }
}

}  // namespace

std::string ConnectionText(const RunState& state) {
  const link::LinkStack& link = LinkOf(state);
  const settings::ConnectionSettings& s = link.settings;
  std::string text;
  if (link.destination.Type() == settings::AddressRecord::kDriverAndStation) {
    const int driver = link.destination.DriverIndex();
    const std::string name = link.session.IsOpen() ? link.session.DriverName(driver) : "";
    text = "driver " + std::to_string(driver) + (name.empty() ? "" : " (" + name + ")") +
           ", station " + std::to_string(link.destination.StationByte());
  } else {
    text = "address from the station-address file";
  }
  return text + ", slot " + std::to_string(s.Slot) + ", " + FramesText(s);
}

CardStatus GatherCardReport(RunState& state, platform::Clock::WallTime when, CardReport& report) {
  report.when = when;
  report.connection = ConnectionText(state);
  if (const CardStatus r = ReadParameterBlock(state); !r.ok()) return r;
  report.block = state.block;
  report.rtzLimitPounds = state.block.zeroTolerance + state.block.motionTolerance;
  if (const CardStatus r = ReadVersion(state); !r.ok()) return r;
  state.versionRead = true;
  report.version = state.versionText;
  const CardAnswer serial = ReadSerialNumber(state);
  if (!serial.Answered()) return serial.status;
  report.serialNumber = serial.Int32(0);
  if (state.history != nullptr) {
    std::vector<HistoryLine> lines;
    report.historyKept = true;
    if (const platform::Status read = state.history->Read(lines); !read.ok()) {
      report.historyProblem = read.text();
    }
    const HistoryCheck check = VerifyHistory(lines);
    report.historyHead = check.head;
    if (!check.whole()) {
      report.historyProblem =
          "line " + std::to_string(check.brokenLine) + " breaks the chain: " + check.problem;
    }
    const auto counters = CountChanges(CollectChanges(lines));
    if (const auto found = counters.find(report.serialNumber); found != counters.end()) {
      report.configurationChanges = found->second.configurationChanges;
      report.calibrations = found->second.calibrations;
    }
  }

  if (const CardStatus r = ReadWeightRecord(state); !r.ok()) return r;
  const CardAnswer measured =
      state.card.Run({.code = command::kDiagnosticMeasurement}, kDiagnosticBound);
  if (!measured.Answered()) return measured.status;
  if (measured.resultCode == result::kConverterFailure) {
    report.inspectorRefusal = kConverterFailureMessage;
  } else {
    Inspect(state, DecodeMeasurementSet(measured.data), report);
  }

  const CardAnswer count = state.card.Run({.code = command::kCountSensors});
  if (!count.Answered()) return count.status;
  report.sensorsFound = count.Int16(0);
  report.switchesFound = count.Int16(2);
  // The list ends at the first index without a sensor, whatever the count said. Unlike the Y4
  // page, a read that fails is a failure: a report must not say "no sensors" for a silent card.
  for (int index = 0; index < kSensorSerialSlots; ++index) {
    const CardAnswer answer = ReadSensorSerial(state, index);
    if (!answer.Answered()) return answer.status;
    if (answer.length == 0) break;
    report.serials.push_back(SensorSerialText(answer));
  }
  return {};
}

}  // namespace vesmer::module
