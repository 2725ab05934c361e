#include "cli/commands.h"
#include "module/block_transfers.h"
#include "module/messages.h"

namespace vesmer::cli {

int RunDrivers(CliRun& run) {
  Reporter report = run.MakeReporter();
  const module::RunState& state = run.state;
  if (!state.LinkOpen()) return report.Fail(kExitCommunicationFailure, module::kLinkNotOpenMessage);

  const settings::AddressRecord& record = state.destination();
  Json drivers = Json::array();
  for (int32_t i = 0; i < state.DriverCount(); ++i) {
    const bool selected = record.Type() == settings::AddressRecord::kDriverAndStation &&
                          record.DriverIndex() == i;
    report.Line(std::to_string(i) + "  " + state.DriverName(i) + (selected ? "  (selected)" : ""));
    drivers.push_back({{"index", i}, {"name", state.DriverName(i)}, {"selected", selected}});
  }
  report.Fields()["drivers"] = drivers;
  return report.Finish(kExitOk);
}

int RunVersion(CliRun& run) {
  Reporter report = run.MakeReporter();
  if (const module::CardStatus read = module::ReadVersion(run.state); !read.ok()) {
    return report.Fail(FailureExit(read), module::kCommunicationFailure);
  }
  run.state.versionRead = true;
  report.Line(run.state.versionText);
  report.Fields()["version"] = run.state.versionText;
  report.Fields()["versionWord"] = run.state.versionWord;
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
