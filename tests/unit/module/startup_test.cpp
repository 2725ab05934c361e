#include "module/startup.h"

#include <gtest/gtest.h>

#include "../settings/temp_folder.h"
#include "rack_fixture.h"
#include "sim/card.h"

namespace vesmer::module {
namespace {

using settings::testing::TempFolder;
using settings::testing::WriteText;

class StartUpTest : public testing::RackFixture {
 protected:
  StartUpTest() { WithCard([](sim::Card& card) { card.SetAnswerDelay(0); }); }

  void Start(const SettingsAdjustment& adjust = {}) {
    const settings::SettingsFile file(folder.File("Talvo.ini"));
    StartUp(state, file, folder.File("dtsa.txt"), adjust);
  }

  TempFolder folder;
};

TEST_F(StartUpTest, BuildsTheRecordHeadFromSettingsOverTheStationFile) {
  WriteText(folder.File("Talvo.ini"), "[CommSettings]\nStation=17\nDriverIndex=0\nSlot=3\n");
  std::string dtsa = "5\n";
  for (int i = 0; i < 60; ++i) dtsa += std::to_string(i + 1) + "\n";
  WriteText(folder.File("dtsa.txt"), dtsa);
  state.parametersRead = true;
  state.weightUnitFactor = kKilogramFactor;

  Start();
  EXPECT_FALSE(state.parametersRead);
  EXPECT_EQ(state.weightUnitFactor, kPoundFactor);
  EXPECT_EQ(state.settings().Station, 17);
  const auto& record = state.destination();
  EXPECT_EQ(record.Type(), 100);
  EXPECT_EQ(record.DriverIndex(), 0);
  EXPECT_EQ(record.StationByte(), 17);
  EXPECT_EQ(record.bytes[9], 6);  // from the file: body line 6
  EXPECT_EQ(record.bytes[63], 60);
  EXPECT_EQ(FirstContact(state), "");
}

TEST_F(StartUpTest, StationFileAloneWhenItIsToBeUsed) {
  WriteText(folder.File("Talvo.ini"), "[CommSettings]\nDTSAFILEUSE=1\nStation=9\n");
  WriteText(folder.File("dtsa.txt"), "100\n0\n0\n0\n0\n2\n");
  Start();
  EXPECT_EQ(state.destination().StationByte(), 2);
  EXPECT_EQ(FirstContact(state), "");
}

TEST_F(StartUpTest, AdjustmentComesBeforeTheRecordIsBuilt) {
  Start([](settings::ConnectionSettings& s) {
    s.DriverIndex = 4;
    s.Slot = 7;
  });
  EXPECT_EQ(state.settings().Slot, 7);
  EXPECT_EQ(state.destination().DriverIndex(), 4);
}

TEST_F(StartUpTest, FirstContactReportsWhatWentWrong) {
  // Driver 3 does not exist: the library refuses every message.
  Start([](settings::ConnectionSettings& s) { s.DriverIndex = 3; });
  EXPECT_EQ(FirstContact(state), "Communication Failure!");

  state.CloseLinkSession();
  dtl.failStart = true;
  Start();
  EXPECT_FALSE(state.LinkOpen());
  EXPECT_EQ(FirstContact(state), "Could not open RSLINX driver!");
}

TEST_F(StartUpTest, UnansweredReadIsACommunicationFailure) {
  drivers.simulator->SetFaults({.neverComplete = true});
  Start();
  EXPECT_EQ(FirstContact(state), "Communication Failure!");
}

// A setting out of Comm Setup's range is said and keeps every frame from going out; a value
// that is no number gives the default, is said, and the card is reached.
TEST_F(StartUpTest, SettingsFileProblemsAreSaidAndAnOutOfRangeValueSendsNothing) {
  const struct {
    std::string settings;
    std::string problem;  // after the path and ": "
    std::string cause;    // of the first contact; empty: the card answered
  } cases[] = {
      {"Slot=259\n", "Slot=259 is outside 1 to 254",
       "settings: Slot=259 is outside 1 to 254; no frame is sent until it is corrected"},
      {"USEN7=1\nN7FILENUM=300\n", "N7FILENUM=300 is outside 7 to 255 except 8",
       "settings: N7FILENUM=300 is outside 7 to 255 except 8; no frame is sent until it is "
       "corrected"},
      {"USEN7=1\nN7OFFSET=70000\n", "N7OFFSET=70000 is outside 0 to 234",
       "settings: N7OFFSET=70000 is outside 0 to 234; no frame is sent until it is corrected"},
      {"Station=300\n", "Station=300 is outside 0 to 77",
       "settings: Station=300 is outside 0 to 77; no frame is sent until it is corrected and "
       "saved"},
      {"Slot=abc\n", "Slot=abc is not a number; the default 3 is used", ""},
  };
  for (const auto& c : cases) {
    WriteText(folder.File("Talvo.ini"), "[CommSettings]\n" + c.settings);
    const settings::SettingsFile file(folder.File("Talvo.ini"));
    EXPECT_EQ(StartUp(state, file, folder.File("dtsa.txt")),
              std::vector<std::string>{folder.File("Talvo.ini") + ": " + c.problem})
        << c.settings;
    const uint64_t sentBefore = state.MessagesSent();
    EXPECT_EQ(FirstContact(state), c.cause.empty() ? "" : "Communication Failure!") << c.settings;
    EXPECT_EQ(state.card.lastStatus().Text(), c.cause) << c.settings;
    EXPECT_EQ(state.MessagesSent() == sentBefore, !c.cause.empty()) << c.settings;
    state.CloseLinkSession();
  }
}

TEST_F(StartUpTest, StationFileProblemsAreSaidOnlyWhenTheAddressComesFromIt) {
  WriteText(folder.File("dtsa.txt"), "100\n0\n0\n0\n0\n261\n");
  const std::string refused = folder.File("dtsa.txt") +
                              " line 6 (byte 8): 261 is not a byte, -128 to 255; the file is not "
                              "used";
  WriteText(folder.File("Talvo.ini"), "[CommSettings]\nDTSAFILEUSE=1\n");
  const settings::SettingsFile file(folder.File("Talvo.ini"));
  EXPECT_EQ(StartUp(state, file, folder.File("dtsa.txt")), std::vector<std::string>{refused});
  // Nothing of the file was taken: the record stays empty and the library refuses it.
  EXPECT_EQ(state.destination().Type(), 0);
  EXPECT_EQ(FirstContact(state), "Communication Failure!");
  state.CloseLinkSession();

  WriteText(folder.File("Talvo.ini"), "[CommSettings]\nDTSAFILEUSE=0\n");
  EXPECT_EQ(StartUp(state, file, folder.File("dtsa.txt")), std::vector<std::string>{});
  EXPECT_EQ(FirstContact(state), "");
}

}  // namespace
}  // namespace vesmer::module
