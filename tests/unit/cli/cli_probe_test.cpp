#include <gtest/gtest.h>

#include <fstream>

#include "cli/reporter.h"
#include "cli_fixture.h"

namespace vesmer::cli {
namespace {

// The card in slot 5 of the in-process rack.
class CliProbeTest : public testing::CliFixture {
 protected:
  CliProbeTest() : CliFixture(sim::RackConfig{.cardSlot = 5}) {}

  void WriteSettings(const std::string& lines) {
    std::ofstream(folder.File("Talvo.ini")) << "[CommSettings]\n" << lines;
  }
};

TEST_F(CliProbeTest, ACardInAnotherSlotIsFoundAndTheRunFails) {
  WriteSettings("Slot=3\nUSEN7=1\nN7FILENUM=7\n");
  EXPECT_EQ(Run({"probe"}), kExitCommunicationFailure);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 6u) << out.str();
  EXPECT_EQ(lines[0], "ok    settings read from " + folder.File("Talvo.ini") +
                          " (driver 0, station 1, slot 3, integer-file frames at N7:0)");
  EXPECT_EQ(lines[1], "ok    driver 0 \"simulator\" opens");
  EXPECT_EQ(lines[2],
            "FAIL  response block in slot 3: pccc: STS F0 EXT STS 06: address does not exist");
  EXPECT_EQ(lines[3], "ok    card found in slot 5");
  EXPECT_EQ(lines[5], "ok    integer-file area N7:0 read");
}

TEST_F(CliProbeTest, TheCardAnsweringInItsSlotEndsTheRunWell) {
  WriteSettings("Slot=5\n");
  EXPECT_EQ(Run({"probe"}), kExitOk) << out.str();
  EXPECT_NE(out.str().find("ok    card answered in slot 5: Version "), std::string::npos)
      << out.str();
  EXPECT_EQ(out.str().find("FAIL"), std::string::npos) << out.str();
}

// The settings check fails with each problem of the file; a slot out of range reaches no
// card, so the search finds it and says which slot to set.
TEST_F(CliProbeTest, SettingsFileProblemsFailTheSettingsCheck) {
  const std::string path = folder.File("Talvo.ini");
  WriteSettings("Slot=259\nStation=abc\n");
  EXPECT_EQ(Run({"probe"}), kExitCommunicationFailure);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 6u) << out.str();
  EXPECT_EQ(lines[0], "FAIL  settings read from " + path +
                          " (driver 0, station 1, slot 259, module-file frames)");
  EXPECT_EQ(lines[1], "FAIL  " + path + ": Station=abc is not a number; the default 1 is used");
  EXPECT_EQ(lines[2], "FAIL  " + path + ": Slot=259 is outside 1 to 254");
  EXPECT_EQ(lines[4], "FAIL  response block in slot 259: settings: Slot=259 is outside 1 to "
                      "254; no frame is sent until it is corrected");
  EXPECT_EQ(lines[5], "ok    card found in slot 5");
  EXPECT_EQ(err.str(), "");

  WriteSettings("Slot=5\nUSEN7=abc\n");
  EXPECT_EQ(Run({"--json", "probe"}), kExitOk) << out.str();
  EXPECT_NE(out.str().find("{\"check\":\"settings\",\"ok\":false,\"text\":\"" + path +
                           ": USEN7=abc is not a number; the default 0 is used\"}"),
            std::string::npos)
      << out.str();
}

TEST_F(CliProbeTest, MissingSettingsAndASilentCardAreNamed) {
  WithCard([](sim::Card& card) { card.faults().silent = true; });
  EXPECT_EQ(Run({"--json", "probe"}), kExitCommunicationFailure);
  const std::string json = out.str();
  EXPECT_NE(json.find("\"check\":\"settings\",\"ok\":false"), std::string::npos) << json;
  EXPECT_NE(json.find("no card answered in slots 1 to 30"), std::string::npos) << json;
}

}  // namespace
}  // namespace vesmer::cli
