/*
 * Records the card's weight readings to a folder until the recorder stops, an interruption comes
 * or the time is up, then prints a summary. A repeating timer reads the card and hands the outcome
 * to the recorder, while the main loop dispatches timers and calls Tick in between. Notices and
 * errors go to `err`, the summary to `out`. A second entry point prints the summary of an existing
 * folder without reading the card.
 */
#include <chrono>
#include <cstdint>
#include <ostream>

#include "cli/commands.h"
#include "module/block_transfers.h"
#include "module/messages.h"
#include "module/recorder.h"
#include "module/recording_files.h"
#include "module/recording_summary.h"

namespace vesmer::cli {
namespace {

// The longest the watch waits before it looks for an interruption or the end again.
constexpr std::chrono::milliseconds kLongestWait{50};
constexpr uint64_t kBytesPerMb = 1'000'000;

void PrintSummary(std::ostream& out, const std::string& folder,
                  const module::RecordingSummary& summary) {
  out << "Recording             " << folder << "\n" << module::SummaryText(summary);
}

}  // namespace

int RunWatch(CliRun& run) {
  // An option of 2 becomes 7200 s in clock ticks. The 0 for a missing option has no effect, since
  // timeUp tests the option first.
  const platform::Clock::Duration hours = std::chrono::duration_cast<platform::Clock::Duration>(
      std::chrono::duration<double, std::ratio<3600>>(run.options.hours.value_or(0)));
  module::Recorder recorder(run.timers.clock(), run.library ? &run.library->trace() : nullptr);
  module::RecorderSettings settings;
  settings.folder = run.File();
  // Widened before the multiplication: a cap of 5000 MB is 5,000,000,000 bytes, more than 32 bits
  // hold.
  if (run.options.maxMb) settings.maxBytes = static_cast<uint64_t>(*run.options.maxMb) * kBytesPerMb;
  if (const platform::Status started = recorder.Start(settings); !started.ok()) {
    run.err << "vesmer-cli: " << started.text() << "\n";
    return kExitUsage;
  }
  for (const std::string& notice : recorder.notices()) run.err << "vesmer-cli: " << notice << "\n";
  run.err << "vesmer-cli: recording to " << settings.folder << " (cap "
          << module::SizeText(settings.maxBytes) << ")\n"
          << std::flush;

  module::RunState& state = run.state;
  bool polling = false;  // a tick that comes while a reading waits must not start another
  const auto poll = run.timers.Add(kPollInterval, true, [&] {
    if (polling || !recorder.recording()) return;
    polling = true;
    if (const module::CardStatus read = module::ReadWeightRecord(state); read.ok()) {
      recorder.Poll(state.weight);
    } else {
      // The recorder is given words for the failure, so an empty status text gives way to the
      // general message.
      const std::string cause = state.card.lastStatus().Text();
      recorder.Failure(cause.empty() ? module::kCommunicationFailure : cause);
    }
    polling = false;
  });
  const auto timeUp = [&] { return run.options.hours && recorder.elapsed() >= hours; };
  while (recorder.recording() && !run.interrupted() && !timeUp()) {
    run.timers.WaitAndDispatchOnePendingTimer(kLongestWait);
    recorder.Tick();
  }
  // The callback refers to locals of this function, so it must not run once they are gone.
  run.timers.SetEnabled(poll, false);
  // Taken before the call to Stop, to tell a recording that ended by itself from one that is ended
  // here.
  const bool stoppedItself = !recorder.recording();
  recorder.Stop(timeUp() ? "time up" : "interrupted");

  PrintSummary(run.out, settings.folder, recorder.Summary());
  run.out << "Size                  " << module::SizeText(recorder.folderBytes()) << "\n"
          << "Failure captures      " << recorder.captures() << "\n";
  if (stoppedItself) {
    run.err << "vesmer-cli: recording stopped: " << recorder.failure().text() << "\n";
    return kExitUsage;
  }
  return kExitOk;
}

int RunWatchSummary(const std::string& folder, std::ostream& out, std::ostream& err) {
  const platform::Result<module::RecordingSummary> read = module::SummarizeFolder(folder);
  if (!read.ok()) {
    err << "vesmer-cli: " << read.status().text() << "\n";
    return kExitUsage;
  }
  PrintSummary(out, folder, read.value());
  return kExitOk;
}

}  // namespace vesmer::cli
