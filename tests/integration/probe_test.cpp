// vesmer-cli probe over the real EtherNet/IP path, with the card in another slot than the
// settings name.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/shell_output.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using Output = test_support::ShellOutput;
using test_support::SimServerProcess;
using test_support::Shell;

class ProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.greeting();
    char pattern[] = "/tmp/vesmer-probe-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::ofstream(folder / "drivers.ini") << "[vesmer-sim]\ntype=ethernet\nhost=" << server.kHost
                                          << "\nport=" << server.port() << "\n";
    std::ofstream(folder / "Talvo.ini") << "[CommSettings]\nDriverIndex=0\nSlot=3\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  Output Probe(const std::string& options = "") {
    return Shell("cd '" + folder.string() + "' && VESMER_CONFIG_DIR='" + folder.string() + "' " +
                 VESMER_CLI_PATH + " " + options + " probe 2>&1");
  }

  SimServerProcess server{{"--slot", "5"}};
  std::filesystem::path folder;
};

TEST_F(ProbeTest, NamesTheRefusedAddressAndFindsTheCardInItsSlot) {
  const Output probe = Probe();
  EXPECT_EQ(probe.exitCode, 1) << probe.text;
  for (const char* line :
       {"ok    driver 0 \"vesmer-sim\" opens\n",
        "ok    processor \"vesmer-sim virtual rack\", revision 1.0\n",
        "FAIL  response block in slot 3: pccc: STS F0 EXT STS 06: address does not exist\n",
        "ok    card found in slot 5\n"}) {
    EXPECT_NE(probe.text.find(line), std::string::npos) << line << "in\n" << probe.text;
  }
}

TEST_F(ProbeTest, ExitsZeroWhenTheCardAnswersInTheSlotGiven) {
  const Output probe = Probe("--slot 5");
  EXPECT_EQ(probe.exitCode, 0) << probe.text;
  EXPECT_NE(probe.text.find("ok    card answered in slot 5: Version "), std::string::npos)
      << probe.text;
  EXPECT_EQ(probe.text.find("FAIL"), std::string::npos) << probe.text;
}

}  // namespace
}  // namespace vesmer::integration
