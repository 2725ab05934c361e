// Every failure reaches the caller with the cause the lowest layer knew, against the virtual
// rack: the page and the command-line tool show it under the designed text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "link/command_transaction.h"
#include "module/block_transfers.h"
#include "module/startup.h"
#include "rack_fixture.h"

namespace vesmer::module {
namespace {

struct Case {
  const char* name;
  sim::RackConfig config;
  std::function<void(testing::RackFixture&)> fault;
  std::string cause;
};

const Case kCases[] = {
    {"CardInAnotherSlot", {.cardSlot = 5},
     [](testing::RackFixture& f) { f.state.link.settings.Slot = 3; },
     "pccc: STS F0 EXT STS 06: address does not exist"},
    {"IntegerFileNotInTheProcessor", {},
     [](testing::RackFixture& f) {
       f.state.link.settings.USEN7 = 1;
       f.state.link.settings.N7FILENUM = 60;
     },
     "pccc: STS F0 EXT STS 06: address does not exist"},
    {"DriverRefuses", {},
     [](testing::RackFixture& f) { f.drivers.simulator->SetFaults({.refuseSends = true}); },
     "driver: driver refused the message"},
    {"DriverNeverCompletes", {},
     [](testing::RackFixture& f) { f.drivers.simulator->SetFaults({.neverComplete = true}); },
     "link: no completion from the driver within 1000 ms"},
    {"CardSilent", {},
     [](testing::RackFixture& f) {
       f.WithCard([](sim::Card& card) { card.faults().silent = true; });
     },
     "card: card did not answer command 107 within 3 s"},
    {"NoRemoteLadder", {.ladderServesRemote = false},
     [](testing::RackFixture& f) { f.state.link.settings.RemoteUnit = 1; },
     "remote: remote ladder did not confirm request C700 within 10 polls of N7:0"},
    {"AnotherCommandRunning", {},
     [](testing::RackFixture& f) { f.state.link.transaction.SetBusyFlag(); },
     "card: busy: another command still running after 5 s"},
};

class FailureCausesTest : public testing::RackFixture,
                          public ::testing::WithParamInterface<Case> {
 protected:
  FailureCausesTest() : RackFixture(GetParam().config) {}
};

TEST_P(FailureCausesTest, WeightReadNamesTheCause) {
  settings::BuildAddressFromSettings(state.link.settings, state.link.destination);
  ASSERT_EQ(state.link.session.OpenLinkSession(), 0);
  GetParam().fault(*this);
  std::string heard;
  const int listener =
      state.card.Listen([&heard](const platform::Status& status) { heard = status.Text(); });
  EXPECT_EQ(ReadWeightRecord(state).Text(), GetParam().cause);
  EXPECT_EQ(state.card.lastStatus().Text(), GetParam().cause);
  EXPECT_EQ(heard, GetParam().cause);
  state.card.Unlisten(listener);
}

INSTANTIATE_TEST_SUITE_P(EveryLayer, FailureCausesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first contact keeps its designed text; the cause stays with the card for whoever shows it,
// and the next command that goes through clears it.
TEST(FirstContactCause, DesignedTextStaysAndTheNextGoodCommandClearsTheCause) {
  struct Rig : testing::RackFixture {
    Rig() : RackFixture({.cardSlot = 5}) {}
    void TestBody() override {}
  } rig;
  rig.state.link.settings.Slot = 3;
  settings::BuildAddressFromSettings(rig.state.link.settings, rig.state.link.destination);
  ASSERT_EQ(rig.state.link.session.OpenLinkSession(), 0);
  EXPECT_EQ(FirstContact(rig.state), "Communication Failure!");
  EXPECT_EQ(rig.state.card.lastStatus().layer(), platform::Layer::kPccc);
  rig.state.link.settings.Slot = 5;
  EXPECT_TRUE(ReadWeightRecord(rig.state).ok());
  EXPECT_TRUE(rig.state.card.lastStatus().ok());
}

}  // namespace
}  // namespace vesmer::module
