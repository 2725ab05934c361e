#include "cli/commands.h"
#include "module/block_transfers.h"
#include "module/messages.h"

namespace vesmer::cli {

int RunDrivers(CliRun& run) {
  Reporter report = run.MakeReporter();
  const link::LinkSession& session = run.state.link.session;
  if (!session.IsOpen()) return report.Fail(kExitCommunicationFailure, module::kLinkNotOpenMessage);

  const settings::AddressRecord& record = run.state.link.destination;
  Json drivers = Json::array();
  for (int32_t i = 0; i < session.DriverCount(); ++i) {
    const bool selected = record.Type() == settings::AddressRecord::kDriverAndStation &&
                          record.DriverIndex() == i;
    report.Line(std::to_string(i) + "  " + session.DriverName(i) + (selected ? "  (selected)" : ""));
    drivers.push_back({{"index", i}, {"name", session.DriverName(i)}, {"selected", selected}});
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
