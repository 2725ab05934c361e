// Every failure reaches the caller with the cause the lowest layer knew, against the virtual
// rack: the page and the command-line tool show it under the designed text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "link/command_transaction.h"
#include "module/block_transfers.h"
#include "module/startup.h"
#include "rack_fixture.h"
#include "support/link_seam.h"

namespace vesmer::module {
namespace {

struct Case {
  const char* name;
  sim::RackConfig config;
  std::function<void(RunState&, simdriver::SimulatorTransport&, sim::Rack&)> fault;
  std::string cause;
};

const Case kCases[] = {
    {"CardInAnotherSlot", {.cardSlot = 5},
     [](RunState& state, auto&, auto&) { state.settings().Slot = 3; },
     "pccc: STS F0 EXT STS 06: address does not exist"},
    {"DriverRefuses", {},
     [](auto&, simdriver::SimulatorTransport& driver, auto&) {
       driver.SetFaults({.refuseSends = true});
     },
     "driver: driver refused the message"},
    {"DriverNeverCompletes", {},
     [](auto&, simdriver::SimulatorTransport& driver, auto&) {
       driver.SetFaults({.neverComplete = true});
     },
     "link: no completion from the driver within 1000 ms"},
    {"CardSilent", {},
     [](auto&, auto&, sim::Rack& rack) {
       rack.WithCard([](sim::Card& card) { card.faults().silent = true; });
     },
     "card: card did not answer command 107 within 3 s"},
    {"NoRemoteLadder", {.ladderServesRemote = false},
     [](RunState& state, auto&, auto&) { state.settings().RemoteUnit = 1; },
     "remote: remote ladder did not confirm request C700 within 10 polls of N7:0"},
    {"AnotherCommandRunning", {},
     [](RunState& state, auto&, auto&) { test_support::SetBusyFlag(state); },
     "card: busy: another command still running after 5 s"},
};

class FailureCausesTest : public testing::RackFixture,
                          public ::testing::WithParamInterface<Case> {
 protected:
  FailureCausesTest() : RackFixture(GetParam().config) {}
};

TEST_P(FailureCausesTest, WeightReadNamesTheCause) {
  settings::BuildAddressFromSettings(state.settings(), state.destination());
  ASSERT_EQ(state.OpenLinkSession(), 0);
  GetParam().fault(state, *drivers.simulator, *rack);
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
class FirstContactCauseTest : public testing::RackFixture {
 protected:
  FirstContactCauseTest() : RackFixture({.cardSlot = 5}) {}
};

TEST_F(FirstContactCauseTest, DesignedTextStaysAndTheNextGoodCommandClearsTheCause) {
  state.settings().Slot = 3;
  settings::BuildAddressFromSettings(state.settings(), state.destination());
  ASSERT_EQ(state.OpenLinkSession(), 0);
  EXPECT_EQ(FirstContact(state), "Communication Failure!");
  EXPECT_EQ(state.card.lastStatus().layer(), platform::Layer::kPccc);
  state.settings().Slot = 5;
  EXPECT_TRUE(ReadWeightRecord(state).ok());
  EXPECT_TRUE(state.card.lastStatus().ok());
}

}  // namespace
}  // namespace vesmer::module
