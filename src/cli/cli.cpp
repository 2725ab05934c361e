#include "cli/cli.h"

#include <array>
#include <string_view>

#include "cli/commands.h"
#include "cli/wait_notice.h"
#include "dtl/trace_file.h"
#include "drivers/driver_setup.h"
#include "module/history_log.h"
#include "module/parameter_backup.h"
#include "module/startup.h"
#include "settings/config_location.h"
#include "settings/settings_file.h"
#include "settings/text_file.h"
#include "vesmer_version.h"

namespace vesmer::cli {
namespace {

struct CommandEntry {
  std::string_view name;
  int (*run)(CliRun&);
  bool takesFile = false;
  bool needsCard = true;  // drivers only lists what the library offers
};

constexpr std::array<CommandEntry, 21> kCommands{{
    {"drivers", RunDrivers, false, false},
    {"version", RunVersion},
    {"weight", RunWeight},
    {"params", RunParams},
    {"serials", RunSerials},
    {"tare", RunTare},
    {"zero", RunZero},
    {"inspect", RunInspect},
    {"backup", RunBackup, true},
    {"compare", RunCompare, true},
    {"restore", RunRestore, true},
    {"report", RunReport, true},
    {"certificate", RunCertificate, true},
    {"log-init", RunLogInit, false, false},
    {"history", RunHistory, false, false},
    {"probe", RunProbe, false, false},
    // The slot of the settings need not hold a card.
    {"rack", RunRack, false, false},
    {"watch", RunWatch, true},
    {"test-weights", RunTestWeights},
    {"settle", RunSettle, true},
    // Run apart: it reads the troubleshooting table only.
    {"explain", nullptr, true, false},
}};

const CommandEntry* FindCommand(std::string_view name) {
  for (const CommandEntry& entry : kCommands) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Why the line does not make a command, or empty.
std::string CheckLine(const CliOptions& options, const CommandEntry*& entry) {
  if (options.words.empty()) return "no command given";
  entry = FindCommand(options.words[0]);
  if (!entry) return "unknown command " + options.words[0];
  const size_t arguments = options.words.size() - 1;
  if (entry->name == "watch" && arguments != 1) return "watch needs one DIR";
  if (entry->name == "explain" && arguments != 1) return "explain needs one CAUSE";
  if (entry->name == "settle" &&
      (arguments != 1 || (options.words[1] != "save" && options.words[1] != "roll-back"))) {
    return "settle needs save or roll-back";
  }
  // Two files are compared with each other, without a card.
  if (entry->name == "compare" && (arguments < 1 || arguments > 2)) {
    return "compare needs one FILE, or two to compare them with each other";
  }
  if (entry->takesFile && arguments != 1 && entry->name != "compare") {
    return options.words[0] + " needs one FILE";
  }
  if (!entry->takesFile && arguments != 0) return options.words[0] + " takes no arguments";
  if (options.watch && entry->name != "weight") return "--watch goes with weight only";
  if (options.csv && !options.watch) return "--csv goes with weight --watch only";
  if (options.count && !options.watch) return "--count goes with weight --watch only";
  if (options.csv && options.json) return "--csv and --json do not go together";
  if ((options.hours || options.maxMb || options.summary) && entry->name != "watch") {
    return "--hours, --max-mb and --summary go with watch only";
  }
  if (options.summary && (options.hours || options.maxMb)) {
    return "--summary reads a recording; --hours and --max-mb make one";
  }
  if (options.json && entry->name == "watch") return "--json does not go with watch";
  if (options.testWeights.AnyGiven() && entry->name != "test-weights") {
    return "--class, --interval, --loads and the other options of the test go with test-weights only";
  }
  if (entry->name == "test-weights") {
    const TestWeightsOptions& test = options.testWeights;
    if (!test.interval) return "test-weights needs --interval E, the scale interval";
    if (int(test.accuracyClass.has_value()) + int(test.tolerancePercent.has_value()) +
            int(test.toleranceWeight.has_value()) != 1) {
      return "test-weights needs one of --class, --tolerance-percent and --tolerance-weight";
    }
    if (test.inService && !test.accuracyClass) return "--in-service goes with --class only";
  }
  if (options.dryRun && entry->name != "restore") return "--dry-run goes with restore only";
  if (options.otherCard && entry->name != "restore") return "--other-card goes with restore only";
  const bool history = entry->name == "history";
  if (options.cardSerial && !history) return "--card goes with history only";
  if (options.verify && !history) return "--verify goes with history only";
  if (options.head && !history) return "--head goes with history only";
  if (options.unfinished && !history) return "--unfinished goes with history only";
  if (options.unfinished && (options.verify || options.head)) {
    return "--unfinished lists changes; --verify and --head check the chain";
  }
  if (options.AnyIdentificationGiven() && entry->name != "certificate") {
    return "--site, --tag, --customer and --technician go with certificate only";
  }
  if (options.withCalibration && !options.otherCard) {
    return "--with-calibration goes with restore --other-card only";
  }
  return "";
}

int UsageError(CliEnvironment& env, const std::string& error) {
  env.err << "vesmer-cli: " << error << "\n\n" << kUsageText;
  return kExitUsage;
}

// A backup to restore or compare is read before the card is contacted: a bad file writes
// nothing and costs no traffic.
std::optional<module::ParsedBackup> ReadBackup(CliEnvironment& env, const std::string& path) {
  const settings::TextFile file = settings::ReadTextFile(path);
  if (file.state != settings::TextFile::State::kRead) {
    env.err << "vesmer-cli: cannot read " << path << "\n";
    return std::nullopt;
  }
  platform::Result<module::ParsedBackup> parsed = module::ParseBackup(file.content);
  if (!parsed.ok()) {
    env.err << "vesmer-cli: " << path << " refused: " << parsed.status().text() << "\n";
    return std::nullopt;
  }
  return std::move(parsed).value();
}

// The trace is wanted most when the command failed, so it is written whatever the outcome;
// failing to write it turns only a success into a file error.
int WriteTrace(CliEnvironment& env, const std::string& path, int exitCode) {
  const platform::Result<dtl::SavedTrace> result = dtl::WriteTraceFile(path, env.dtl.trace());
  if (!result.ok()) {
    env.err << "vesmer-cli: " << result.status().text() << "\n";
    return exitCode == kExitOk ? kExitUsage : exitCode;
  }
  if (result->leftOut > 0) {
    env.err << "vesmer-cli: " << path << " leaves out " << result->leftOut
            << " frames of drivers other than ethernet; a text trace shows them\n";
  }
  return exitCode;
}

int RunCommand(const CliOptions& options, const CommandEntry& entry, CliEnvironment& env) {
  std::optional<module::ParsedBackup> backup;
  if (entry.name == "restore" || entry.name == "compare") {
    backup = ReadBackup(env, options.words[1]);
    if (!backup) return kExitUsage;
  }

  platform::TimerQueue timers(env.clock);
  WaitNotice waitNotice(env.err);
  module::RunState state(env.dtl, timers);
  module::HistoryLog historyLog(settings::HistoryFilePath());
  state.history = &historyLog;
  state.program = std::string("vesmer-cli ") + kProgramVersion;
  state.AttachProgressDisplay(&waitNotice);
  const settings::SettingsFile settingsFile(settings::SettingsFilePath());
  const std::vector<std::string> problems = module::StartUp(
      state, settingsFile, env.dtsaPath,
      [&options](settings::ConnectionSettings& s) { ApplyOverrides(options, s); });
  // Said before anything reaches the card; the probe lists them among its checks.
  if (entry.needsCard) {
    for (const std::string& problem : problems) env.err << "vesmer-cli: " << problem << "\n";
  }
  // The reasons of the drivers that did not open go with the listing of the drivers, and with
  // every command that cannot reach the card through its chosen driver.
  if ((!state.LinkOpen() || state.DestinationDriverFailed() || entry.name == "drivers") &&
      entry.name != "probe") {
    for (const std::string& failure : drivers::DriverOpenFailures(env.dtl)) {
      env.err << "vesmer-cli: driver " << failure << "\n";
    }
  }

  CliRun run{options, state, timers, env.out, env.err, env.interrupted, backup, &env.dtl, problems};
  run.in = env.in;
  run.dropTypedAhead = env.dropTypedAhead;
  int exitCode = kExitOk;
  const std::string contact = entry.needsCard ? module::FirstContact(state) : "";
  if (!contact.empty()) {
    exitCode = run.MakeReporter().Fail(kExitCommunicationFailure, contact);
  } else {
    exitCode = entry.run(run);
  }
  state.CloseLinkSession();
  state.AttachProgressDisplay(nullptr);
  return exitCode;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, CliEnvironment& env) {
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) return UsageError(env, parsed.error);
  const CliOptions& options = parsed.options;
  if (options.help) {
    env.out << kUsageText;
    return kExitOk;
  }
  if (options.version) {
    env.out << "vesmer-cli " << kProgramVersion << "\n";
    return kExitOk;
  }
  const CommandEntry* entry = nullptr;
  if (const std::string error = CheckLine(options, entry); !error.empty()) {
    return UsageError(env, error);
  }
  if (entry->name == "explain") return RunExplain(options.words[1], options.json, env.out, env.err);
  if (entry->name == "compare" && options.words.size() == 3) {
    return RunCompareFiles(options.words[1], options.words[2], options.json, env.out, env.err);
  }
  if (entry->name == "watch" && options.summary) {
    return RunWatchSummary(options.words[1], env.out, env.err);
  }
  const int exitCode = RunCommand(options, *entry, env);
  return options.traceFile ? WriteTrace(env, *options.traceFile, exitCode) : exitCode;
}

}  // namespace vesmer::cli
