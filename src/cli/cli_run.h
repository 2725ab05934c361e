#pragma once

#include <chrono>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/reporter.h"
#include "dtl/library.h"
#include "module/parameter_backup.h"
#include "module/run_state.h"
#include "platform/timer_queue.h"

namespace vesmer::cli {

// How often the commands that follow the card (weight --watch, watch, a weight test) poll it.
inline constexpr std::chrono::milliseconds kPollInterval{200};

// What a command works with: the options, the run state after start-up and first contact,
// the timers of this run and the output.
// The exit code of a command whose transfer failed with `status`: the card refused, or the
// communication failed (a wrong answer length among it: no valid answer came).
inline int FailureExit(const module::CardStatus& status) {
  return module::IsRefusal(status) ? kExitRefused : kExitCommunicationFailure;
}

struct CliRun {
  const CliOptions& options;
  module::RunState& state;
  platform::TimerQueue& timers;
  std::ostream& out;
  // Where the cause of a communication failure goes, and any failure when the output is data
  // (the CSV of the watch).
  std::ostream& err;
  // Tells --watch to stop.
  const std::function<bool()>& interrupted;
  // The image of the backup to restore or compare, read before the card was contacted.
  std::optional<module::ParsedBackup> backup;
  // The library itself, for what only it knows: why a driver failed, the trace, the drivers.
  dtl::Library* library = nullptr;
  // What start-up found wrong in the settings and station-address files.
  std::vector<std::string> startupProblems;
  // The operator's answers to a test's prompts.
  std::istream* in = nullptr;
  std::function<void()> dropTypedAhead = [] {};

  const std::string& Command() const { return options.words.front(); }
  // The FILE argument of backup, compare, restore and report.
  const std::string& File() const { return options.words.at(1); }
  Reporter MakeReporter() const {
    return Reporter(out, options.json, Command(), err,
                    [&card = state.card] { return card.lastStatus(); });
  }
};

}  // namespace vesmer::cli
