#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "factory/calibration_log.h"
#include "log_test_support.h"

namespace vesmer::factory {
namespace {

constexpr int kKills = 100;
// Long enough for several appends, each forced to the disk, so that kills land everywhere in
// them: opening the table, filling the record, the header, the flushes. A slow machine (a
// sanitizer build, a loaded disk) gets longer runs in proportion to what one append costs it.
constexpr int kLongestRunMicroseconds = 30000;
constexpr int kAppendsInTheLongestRun = 4;

class LogKillTest : public ::testing::Test, protected testing::LogTableTest {};

// A child that appends numbered records until it is killed.
pid_t StartAppending(const std::string& path, int round) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  std::string error;
  std::unique_ptr<LogDataset> log = OpenLog(path, error);
  if (!log) ::_exit(1);
  for (int i = 0;; ++i) {
    CalibrationEntry entry = testing::SampleEntry();
    entry.serialNumber = std::to_string(round * 100000 + i);
    if (!AppendLogRecord(*log, entry).empty()) ::_exit(1);
  }
}

// Opens the table and appends one record, as a child's first append does; its duration.
std::chrono::microseconds TimeOneAppend(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  std::unique_ptr<LogDataset> log = OpenLog(path, error);
  EXPECT_TRUE(log) << error;
  // Braced: the macro is an if-else of its own.
  if (log) {
    EXPECT_EQ(AppendLogRecord(*log, testing::SampleEntry()), "");
  }
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

TEST_F(LogKillTest, KillsInTheMiddleOfAppendsLeaveEveryEarlierRecordIntact) {
  const auto oneAppend = TimeOneAppend(path);
  const int longest = std::max<int>(kLongestRunMicroseconds,
                                    kAppendsInTheLongestRun * static_cast<int>(oneAppend.count()));
  std::mt19937 random(4410);
  std::uniform_int_distribution<int> pause(0, longest);
  std::vector<StoredRecord> earlier = Records();
  const size_t before = earlier.size();
  for (int round = 0; round < kKills; ++round) {
    const pid_t pid = StartAppending(path, round);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the appending program failed";

    const std::vector<StoredRecord> now = Records();
    ASSERT_GE(now.size(), earlier.size()) << "round " << round;
    for (size_t i = 0; i < earlier.size(); ++i) {
      ASSERT_EQ(now[i].fields, earlier[i].fields) << "round " << round << ", record " << i + 1;
      ASSERT_FALSE(now[i].deleted);
    }
    earlier = now;
  }
  ASSERT_GT(earlier.size(), before) << "no append finished before its kill";

  if (!testing::HaveDbfread()) GTEST_SKIP() << "python3 with dbfread not found";
  // The other reader finds the header line, every record and the count of deleted ones.
  std::istringstream listing(testing::DbfreadListing(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(listing, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), earlier.size() + 2) << lines.back();
  EXPECT_EQ(lines.back(), "deleted 0");
  for (size_t i = 0; i < earlier.size(); ++i) {
    EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find('|')), earlier[i].fields[0] + ".0")
        << "record " << i + 1;
  }
}

}  // namespace
}  // namespace vesmer::factory
