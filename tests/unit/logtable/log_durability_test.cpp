#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "factory/calibration_log.h"
#include "log_test_support.h"

namespace vesmer::factory {
namespace {

// Runs `body` in a child process and returns its wait status.
template <typename Body>
int InChild(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

class LogDurabilityTest : public ::testing::Test, protected testing::LogTableTest {};

TEST_F(LogDurabilityTest, RecordSurvivesAProcessKilledRightAfterItsPost) {
  const int status = InChild([this] {
    std::string error;
    std::unique_ptr<LogDataset> log = testing::OpenLogOrNull(path, error, platform::SystemClock());
    if (!log || !AppendLogRecord(*log, testing::SampleEntry()).text().empty()) ::_exit(1);
    ::raise(SIGKILL);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "child failed before its post";
  const std::vector<StoredRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields[0], "44100123");
  EXPECT_EQ(records[0].fields[10], "F");
}

TEST_F(LogDurabilityTest, TwoProgramsAppendingAtOnceBothKeepTheirRecords) {
  constexpr int kEach = 40;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int writer = 1; writer <= 2; ++writer) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(start[1]);
      char go = 0;
      if (::read(start[0], &go, 1) != 0) ::_exit(2);  // both start when the pipe closes
      std::string error;
      std::unique_ptr<LogDataset> log = testing::OpenLogOrNull(path, error, platform::SystemClock());
      if (!log) ::_exit(1);
      for (int i = 0; i < kEach; ++i) {
        CalibrationEntry entry = testing::SampleEntry();
        entry.serialNumber = std::to_string(writer * 1000 + i);
        if (!AppendLogRecord(*log, entry).text().empty()) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> serials;
  for (const StoredRecord& record : Records()) serials.insert(record.fields[0]);
  EXPECT_EQ(Records().size(), 2u * kEach);
  EXPECT_EQ(serials.size(), 2u * kEach);
  for (int writer = 1; writer <= 2; ++writer) {
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(serials.count(std::to_string(writer * 1000 + i)), 1u);
  }
}

}  // namespace
}  // namespace vesmer::factory
