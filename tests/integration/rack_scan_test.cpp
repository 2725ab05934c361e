// vesmer-cli rack against vesmer-sim serving a rack with two cards, over the real EtherNet/IP
// path.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/shell_output.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;

class RackScan : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.greeting();
    char pattern[] = "/tmp/vesmer-rack-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::ofstream(folder / "drivers.ini") << "[vesmer-sim]\ntype=ethernet\nhost=" << server.kHost
                                          << "\nport=" << server.port() << "\n";
    // The settings point at slot 9, where there is no card: the scan does not need one there.
    std::ofstream(folder / "Talvo.ini") << "[CommSettings]\nSlot=9\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  test_support::ShellOutput Cli(const std::string& arguments) {
    return test_support::Shell("cd '" + folder.string() + "' && VESMER_CONFIG_DIR='" +
                               folder.string() + "' " + VESMER_CLI_PATH + " " + arguments +
                               " 2>&1");
  }

  SimServerProcess server{{"--card", "3", "--weight", "120", "--card", "5", "--weight", "40"}};
  std::filesystem::path folder;
};

TEST_F(RackScan, ListsEachCardOfTheRack) {
  // The cards' converters settle on their loads first; the bound is only ever reached when
  // they never do.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  test_support::ShellOutput text;
  do {
    text = Cli("rack");
  } while (text.text.find("120.000 lbs") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp);
  ASSERT_EQ(text.exitCode, 0) << text.text;
  EXPECT_EQ(text.text,
            "slot  3   Version 2.4   serial 44100123   gross    120.000 lbs\n"
            "slot  5   Version 2.4   serial 44100125   gross     40.000 lbs\n");

  const test_support::ShellOutput json = Cli("--json rack");
  ASSERT_EQ(json.exitCode, 0) << json.text;
  EXPECT_NE(json.text.find("{\"slot\":3,\"version\":\"Version 2.4\",\"versionWord\":516,"
                           "\"serialNumber\":44100123,\"grossWeight\":1"),
            std::string::npos)
      << json.text;
  EXPECT_NE(json.text.find("{\"slot\":5,"), std::string::npos) << json.text;

  // A card that falls silent is no longer listed; the processor that does not answer at all
  // fails the scan with its cause.
  ASSERT_EQ(server.Command("card 5 silent on"), "ok");
  EXPECT_EQ(Cli("rack").text,
            "slot  3   Version 2.4   serial 44100123   gross    120.000 lbs\n");
  ASSERT_EQ(server.Command("refuse-sessions on"), "ok");
  const test_support::ShellOutput refused = Cli("rack");
  EXPECT_EQ(refused.exitCode, 1) << refused.text;
  EXPECT_NE(refused.text.find("Communication Failure!"), std::string::npos) << refused.text;
}

}  // namespace
}  // namespace vesmer::integration
