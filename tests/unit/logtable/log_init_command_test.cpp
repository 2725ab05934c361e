#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/cli.h"
#include "factory/log_location.h"
#include "log_test_support.h"
#include "platform/clock.h"
#include "settings/config_location.h"
#include "simdriver/simulated_drivers.h"
#include "support/lock_holder.h"

namespace vesmer::factory {
namespace {

// vesmer-cli in-process, with a configuration folder and a log folder of its own.
class LogInitCommand : public ::testing::Test {
 protected:
  LogInitCommand() {
    ::setenv(settings::kConfigDirVariable, config.File("").c_str(), 1);
    ::setenv(kLogDirVariable, logs.File("").c_str(), 1);
  }
  ~LogInitCommand() override {
    ::unsetenv(settings::kConfigDirVariable);
    ::unsetenv(kLogDirVariable);
  }
  std::vector<unsigned char> ReadBytes() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteBytes(const std::vector<unsigned char>& bytes) const {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return cli::RunCli(args, env);
  }

  testing::TempDir config;
  testing::TempDir logs;
  const std::string path = logs.File("4410.dbf");
  platform::ManualClock clock;
  simdriver::SimulatedDrivers drivers = simdriver::SetUpDrivers({}, clock);
  std::ostringstream out;
  std::ostringstream err;
  cli::CliEnvironment env{out, err, clock, *drivers.library};
};

TEST_F(LogInitCommand, CreatesAnEmptyLogTheDialogCanOpen) {
  EXPECT_EQ(Run({"log-init"}), 0);
  EXPECT_EQ(out.str(), "created " + path + "\n");
  std::string error;
  const std::unique_ptr<LogDataset> log = testing::OpenLogOrNull(path, error, platform::SystemClock());
  ASSERT_NE(log, nullptr) << error;
  EXPECT_EQ(log->RowCount(), 0);
}

TEST_F(LogInitCommand, LeavesAnExistingTableAlone) {
  ASSERT_EQ(Run({"log-init"}), 0);
  std::string error;
  ASSERT_EQ(AppendLogRecord(*testing::OpenLogOrNull(path, error, platform::SystemClock()), testing::SampleEntry()).text(),
            "");
  const auto size = std::filesystem::file_size(path);
  EXPECT_EQ(Run({"log-init", "--json"}), 2);
  EXPECT_EQ(out.str(),
            "{\"command\":\"log-init\",\"ok\":false,\"message\":\"" + path +
                " already exists; it was left as it is\"}\n");
  EXPECT_EQ(std::filesystem::file_size(path), size);
}

// An existing table is left alone, and when the dialog could not use it the reason is said.
TEST_F(LogInitCommand, SaysWhyAnExistingTableCannotServe) {
  ASSERT_EQ(Run({"log-init"}), 0);
  std::string error;
  ASSERT_EQ(AppendLogRecord(*testing::OpenLogOrNull(path, error, platform::SystemClock()), testing::SampleEntry()).text(),
            "");
  std::vector<unsigned char> bytes = ReadBytes();
  testing::AppendUncounted(bytes, 2, ' ');
  WriteBytes(bytes);
  EXPECT_EQ(Run({"log-init"}), 2);
  EXPECT_EQ(out.str(), path + " already exists; it was left as it is: " + path +
                           " is damaged: its header counts 1 records but the file holds 3\n");
  EXPECT_EQ(ReadBytes(), bytes);
}

// Another program keeps the table locked: log-init says that it waits, then gives up on the
// clock with the reason.
TEST_F(LogInitCommand, WaitsForATableKeptLockedThenGivesUp) {
  ASSERT_EQ(Run({"log-init"}), 0);
  test_support::LockHolder other(path, LOCK_EX);
  ASSERT_TRUE(other.holding());
  const auto start = clock.Now();
  EXPECT_EQ(Run({"log-init"}), 2);
  EXPECT_EQ(out.str(), path + " already exists; it was left as it is: 4410.dbf is in use by "
                              "another program\n");
  EXPECT_EQ(err.str(), "vesmer-cli: 4410.dbf is in use by another program; waiting\n");
  EXPECT_GE(clock.Now() - start, LogFile::kLockPatience);
}

TEST_F(LogInitCommand, ReportsAMissingFolder) {
  ::setenv(kLogDirVariable, logs.File("bench").c_str(), 1);
  EXPECT_EQ(Run({"log-init"}), 2);
  EXPECT_EQ(out.str(), "Cannot create " + logs.File("bench/4410.dbf") +
                           ": No such file or directory\n");
}

}  // namespace
}  // namespace vesmer::factory
