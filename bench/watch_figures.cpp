#include "watch_figures.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "child_process.h"
#include "module/recorder.h"
#include "module/recording_files.h"
#include "platform/clock.h"
#include "process_usage.h"
#include "support/sim_server_process.h"

namespace vesmer::bench {
namespace {

using test_support::SimServerProcess;
using Clock = std::chrono::steady_clock;

constexpr double kCpuGoal = 0.003;
constexpr double kCapMb = 100;  // the watch's cap unless --max-mb says
constexpr const char* kNoiseLb = "0.2";

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

uint64_t FolderBytes(const std::string& folder) {
  uint64_t bytes = 0;
  for (const module::RecordingFile& file : module::ListRecordingFiles(folder)) bytes += file.size;
  return bytes;
}

// Microseconds per event line the recorder writes, each put on the disk or not.
double EventLineUs(const std::string& folder, int lines, bool synced) {
  std::filesystem::remove_all(folder);
  module::Recorder recorder(platform::SystemClock(), nullptr);
  module::RecorderSettings settings;
  settings.folder = folder;
  if (!synced) settings.syncFile = [](int) { return 0; };
  Require(recorder.Start(settings).ok(), "the recorder did not start in " + folder);
  const auto start = Clock::now();
  for (int i = 0; i < lines; ++i) recorder.Failure("link: no completion from the driver");
  const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  recorder.Stop("done");
  return us / lines;
}

}  // namespace

std::vector<Figure> MeasureWatch(const std::string& folder, const WatchRuns& runs) {
  SimServerProcess sim({"--noise", kNoiseLb});
  Require(sim.port() != 0, "vesmer-sim did not start");
  const std::string config = folder + "/watch-config";
  const std::string recording = folder + "/watch-recording";
  std::filesystem::create_directories(config);
  std::ofstream(config + "/drivers.ini")
      << "[vesmer-sim]\ntype=ethernet\nhost=127.0.0.1\nport=" << sim.port() << "\n";

  const auto start = Clock::now();
  ChildProcess watch({VESMER_CLI_PATH, "watch", recording}, {"VESMER_CONFIG_DIR=" + config},
                     folder, folder + "/watch.log");
  std::this_thread::sleep_until(start + runs.warmUp);
  Require(watch.running(), "vesmer-cli watch ended");
  CpuShare cpu(watch.pid());
  const uint64_t bytesBefore = FolderBytes(recording);
  std::this_thread::sleep_until(start + runs.warmUp + runs.cpuSpan);
  const double share = cpu.Take();
  const double hours = std::chrono::duration<double, std::ratio<3600>>(runs.cpuSpan).count();
  const double mbPerHour = double(FolderBytes(recording) - bytesBefore) / 1e6 / hours;
  Require(watch.running(), "vesmer-cli watch ended");
  watch.Stop();

  const double syncedUs = EventLineUs(folder + "/synced", runs.syncedLines, true);
  const double unsyncedUs = EventLineUs(folder + "/unsynced", runs.syncedLines, false);
  return {
      {"CPU share of vesmer-cli watch recording at 5 Hz", share * 100, "% of a core", "", {},
       "<= 0.3", share <= kCpuGoal,
       "CPU time of all its threads over " + std::to_string(runs.cpuSpan.count()) +
           " s of recording vesmer-sim"},
      {"disk written per hour of recording", mbPerHour, "MB", "", {},
       "<= the cap (100 MB unless --max-mb)", mbPerHour <= kCapMb,
       "weight rows and events of a recording without failures; the oldest files go at the cap, "
       "so the folder never holds more"},
      {"event line put on the disk", syncedUs, "us", "", {}, "", {},
       "each event (failure, recovery, relay change) is synced before the recorder goes on, the "
       "weight rows once a minute; unsynced, a line takes " + FigureText(unsyncedUs) + " us"},
  };
}

}  // namespace vesmer::bench
