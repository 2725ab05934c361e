#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "factory/log_location.h"
#include "log_test_support.h"
#include "platform/clock.h"
#include "settings/config_location.h"
#include "simdriver/simulated_drivers.h"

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
  const std::unique_ptr<LogDataset> log = OpenLog(path, error);
  ASSERT_NE(log, nullptr) << error;
  EXPECT_EQ(log->RowCount(), 0);
}

TEST_F(LogInitCommand, LeavesAnExistingTableAlone) {
  ASSERT_EQ(Run({"log-init"}), 0);
  std::string error;
  ASSERT_EQ(AppendLogRecord(*OpenLog(path, error), testing::SampleEntry()), "");
  const auto size = std::filesystem::file_size(path);
  EXPECT_EQ(Run({"log-init", "--json"}), 2);
  EXPECT_EQ(out.str(),
            "{\"command\":\"log-init\",\"ok\":false,\"message\":\"" + path +
                " already exists; it was left as it is\"}\n");
  EXPECT_EQ(std::filesystem::file_size(path), size);
}

TEST_F(LogInitCommand, ReportsAMissingFolder) {
  ::setenv(kLogDirVariable, logs.File("bench").c_str(), 1);
  EXPECT_EQ(Run({"log-init"}), 2);
  EXPECT_EQ(out.str(), "Cannot create " + logs.File("bench/4410.dbf") +
                           ": No such file or directory\n");
}

}  // namespace
}  // namespace vesmer::factory
