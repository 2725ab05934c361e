// vesmer-cli's backup, compare, restore and report as a service engineer runs them, against
// vesmer-sim over the real EtherNet/IP path.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/clock.h"
#include "support/shell_output.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;

using Output = test_support::ShellOutput;

class CliWorkbench : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.greeting();
    ASSERT_EQ(server.Command("at-once on"), "ok");
    char pattern[] = "/tmp/vesmer-workbench-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::ofstream(File("drivers.ini")) << "[vesmer-sim]\ntype=ethernet\nhost=" << server.kHost
                                       << "\nport=" << server.port() << "\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string File(const std::string& name) const { return (folder / name).string(); }

  // vesmer-cli with `arguments`, in the folder that holds its drivers.ini.
  Output Cli(const std::string& arguments) {
    const std::string command = "cd '" + folder.string() + "' && VESMER_CONFIG_DIR='" +
                                folder.string() + "' " + VESMER_CLI_PATH + " " + arguments +
                                " 2>&1";
    return test_support::Shell(command);
  }

  // Puts `lb` on the scale and reads the weight until the card shows it without motion: the
  // card refuses a tare or a zero while the load it last converted was still moving. The
  // bound is only ever reached when the card never settles.
  void PutOnTheScale(int lb) {
    ASSERT_EQ(server.Command("weight " + std::to_string(lb)), "ok");
    const std::string settled = "\"grossWeight\":" + std::to_string(lb) + ",";
    const auto giveUp = platform::SystemClock().Now() + std::chrono::seconds(30);
    Output reading;
    do {
      reading = Cli("weight --json");
      ASSERT_EQ(reading.exitCode, 0) << reading.text;
      if (reading.text.find(settled) != std::string::npos &&
          reading.text.find("\"motion\":false") != std::string::npos) {
        return;
      }
    } while (platform::SystemClock().Now() < giveUp);
    FAIL() << "the scale never settled at " << lb << " lbs: " << reading.text;
  }

  std::string Read(const std::string& name) {
    std::ifstream in(File(name));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  SimServerProcess server;
  std::filesystem::path folder;
};

TEST_F(CliWorkbench, CompareFindsWhatATareChangedAndRestoreTakesItBack) {
  ASSERT_EQ(Cli("backup card.backup").exitCode, 0);
  Output compared = Cli("compare card.backup");
  ASSERT_EQ(compared.exitCode, 0) << compared.text;
  EXPECT_EQ(compared.text, "No differences\n");

  ASSERT_NO_FATAL_FAILURE(PutOnTheScale(100));
  const Output tare = Cli("tare");
  ASSERT_EQ(tare.exitCode, 0) << tare.text;
  compared = Cli("compare card.backup");
  EXPECT_EQ(compared.exitCode, 0);  // differences are no failure
  EXPECT_NE(compared.text.find("Tare Weight: card 100."), std::string::npos) << compared.text;
  EXPECT_NE(compared.text.find(", file 0.000 lbs"), std::string::npos) << compared.text;

  ASSERT_EQ(Cli("restore card.backup").exitCode, 0);
  EXPECT_EQ(Cli("compare card.backup").text, "No differences\n");

  ASSERT_EQ(server.Command("refuse-sessions on"), "ok");
  EXPECT_EQ(Cli("compare card.backup").exitCode, 1);
  EXPECT_EQ(Cli("compare missing.backup").exitCode, 2);
}

// Every change vesmer-cli makes is in the change history with the values before and after it,
// also when two restores run at once, and the history's chain holds.
TEST_F(CliWorkbench, HistoryHoldsATareAndRestoresWithOldAndNewValues) {
  ASSERT_EQ(Cli("backup card.backup").exitCode, 0);
  ASSERT_NO_FATAL_FAILURE(PutOnTheScale(100));
  ASSERT_EQ(Cli("tare").exitCode, 0);
  ASSERT_EQ(Cli("restore card.backup").exitCode, 0);

  Output history = Cli("history");
  ASSERT_EQ(history.exitCode, 0) << history.text;
  const size_t tare = history.text.find("  tare  card ");
  const size_t restore = history.text.find("  restore  card ");
  ASSERT_NE(tare, std::string::npos) << history.text;
  ASSERT_NE(restore, std::string::npos) << history.text;
  EXPECT_LT(tare, restore) << history.text;
  EXPECT_NE(history.text.find("Tare Weight: 0.000 lbs -> 100."), std::string::npos)
      << history.text;
  EXPECT_NE(history.text.find(" lbs -> 0.000 lbs", restore), std::string::npos) << history.text;
  // Only what the tare changed is listed under it.
  EXPECT_EQ(history.text.substr(tare, restore - tare).find("calYear"), std::string::npos)
      << history.text;
  EXPECT_EQ(history.text.find("outcome unknown"), std::string::npos) << history.text;
  EXPECT_NE(history.text.find("1 configuration change, 0 calibrations"), std::string::npos)
      << history.text;

  // Two programs restoring at once: both changes are recorded whole.
  const std::string both = "cd '" + folder.string() + "' && export VESMER_CONFIG_DIR='" +
                           folder.string() + "' && (" + VESMER_CLI_PATH + " restore card.backup & " +
                           VESMER_CLI_PATH + " restore card.backup; wait) >/dev/null 2>&1";
  ASSERT_EQ(test_support::Shell(both).exitCode, 0);
  const Output json = Cli("history --json");
  ASSERT_EQ(json.exitCode, 0) << json.text;
  size_t restores = 0;
  for (size_t at = 0; (at = json.text.find("\"kind\":\"restore\"", at)) != std::string::npos; ++at) {
    ++restores;
  }
  EXPECT_EQ(restores, 3u) << json.text;
  EXPECT_NE(json.text.find("\"configurationChanges\":3"), std::string::npos) << json.text;
  const Output verified = Cli("history --verify");
  EXPECT_EQ(verified.exitCode, 0) << verified.text;
  EXPECT_NE(verified.text.find("chain whole, 8 lines"), std::string::npos) << verified.text;
}

TEST_F(CliWorkbench, TheReportShowsALoadedScaleFailingReturnToZero) {
  Output report = Cli("report empty.html");
  ASSERT_EQ(report.exitCode, 0) << report.text;
  const std::string empty = Read("empty.html");
  EXPECT_NE(empty.find(">PASS<"), std::string::npos);
  EXPECT_EQ(empty.find(">FAIL<"), std::string::npos);
  EXPECT_NE(empty.find("driver 0 (vesmer-sim)"), std::string::npos);

  ASSERT_NO_FATAL_FAILURE(PutOnTheScale(100));
  ASSERT_EQ(Cli("report loaded.html").exitCode, 0);
  EXPECT_NE(Read("loaded.html").find(">FAIL<"), std::string::npos);

  ASSERT_EQ(server.Command("refuse-sessions on"), "ok");
  EXPECT_EQ(Cli("report silent.html").exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(File("silent.html")));
}

// The real programs: vesmer-sim's card refuses, or answers with another length, and
// vesmer-cli reports it as the failure it is, naming the command; nothing is written.
TEST_F(CliWorkbench, RefusedOrShortAnswersFailBackupAndRestore) {
  ASSERT_EQ(Cli("backup card.backup").exitCode, 0);
  struct Case {
    const char* setting;
    const char* off;
    const char* command;
    int exitCode;
    const char* cause;
  };
  const Case cases[] = {
      {"answer-result 105 -1", "answer-result 105 off", "backup refused.backup", 3,
       "vesmer-cli: cause: card: command 105 at offset 0 refused: result -1"},
      {"answer-length 105 2", "answer-length 105 off", "backup short.backup", 1,
       "vesmer-cli: cause: card: command 105 at offset 0: response length 2, needs 32"},
      {"answer-result 4 -1", "answer-result 4 off", "restore card.backup", 3,
       "vesmer-cli: cause: card: command 4 refused: result -1"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(server.Command(c.setting), "ok") << c.setting;
    const Output out = Cli(c.command);
    EXPECT_EQ(out.exitCode, c.exitCode) << c.setting << "\n" << out.text;
    EXPECT_NE(out.text.find(c.cause), std::string::npos) << out.text;
    ASSERT_EQ(server.Command(c.off), "ok");
  }
  EXPECT_FALSE(std::filesystem::exists(File("refused.backup")));
  EXPECT_FALSE(std::filesystem::exists(File("short.backup")));
}

}  // namespace
}  // namespace vesmer::integration
