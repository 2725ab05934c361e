// vesmer-cli watch recording vesmer-sim over the real EtherNet/IP path while faults come and
// go, ended as a service or an operator ends it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "platform/clock.h"
#include "support/shell_output.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;
namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so a poll may ask for one before the watch has
// made it.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The search resumes one character after the last match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The line of `summary` that begins with `label`.
std::string SummaryLine(const std::string& summary, const std::string& label) {
  // The newline before the label keeps "Polls" from matching inside "Failed polls"; it also means
  // the very first line of a summary is not found. A last line without a newline is returned up to
  // the end of the text.
  const size_t at = summary.find("\n" + label);
  if (at == std::string::npos) return "";
  return summary.substr(at + 1, summary.find('\n', at + 1) - at - 1);
}

// Runs the watch as a child process against a simulator of its own, in a fresh folder for each
// test. The tests learn what the watch does from the files it writes and from its exit code.
class CliWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.greeting();
    ASSERT_EQ(server.Command("at-once on"), "ok");
    char pattern[] = "/tmp/vesmer-watch-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::ofstream(folder / "drivers.ini") << "[vesmer-sim]\ntype=ethernet\nhost=" << server.kHost
                                          << "\nport=" << server.port() << "\n";
  }
  void TearDown() override {
    // A test that stopped early may leave its watch running; it is killed and reaped before its
    // folder goes. The check matters because kill with -1 would signal every process this user may
    // signal.
    if (watch > 0) {
      kill(watch, SIGKILL);
      waitpid(watch, nullptr, 0);
    }
    fs::remove_all(folder);
  }

  // vesmer-cli watch rec `extra`, in the background, its output in watch.out and watch.err.
  void StartWatch(const char* extra = nullptr) {
    watch = fork();
    ASSERT_GE(watch, 0);
    // The child leaves through exec or _exit, never by returning, so it does not run the rest of
    // the test or the parent's exit handlers. A 127 from WaitForWatch means the program was not
    // started.
    if (watch == 0) {
      // The relative names below, rec among them, resolve in the test's folder.
      if (chdir(folder.c_str()) != 0) _exit(127);
      setenv("VESMER_CONFIG_DIR", folder.c_str(), 1);
      // Truncating means that after a second StartWatch in one test these files hold the second
      // run's output alone.
      dup2(open("watch.out", O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      dup2(open("watch.err", O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      if (extra) {
        // The extra text is passed as a single argument, so an option and its value must be joined
        // by an equals sign.
        execl(VESMER_CLI_PATH, "vesmer-cli", "watch", "rec", extra, nullptr);
      } else {
        execl(VESMER_CLI_PATH, "vesmer-cli", "watch", "rec", nullptr);
      }
      _exit(127);
    }
  }

  // The exit code of the watch once it has ended.
  int WaitForWatch() {
    int status = 0;
    waitpid(watch, &status, 0);
    // The process is reaped and its number may be reused, so TearDown must not signal it.
    watch = -1;
    // A watch ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Joins the contents of the files in rec whose names end in the suffix, in no set order, so
  // counts add up over several runs. While rec does not exist, the error code makes the loop empty
  // and the result is "".
  std::string Files(const std::string& suffix) const {
    std::string text;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder / "rec", error)) {
      if (entry.path().string().ends_with(suffix)) text += ReadAll(entry.path());
    }
    return text;
  }

  // Waits until the recording shows what `seen` looks for; the bound is only reached when it
  // never comes.
  void WaitUntil(const std::function<bool()>& seen, const std::string& what) {
    // The condition is tried again every 20 ms for up to 60 seconds; a failure prints the watch's
    // errors and the recorded lines.
    const auto giveUp = platform::SystemClock().Now() + std::chrono::seconds(60);
    while (!seen()) {
      ASSERT_LT(platform::SystemClock().Now(), giveUp)
          << "never saw " << what << "\n" << ReadAll(folder / "watch.err") << Files(".csv");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  // The commas on both sides make the event match as a whole field.
  bool EventsShow(const std::string& event, size_t times = 1) const {
    return Count(Files(".events.csv"), "," + event + ",") >= times;
  }

  SimServerProcess server;
  fs::path folder;
  pid_t watch = -1;
};

// Unlike Files, this throws when the folder is missing, so it is called after events have shown
// that the recording exists.
size_t Captures(const fs::path& folder) {
  size_t n = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    n += entry.path().string().ends_with(".failure.pcapng");
  }
  return n;
}

TEST_F(CliWatch, EachInjectedOutageIsCountedWithItsCapture) {
  StartWatch();
  WaitUntil([&] { return Count(Files(".weight.csv"), "\n") >= 4; }, "readings");
  // A card that stops answering, then a processor that drops its clients and takes no new
  // session for a while.
  const struct {
    // Up to two commands start an outage, null standing for no second one. New sessions are
    // refused before the clients are dropped, or the watch could reconnect in between.
    const char* on[2];
    const char* off;
  } outages[] = {{{"silent on", nullptr}, "silent off"},
                 {{"refuse-sessions on", "drop"}, "refuse-sessions off"}};
  // The files keep growing through both outages, so the waits compare with a running total: the
  // second round needs two recoveries and two captures.
  size_t seen = 0;
  for (const auto& outage : outages) {
    SCOPED_TRACE(outage.off);
    ++seen;
    for (const char* command : outage.on) {
      if (command) {
        ASSERT_EQ(server.Command(command), "ok");
      }
    }
    WaitUntil([&] { return Count(Files(".events.csv"), ",failure,") >= seen; }, "a failed poll");
    ASSERT_EQ(server.Command(outage.off), "ok");
    // Waiting for the recovery before the next fault keeps the two outages apart in the count.
    WaitUntil([&] { return EventsShow("recovery", seen); }, "the recovery");
    // The capture is written once the seconds after the failure have passed.
    WaitUntil([&] { return Captures(folder / "rec") >= seen; }, "the failure's capture");
  }
  // SIGTERM lets the watch finish in order: it exits with 0, prints its summary and records the
  // stop as interrupted.
  ASSERT_EQ(kill(watch, SIGTERM), 0);
  ASSERT_EQ(WaitForWatch(), 0) << ReadAll(folder / "watch.err");

  const std::string summary = ReadAll(folder / "watch.out");
  // How many polls fail in an outage depends on timing, so the expected number is taken from the
  // recorded events once the watch has ended.
  const size_t failed = Count(Files(".events.csv"), ",failure,");
  EXPECT_EQ(SummaryLine(summary, "Outages"), "Outages               2") << summary;
  EXPECT_EQ(SummaryLine(summary, "Failed polls"), "Failed polls          " + std::to_string(failed))
      << summary;
  EXPECT_NE(summary.find("card:"), std::string::npos) << summary;
  EXPECT_NE(SummaryLine(summary, "Longest outage"), "") << summary;
  EXPECT_EQ(SummaryLine(summary, "Failure captures"), "Failure captures      2") << summary;
  EXPECT_NE(Files(".events.csv").find(",stop,\"interrupted\""), std::string::npos);

  for (const auto& entry : fs::directory_iterator(folder / "rec")) {
    if (!entry.path().string().ends_with(".pcapng")) continue;
    // The display filter prints just the packets tshark recognises as EtherNet/IP, so finding ENIP
    // shows that the capture holds such traffic.
    const test_support::ShellOutput opened =
        test_support::Shell(std::string(VESMER_TSHARK_PATH) + " -r '" + entry.path().string() +
                            "' -Y enip 2>&1");
    EXPECT_EQ(opened.exitCode, 0) << opened.text;
    EXPECT_NE(opened.text.find("ENIP"), std::string::npos) << opened.text;
  }

  // The folder alone tells the same.
  const test_support::ShellOutput read = test_support::Shell(
      std::string(VESMER_CLI_PATH) + " watch --summary '" + (folder / "rec").string() + "' 2>&1");
  EXPECT_EQ(read.exitCode, 0) << read.text;
  for (const char* label : {"Time watched", "Polls", "Failed polls", "Outages", "Longest outage",
                            "Gross mean", "Relay 1 changes"}) {
    EXPECT_EQ(SummaryLine(read.text, label), SummaryLine(summary, label)) << label;
  }
}

TEST_F(CliWatch, EndsByItselfAfterItsHours) {
  StartWatch("--hours=0.0003");  // about a second
  ASSERT_EQ(WaitForWatch(), 0) << ReadAll(folder / "watch.err");
  EXPECT_NE(Files(".events.csv").find(",stop,\"time up\""), std::string::npos);
  EXPECT_EQ(SummaryLine(ReadAll(folder / "watch.out"), "Outages"), "Outages               0");
}

// Killed outright, the watch leaves whole lines: the folder still reads, and the next watch
// writes files of its own beside them.
TEST_F(CliWatch, AKilledWatchLeavesARecordingThatReads) {
  StartWatch();
  WaitUntil([&] { return Count(Files(".weight.csv"), "\n") >= 4; }, "readings");
  ASSERT_EQ(kill(watch, SIGKILL), 0);
  // SIGKILL cannot be caught, so the watch gets no chance to write a stop event.
  EXPECT_EQ(WaitForWatch(), -1);
  const std::string summary =
      test_support::Shell(std::string(VESMER_CLI_PATH) + " watch --summary '" +
                          (folder / "rec").string() + "' 2>&1")
          .text;
  EXPECT_EQ(summary.find("Note:"), std::string::npos) << summary;
  EXPECT_EQ(SummaryLine(summary, "Failed polls"), "Failed polls          0") << summary;

  // 0.0001 hours is 0.36 seconds, so this watch soon ends by itself.
  StartWatch("--hours=0.0001");
  ASSERT_EQ(WaitForWatch(), 0) << ReadAll(folder / "watch.err");
  // Both runs recorded a start, but just the second lived to record its stop. Two starts also show
  // that the first run's file was not overwritten.
  EXPECT_EQ(Count(Files(".events.csv"), ",start,"), 2u);
  EXPECT_EQ(Count(Files(".events.csv"), ",stop,"), 1u);
}

TEST_F(CliWatch, ARecordingThatCannotBeginIsAFileError) {
  // A plain file already holding the name rec keeps the watch from making its folder.
  std::ofstream(folder / "rec") << "a file, not a folder";
  StartWatch();
  EXPECT_EQ(WaitForWatch(), 2);
  EXPECT_NE(ReadAll(folder / "watch.err").find("vesmer-cli: cannot make the folder rec"),
            std::string::npos)
      << ReadAll(folder / "watch.err");
  const test_support::ShellOutput missing =
      test_support::Shell(std::string(VESMER_CLI_PATH) + " watch --summary /nonexistent/rec 2>&1");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.text, "vesmer-cli: no recording folder /nonexistent/rec\n");
}

}  // namespace
}  // namespace vesmer::integration
