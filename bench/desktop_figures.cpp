#include "desktop_figures.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "child_process.h"
#include "process_usage.h"
#include "support/sim_server_process.h"
#include "wire_tap.h"

namespace vesmer::bench {
namespace {

using test_support::SimServerProcess;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kFirstContactBound{30};
constexpr double kCpuGoal = 0.003;
constexpr double kSimCpuGoal = 0.02;
constexpr double kStartUpGoal = 1.3;  // against a bare Qt window's start-up
constexpr double kPollsPerSecond = 5;
// The noise of the built-in virtual scale: the numbers change on every poll, as on a real one.
constexpr const char* kNoiseLb = "0.2";
// Below a page of the resident set there is nothing to tell from noise.
constexpr uint64_t kPageKb = 4;

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// A configuration folder whose first driver reaches `port`, with the card in its usual slot.
void WriteConfiguration(const std::string& folder, uint16_t port) {
  std::ofstream(folder + "/drivers.ini") << "[vesmer-sim]\ntype=ethernet\nhost=127.0.0.1\nport="
                                         << port << "\n";
  std::ofstream(folder + "/Talvo.ini") << "[CommSettings]\nDriverIndex=0\nSlot=3\n";
}

std::unique_ptr<ChildProcess> StartDesktop(const std::string& folder,
                                           const std::vector<std::string>& arguments,
                                           const std::string& log) {
  std::vector<std::string> argv{VESMER_APP_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return std::make_unique<ChildProcess>(
      argv, std::vector<std::string>{"QT_QPA_PLATFORM=offscreen", "VESMER_CONFIG_DIR=" + folder},
      folder, folder + "/" + log);
}

double StartUpToFirstContact(const std::string& folder, uint16_t simPort) {
  WireTap tap(simPort);
  WriteConfiguration(folder, tap.port());
  const auto start = Clock::now();
  const std::unique_ptr<ChildProcess> desktop = StartDesktop(folder, {}, "vesmer-start.log");
  while (!tap.firstReply() && Clock::now() - start < kFirstContactBound && desktop->running()) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  Require(tap.firstReply().has_value(), "the desktop tool made no first contact");
  return std::chrono::duration<double, std::milli>(*tap.firstReply() - start).count();
}

// From spawning a Qt program that only shows a window to its end, once its event loop ran.
double BareWindowStartUp(const std::string& folder) {
  const auto start = Clock::now();
  ChildProcess window({VESMER_BARE_WINDOW_PATH}, {"QT_QPA_PLATFORM=offscreen"}, folder,
                      folder + "/bare-window.log");
  while (window.running() && Clock::now() - start < kFirstContactBound) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  Require(!window.running(), "the bare Qt window did not end");
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Rep, typename Period>
void SleepUntil(Clock::time_point start, std::chrono::duration<Rep, Period> offset) {
  std::this_thread::sleep_until(start + offset);
}

}  // namespace

std::vector<Figure> MeasureDesktop(const std::string& folder, const DesktopRuns& runs) {
  SimServerProcess sim({"--noise", kNoiseLb});
  Require(sim.port() != 0, "vesmer-sim did not start");

  // Taken in turns, so that both see the same state of the machine.
  std::vector<double> startUp, bareStartUp, startUpRatio;
  for (int i = 0; i < runs.startups; ++i) {
    startUp.push_back(StartUpToFirstContact(folder, sim.port()));
    bareStartUp.push_back(BareWindowStartUp(folder));
    startUpRatio.push_back(startUp.back() / bareStartUp.back());
  }

  WireTap tap(sim.port());
  WriteConfiguration(folder, tap.port());
  const auto start = Clock::now();
  const std::unique_ptr<ChildProcess> desktop =
      StartDesktop(folder, {"--page", "LiveWeightSheet"}, "vesmer-poll.log");
  SleepUntil(start, runs.warmUp);
  Require(desktop->running(), "the desktop tool ended");

  CpuShare desktopCpu(desktop->pid());
  CpuShare simCpu(sim.pid());
  const uint64_t writesBefore = tap.pcccWrites();
  const uint64_t switchesBefore = ContextSwitches(desktop->pid());
  const auto switchesFrom = Clock::now();
  // Each share over a whole span: the kernel counts CPU time in 10 ms ticks, so a share near
  // 1 % over a few seconds is a handful of ticks and moves by a fifth with each.
  std::vector<double> desktopShares;
  for (int window = 1; window <= runs.cpuWindows; ++window) {
    SleepUntil(start, runs.warmUp + window * runs.cpuSpan);
    desktopShares.push_back(desktopCpu.Take());
  }
  const double desktopShare = *std::max_element(desktopShares.begin(), desktopShares.end());
  std::string shares;
  for (const double share : desktopShares) {
    shares += (shares.empty() ? "" : ", ") + FigureText(share * 100) + " %";
  }
  const double simShare = simCpu.Take();
  const double polls = double(tap.pcccWrites() - writesBefore) /
                       std::chrono::duration<double>(runs.cpuWindows * runs.cpuSpan).count();
  const double switches = double(ContextSwitches(desktop->pid()) - switchesBefore) /
                          std::chrono::duration<double>(Clock::now() - switchesFrom).count();

  SleepUntil(start, runs.peakAt);
  Require(desktop->running(), "the desktop tool ended");
  const ProcessMemory atPeak = MemoryOf(desktop->pid());
  SleepUntil(start, runs.peakAt + runs.growthSpan);
  Require(desktop->running(), "the desktop tool ended");
  const ProcessMemory atEnd = MemoryOf(desktop->pid());
  // The kernel's counts are per-CPU sums that settle late: the peak may read a little lower.
  const double growthKb = double(int64_t(atEnd.peakKb) - int64_t(atPeak.peakKb));

  const auto minutes = [](std::chrono::seconds s) {
    return std::to_string(std::chrono::duration<double>(s).count() / 60).substr(0, 4) + " min";
  };
  return {
      {"start-up to first contact (whole process)", Median(startUp), "ms",
       "a bare Qt window's start-up", Median(startUpRatio), "<= 1.3",
       Median(startUpRatio) <= kStartUpGoal,
       "from spawning vesmer to the first PCCC reply reaching it; the ratio is the median of "
       "runs taken in turns"},
      {"start-up of a bare Qt window (whole process)", Median(bareStartUp), "ms", "", {}, "", {},
       "from spawning a program that shows one empty window to its end once its event loop ran"},
      {"live-weight polls per second", polls, "", "", {}, "5", polls >= kPollsPerSecond * 0.9,
       "weight-record commands the desktop tool sent; the card's load moves by +/- " +
           std::string(kNoiseLb) + " lb, so the shown numbers change on every poll"},
      {"CPU share of vesmer polling at 5 Hz, highest window", desktopShare * 100, "% of a core",
       "", {}, "<= 0.3 in each", desktopShare <= kCpuGoal,
       "offscreen platform; CPU time of all its threads in each of " +
           std::to_string(runs.cpuWindows) + " windows of " +
           std::to_string(runs.cpuSpan.count()) + " s of polling, one after the other: " +
           shares},
      {"context switches per second of that poll", switches, "/s", "", {}, "", {},
       "all of vesmer's threads, voluntary and not, over those windows"},
      {"CPU share of vesmer-sim serving it", simShare * 100, "% of a core", "", {}, "<= 2",
       simShare <= kSimCpuGoal, ""},
      {"peak memory of vesmer after " + minutes(runs.peakAt) + " of polling",
       double(atPeak.peakKb) / 1024, "MiB", "", {}, "", {}, ""},
      {"memory growth over the next " + minutes(runs.growthSpan),
       growthKb, "KiB", "", {}, "none (<= 1 page)", growthKb <= double(kPageKb),
       "rise of the peak resident set; the resident set itself went from " +
           std::to_string(atPeak.residentKb) + " to " + std::to_string(atEnd.residentKb) +
           " KiB"},
  };
}

}  // namespace vesmer::bench
