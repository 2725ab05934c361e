#include <vector>

#include "cli/commands.h"
#include "dtl/enip_identity.h"
#include "dtl/ethernet_transport.h"
#include "module/block_transfers.h"
#include "module/card_finder.h"
#include "module/driver_setup.h"
#include "settings/config_location.h"
#include "settings/text_file.h"

namespace vesmer::cli {
namespace {

constexpr std::chrono::seconds kIdentityBound{3};

// The checklist: one line per check, "ok" or "FAIL" and what was found or why not.
class Checklist {
 public:
  explicit Checklist(Reporter& report) : report_(report) {}

  bool Check(std::string_view name, bool ok, const std::string& text) {
    report_.Line(std::string(ok ? "ok    " : "FAIL  ") + text);
    checks_.push_back(JsonObject().AddText("check", name).AddBool("ok", ok).AddText("text", text));
    return ok;
  }
  void Note(const std::string& text) { report_.Line("      " + text); }
  int Finish(int exitCode) {
    report_.Fields().AddArray("checks", checks_);
    return report_.Finish(exitCode);
  }

 private:
  Reporter& report_;
  std::vector<JsonObject> checks_;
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

// The processor's identity, for a driver that reaches it over EtherNet/IP.
void CheckSession(Checklist& list, const dtl::Transport& driver) {
  const auto* ethernet = dynamic_cast<const dtl::EthernetTransport*>(&driver);
  if (!ethernet) return;
  const dtl::EthernetSettings& s = ethernet->settings();
  list.Check("session", true,
             "session registered with " + s.host + " port " + std::to_string(s.port));
  const dtl::IdentityQuery query = dtl::QueryIdentity(s.host, s.port, kIdentityBound);
  if (!query.identity) {
    list.Check("identity", false, "processor identity: " + query.failure);
    return;
  }
  list.Check("identity", true,
             "processor \"" + query.identity->productName + "\", revision " +
                 std::to_string(query.identity->revisionMajor) + "." +
                 std::to_string(query.identity->revisionMinor));
}

// The card in the configured slot, over module-file frames; true when it answered.
bool CheckConfiguredSlot(Checklist& list, module::RunState& state) {
  const int slot = state.link.settings.Slot;
  const std::string where = " in slot " + std::to_string(slot);
  const module::SlotProbe probe = module::ProbeSlot(state, slot);
  if (!probe.responseBlock.ok()) {
    return list.Check("response block", false,
                      "response block" + where + ": " + probe.responseBlock.Text());
  }
  list.Check("response block", true, "response block" + where + " read");
  if (!probe.version.ok()) {
    return list.Check("version", false, "version command" + where + ": " + probe.version.Text());
  }
  return list.Check("version", true,
                    "card answered" + where + ": " + module::VersionText(probe.versionWord));
}

void CheckIntegerFileArea(Checklist& list, module::RunState& state) {
  settings::ConnectionSettings& s = state.link.settings;
  const std::string area =
      "integer-file area N" + std::to_string(s.N7FILENUM) + ":" + std::to_string(s.N7OFFSET);
  const int32_t remote = std::exchange(s.RemoteUnit, 0);
  const module::CardStatus read = state.card.ReadHandshake();
  s.RemoteUnit = remote;
  list.Check("integer-file area", read.ok(), area + (read.ok() ? " read" : ": " + read.Text()));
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
               "settings read from " + path + " (" + SettingsSummary(state.link.settings) + ")");
    for (const std::string& problem : run.startupProblems) list.Check("settings", false, problem);
  } else {
    list.Check("settings", false,
               "settings: " + path + " could not be read; the defaults are used (" +
                   SettingsSummary(state.link.settings) + ")");
  }

  const settings::AddressRecord& record = state.link.destination;
  const int32_t index = record.DriverIndex();
  if (!state.link.session.IsOpen()) {
    for (const std::string& failure : module::DriverOpenFailures(library)) {
      list.Check("driver", false, "driver " + failure);
    }
    return list.Finish(kExitCommunicationFailure);
  }
  if (record.Type() != settings::AddressRecord::kDriverAndStation || index < 0 ||
      static_cast<size_t>(index) >= library.DriverCount()) {
    list.Check("driver", false, "the address names no driver of the library");
    return list.Finish(kExitCommunicationFailure);
  }
  const dtl::Transport& driver = library.driver(static_cast<size_t>(index));
  list.Check("driver", true,
             "driver " + std::to_string(index) + " \"" + driver.Name() + "\" opens");
  CheckSession(list, driver);

  const bool answered = CheckConfiguredSlot(list, state);
  if (!answered) {
    const std::optional<int> found = module::FindCardSlot(state, state.link.settings.Slot);
    if (found) {
      list.Check("search", true, "card found in slot " + std::to_string(*found));
      list.Note("set Slot=" + std::to_string(*found) +
                " on the Comm Setup page, or try it with --slot " + std::to_string(*found));
      report.Fields().AddInt("foundSlot", *found);
    } else {
      list.Check("search", false,
                 "no card answered in slots " + std::to_string(module::kFirstSearchedSlot) +
                     " to " + std::to_string(module::kLastSearchedSlot));
    }
  }
  if (state.link.settings.USEN7 != 0) CheckIntegerFileArea(list, state);
  return list.Finish(answered ? kExitOk : kExitCommunicationFailure);
}

}  // namespace vesmer::cli
