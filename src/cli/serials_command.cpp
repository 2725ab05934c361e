#include "cli/commands.h"
#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/messages.h"

namespace vesmer::cli {

int RunSerials(CliRun& run) {
  Reporter report = run.MakeReporter();
  module::RunState& state = run.state;
  const module::CardAnswer count = state.card.Run({.code = module::command::kCountSensors});
  if (!count.Answered()) {
    return report.Fail(kExitCommunicationFailure, module::kCommunicationFailure);
  }
  const int16_t sensors = count.Int16(0);
  const int16_t switches = count.Int16(2);
  report.Line(std::to_string(sensors) + " sensors, " + std::to_string(switches) + " J-Box switches");

  // The list ends at the first index without an answer, whatever the count said.
  Json serials = Json::array();
  for (int index = 0; index < module::kSensorSerialSlots; ++index) {
    const module::CardAnswer answer = module::ReadSensorSerial(state, index);
    if (!answer.Answered() || answer.length == 0) break;
    const std::string serial = module::SensorSerialText(answer);
    report.Line("Load sensor #" + std::to_string(index + 1) + "  " + serial);
    serials.push_back({{"sensor", index + 1}, {"serial", serial}});
  }
  if (serials.empty()) report.Line(module::captions::kNoY4Sensors);
  report.Fields()["sensors"] = sensors;
  report.Fields()["switches"] = switches;
  report.Fields()["serials"] = serials;
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
