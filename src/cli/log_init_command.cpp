#include "cli/commands.h"
#include "factory/log_file.h"
#include "factory/log_location.h"

namespace vesmer::cli {

// A new bench gets its empty calibration log here; the desktop tool never creates it.
int RunLogInit(CliRun& run) {
  Reporter report = run.MakeReporter();
  const std::string path = factory::LogTablePath();
  const factory::LockNotice waiting = [&run](const std::string& text) {
    if (!text.empty()) run.err << "vesmer-cli: " << text << "; waiting\n";
  };
  if (const platform::Status created = factory::LogFile::Create(path, run.timers.clock(), waiting);
      !created.ok()) {
    return report.Fail(kExitUsage, created.text());
  }
  report.Line("created " + path);
  report.Fields()["path"] = path;
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
