#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "factory/calibration_log.h"
#include "log_test_support.h"
#include "support/kill_at_system_call.h"

namespace vesmer::factory {
namespace {

constexpr int kKills = 100;
// The kills are spread over the system calls of this many appends, each forced to the disk, so
// that they land everywhere in them: opening the table, filling the record, the header, the
// flushes.
constexpr int kAppendsSpanned = 4;

class LogKillTest : public ::testing::Test, protected testing::LogTableTest {};

// Appends numbered records, `count` of them (0: until killed), as a child does.
void Append(const std::string& path, int round, int count) {
  std::string error;
  std::unique_ptr<LogDataset> log = testing::OpenLogOrNull(path, error, platform::SystemClock());
  if (!log) ::_exit(1);
  for (int i = 0; count == 0 || i < count; ++i) {
    CalibrationEntry entry = testing::SampleEntry();
    entry.serialNumber = std::to_string(round * 100000 + i);
    if (!AppendLogRecord(*log, entry).text().empty()) ::_exit(1);
  }
}

TEST_F(LogKillTest, KillsInTheMiddleOfAppendsLeaveEveryEarlierRecordIntact) {
  const test_support::TracedEnd spanned =
      test_support::RunTraced([&] { Append(path, kKills, kAppendsSpanned); }, 0);
  ASSERT_EQ(spanned.exitCode, 0) << "the appending program failed";
  std::vector<StoredRecord> earlier = Records();
  const size_t before = earlier.size();
  for (int round = 0; round < kKills; ++round) {
    const int64_t killAt = 1 + round * spanned.systemCalls / kKills;
    ASSERT_TRUE(test_support::RunTraced([&] { Append(path, round, 0); }, killAt).killed)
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
