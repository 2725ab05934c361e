#include "module/rack_scan.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rack_fixture.h"
#include "sim/card.h"

namespace vesmer::module {
namespace {

// The rack holds cards in `slots`, the first carrying 120 lb, the others 40 lb each; the
// settings name slot 7, where there is none, and the integer-file frames.
class RackScanTest : public ::testing::Test {
 protected:
  struct Rig : testing::RackFixture {
    explicit Rig(std::vector<int> slots)
        : RackFixture(sim::RackConfig{.cardSlot = slots.front(),
                                      .moreCardSlots = {slots.begin() + 1, slots.end()}}) {
      for (const int slot : slots) {
        rack->WithCardIn(slot, [&](sim::Card& card) {
          card.scale().SetAppliedWeight(slot == slots.front() ? 120 : 40);
        });
      }
      rack->RunScans(200);
      state.settings().Slot = 7;
      state.settings().USEN7 = 1;
      settings::BuildAddressFromSettings(state.settings(), state.destination());
      EXPECT_EQ(state.OpenLinkSession(), 0);
    }
    void TestBody() override {}
    using RackFixture::drivers;
    using RackFixture::rack;
    using RackFixture::state;
    // The scan and the messages it cost.
    std::pair<RackScan, uint64_t> Scan() {
      const uint64_t before = state.MessagesSent();
      RackScan scan = ScanRack(state);
      return {scan, state.MessagesSent() - before};
    }
  };
};

TEST_F(RackScanTest, ListsEveryCardWithItsVersionSerialAndWeight) {
  Rig rig({3, 5, 12});
  const settings::ConnectionSettings configured = rig.state.settings();
  rig.state.parametersRead = true;
  std::vector<int> tried;
  const RackScan scan = ScanRack(rig.state, [&](int slot) { tried.push_back(slot); });
  ASSERT_TRUE(scan.failure.ok()) << scan.failure.Text();
  EXPECT_EQ(tried.size(), 30u);
  ASSERT_EQ(scan.cards.size(), 3u);
  std::vector<int> slots;
  std::vector<int32_t> serials;
  for (const RackCard& card : scan.cards) {
    slots.push_back(card.slot);
    ASSERT_TRUE(card.serialNumber);
    serials.push_back(*card.serialNumber);
    EXPECT_EQ(card.version, "Version 2.4");
  }
  EXPECT_EQ(slots, (std::vector<int>{3, 5, 12}));
  EXPECT_EQ(serials, (std::vector<int32_t>{44100123, 44100125, 44100132}));
  EXPECT_NEAR(*RackCardGross(scan.cards[0]), 120.0f, 0.01f);
  EXPECT_NEAR(*RackCardGross(scan.cards[2]), 40.0f, 0.01f);
  EXPECT_EQ(RackCardText(scan.cards[0]).English(),
            "slot  3   Version 2.4   serial 44100123   gross    120.000 lbs");
  // The configured address and what was read from it stay as they were.
  EXPECT_EQ(rig.state.settings(), configured);
  EXPECT_TRUE(rig.state.parametersRead);
}

// An empty slot costs the one message that the processor refuses; a card the same whatever
// its slot.
TEST_F(RackScanTest, AnEmptySlotCostsOneMessage) {
  Rig one({3});
  Rig two({3, 5});
  const auto [scanOne, messagesOne] = one.Scan();
  const auto [scanTwo, messagesTwo] = two.Scan();
  ASSERT_EQ(scanOne.cards.size(), 1u);
  ASSERT_EQ(scanTwo.cards.size(), 2u);
  const uint64_t perCard = messagesTwo - messagesOne + 1;
  // 29 empty slots, and the closing read where commands go.
  EXPECT_EQ(messagesOne - perCard, 29u + 1u);
}

// A module that takes no command is no card; a card that answers its version but not its
// serial number is listed without one.
TEST_F(RackScanTest, ListsOnlyWhatAnswersAsTheCard) {
  Rig rig({3, 5});
  rig.rack->WithCardIn(5, [](sim::Card& card) { card.faults().silent = true; });
  rig.rack->WithCardIn(3, [](sim::Card& card) {
    card.SetHandler(147, [](sim::CardState&, const sim::CardCommand&) -> sim::CardAnswer {
      return {-1, {}};
    });
  });
  const RackScan scan = ScanRack(rig.state);
  ASSERT_EQ(scan.cards.size(), 1u);
  EXPECT_EQ(scan.cards[0].slot, 3);
  EXPECT_FALSE(scan.cards[0].serialNumber);
  EXPECT_TRUE(scan.cards[0].weight);
  EXPECT_EQ(RackCardText(scan.cards[0]).English().substr(0, 41), "slot  3   Version 2.4   serial -   gross ");
}

// The empty slots' refusals are no news of the card addressed: what the status line shows
// after the scan is how that card answers.
TEST_F(RackScanTest, TheLastWordIsTheAddressedCards) {
  Rig rig({3, 5});
  rig.state.settings().USEN7 = 0;
  rig.state.settings().Slot = 3;
  ASSERT_EQ(ScanRack(rig.state).cards.size(), 2u);
  EXPECT_TRUE(rig.state.card.lastStatus().ok()) << rig.state.card.lastStatus().Text();
  rig.state.settings().Slot = 7;
  ScanRack(rig.state);
  EXPECT_EQ(rig.state.card.lastStatus().layer(), platform::Layer::kPccc);
}

// No processor behind the driver: the scan stops at the first slot with the cause, instead of
// waiting thirty times for nothing.
TEST_F(RackScanTest, AProcessorThatCannotBeReachedStopsTheScan) {
  Rig rig({3});
  rig.drivers.simulator->SetFaults({.refuseSends = true});
  std::vector<int> tried;
  const RackScan scan = ScanRack(rig.state, [&](int slot) { tried.push_back(slot); });
  EXPECT_FALSE(scan.failure.ok());
  EXPECT_TRUE(scan.cards.empty());
  EXPECT_EQ(tried, std::vector<int>{1});
}

}  // namespace
}  // namespace vesmer::module
