#include "module/card_finder.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/block_transfers.h"
#include "rack_fixture.h"
#include "sim/card.h"

namespace vesmer::module {
namespace {

// The card sits in slot 5; the settings name slot 3 and the integer-file frames, as a wrong
// guess at commissioning would.
class CardFinderTest : public testing::RackFixture {
 protected:
  CardFinderTest() : RackFixture(sim::RackConfig{.cardSlot = 5}) {
    state.settings().Slot = 3;
    state.settings().USEN7 = 1;
    settings::BuildAddressFromSettings(state.settings(), state.destination());
    EXPECT_EQ(state.OpenLinkSession(), 0);
    configured = state.settings();
  }

  settings::ConnectionSettings configured;
};

TEST_F(CardFinderTest, FindsTheCardInAnotherSlotAndLeavesTheSettingsAsTheyWere) {
  std::vector<int> tried;
  EXPECT_EQ(FindCardSlot(state, 3, [&](int slot) { tried.push_back(slot); }), 5);
  EXPECT_EQ(tried, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(state.settings(), configured);
  EXPECT_FALSE(state.versionRead);
}

TEST_F(CardFinderTest, ProbeOfASlotTellsWhatAnsweredThere) {
  const SlotProbe card = ProbeSlot(state, 5);
  EXPECT_TRUE(card.CardAnswered());
  EXPECT_EQ(VersionText(card.versionWord).rfind("Version ", 0), 0u);
  EXPECT_NE(card.versionWord, 0);

  // An empty slot: the processor refuses the address, so no command goes there.
  dtl.traffic.clear();
  const SlotProbe empty = ProbeSlot(state, 3);
  EXPECT_FALSE(empty.responseBlock.ok());
  EXPECT_FALSE(empty.version.ok());
  EXPECT_FALSE(empty.CardAnswered());
  EXPECT_EQ(dtl.traffic, (std::vector<std::string>{"R"}));
  EXPECT_EQ(state.settings(), configured);
}

// A module whose files read but which takes no command is not the card.
TEST_F(CardFinderTest, AModuleThatTakesNoCommandIsNotTheCard) {
  WithCard([](sim::Card& card) { card.faults().silent = true; });
  const SlotProbe silent = ProbeSlot(state, 5);
  EXPECT_TRUE(silent.responseBlock.ok());
  EXPECT_FALSE(silent.version.ok());
  EXPECT_EQ(FindCardSlot(state, 3), std::nullopt);
}

// A module that refuses the version command shows no version of the refused answer's zeros.
TEST_F(CardFinderTest, ARefusedVersionIsNoVersion) {
  WithCard([](sim::Card& card) { card.faults().forcedResults[149] = -32768; });
  const SlotProbe refused = ProbeSlot(state, 5);
  EXPECT_TRUE(refused.responseBlock.ok());
  EXPECT_EQ(refused.version.Text(), "card: command 149 refused: result -32768");
  EXPECT_EQ(refused.versionWord, 0);
  EXPECT_FALSE(refused.CardAnswered());
}

}  // namespace
}  // namespace vesmer::module
