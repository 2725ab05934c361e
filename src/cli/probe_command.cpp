#include <vector>

#include "cli/commands.h"
#include "module/driver_checklist.h"
#include "settings/config_location.h"
#include "settings/text_file.h"

namespace vesmer::cli {
namespace {

// The checklist: one line per check, "ok" or "FAIL" and what was found or why not.
class Checklist {
 public:
  explicit Checklist(Reporter& report) : report_(report) {}

  bool Check(std::string_view name, bool ok, const std::string& text) {
    report_.Line(std::string(ok ? "ok    " : "FAIL  ") + text);
    checks_.push_back({{"check", name}, {"ok", ok}, {"text", text}});
    return ok;
  }
  void Note(const std::string& text) { report_.Line("      " + text); }
  int Finish(int exitCode) {
    report_.Fields()["checks"] = checks_;
    return report_.Finish(exitCode);
  }

 private:
  Reporter& report_;
  Json checks_ = Json::array();
};

std::string SettingsSummary(const settings::ConnectionSettings& s) {
  std::string text = "driver " + std::to_string(s.DriverIndex) + ", station " +
                     std::to_string(s.Station) + ", slot " + std::to_string(s.Slot);
  if (s.RemoteUnit != 0) return text + ", remote frames";
  if (s.USEN7 != 0) {
    return text + ", integer-file frames at N" + std::to_string(s.N7FILENUM) + ":" +
           std::to_string(s.N7OFFSET);
  }
  return text + ", module-file frames";
}

}  // namespace

int RunProbe(CliRun& run) {
  Reporter report = run.MakeReporter();
  Checklist list(report);
  module::RunState& state = run.state;
  dtl::Library& library = *run.library;

  const std::string path = settings::SettingsFilePath();
  if (settings::ReadTextFile(path).state == settings::TextFile::State::kRead) {
    const bool sound = run.startupProblems.empty();
    list.Check("settings", sound,
               "settings read from " + path + " (" + SettingsSummary(state.settings()) + ")");
    for (const std::string& problem : run.startupProblems) list.Check("settings", false, problem);
  } else {
    list.Check("settings", false,
               "settings: " + path + " could not be read; the defaults are used (" +
                   SettingsSummary(state.settings()) + ")");
  }

  const module::DriverChecks checks = module::CheckDriver(
      state, library, true,
      [&](const module::CheckLine& line, const module::DriverChecks& soFar) {
        list.Check(line.check, line.ok, line.text());
        if (line.check != module::kSearchCheck || !soFar.foundSlot) return;
        const std::string slot = std::to_string(*soFar.foundSlot);
        list.Note("set Slot=" + slot + " on the Comm Setup page, or try it with --slot " + slot);
        report.Fields()["foundSlot"] = *soFar.foundSlot;
      });
  return list.Finish(checks.cardAnswered ? kExitOk : kExitCommunicationFailure);
}

}  // namespace vesmer::cli
