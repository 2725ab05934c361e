#include <gtest/gtest.h>

#include "sim_test_support.h"

namespace vesmer::sim::test {
namespace {

using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::nanoseconds;

// A slow card shows how many scans have run: its answer appears on scan delay + 1.
class RackTimingTest : public ::testing::Test {
 protected:
  void SendCommandAnsweredOnScan(int scan) {
    rack_.WithCard([scan](Card& card) { card.SetAnswerDelay(scan - 1); });
    client_.WriteCommand(CommandBlock(0, {149}));
  }
  bool Answered() { return client_.ReadResponse()[0] != 0; }

  const nanoseconds epoch_ = hours(2);
  const nanoseconds period_ = microseconds(5000);
  Rack rack_;
  CardClient client_{rack_};
};

TEST_F(RackTimingTest, RunsTheScansThatFallDue) {
  rack_.AdvanceTo(epoch_);  // only sets the epoch
  SendCommandAnsweredOnScan(10);
  rack_.AdvanceTo(epoch_ + 9 * period_ + period_ * 9 / 10);
  EXPECT_FALSE(Answered());
  rack_.AdvanceTo(epoch_);  // time never runs backwards
  EXPECT_FALSE(Answered());
  rack_.AdvanceTo(epoch_ + 10 * period_);
  EXPECT_TRUE(Answered());
}

TEST_F(RackTimingTest, LongPauseRunsAtMostTheCapAndMovesTheEpoch) {
  rack_.AdvanceTo(epoch_);
  SendCommandAnsweredOnScan(Rack::kMaxScansPerAdvance + 50);
  const nanoseconds later = epoch_ + hours(1);
  rack_.AdvanceTo(later);
  rack_.AdvanceTo(later + 49 * period_);
  EXPECT_FALSE(Answered());
  rack_.AdvanceTo(later + 50 * period_);
  EXPECT_TRUE(Answered());
}

// A load that moves by itself is moved on before each scan, however the scans fall due, and
// not once it is taken away.
TEST_F(RackTimingTest, RunsTheBeforeScanHookOnEveryScan) {
  int moves = 0;
  rack_.SetBeforeScan([&](int, Card& card) {
    ++moves;
    card.scale().SetAppliedWeight(moves);
  });
  rack_.AdvanceTo(epoch_);
  EXPECT_EQ(moves, 0);
  rack_.AdvanceTo(epoch_ + 3 * period_);
  EXPECT_EQ(moves, 3);
  rack_.RunScans(2);
  rack_.Serve(TypedRead(42, 9, 0xC0, 3, 0));
  EXPECT_EQ(moves, 6);
  EXPECT_EQ(rack_.WithCard([](Card& card) { return card.scale().appliedWeight(); }), 6.0);
  rack_.SetBeforeScan({});
  rack_.AdvanceTo(epoch_ + 20 * period_);
  EXPECT_EQ(moves, 6);
}

// Messages served as fast as they come move the mailbox at once but take no time: a card's
// answer delay runs on the scans alone.
TEST_F(RackTimingTest, MessagesBetweenScansMoveTheMailboxButTakeNoTime) {
  const Bytes readResponse = TypedRead(42, 9, 0xC0, 3, 0);
  const auto handshakeOf = [](const Bytes& reply) { return ReplyWords(reply)[0]; };
  rack_.AdvanceTo(epoch_);
  rack_.WithCard([](Card& card) { card.SetAnswerDelay(0); });
  rack_.ServeBetweenScans(TypedWrite(8, 0xC0, 3, 0, CommandBlock(0, {149})));
  const uint16_t first = handshakeOf(rack_.ServeBetweenScans(readResponse));
  EXPECT_NE(first, 0);  // taken and answered by the message's own look at the mailbox

  rack_.WithCard([](Card& card) { card.SetAnswerDelay(4); });
  rack_.ServeBetweenScans(TypedWrite(8, 0xC0, 3, 0, CommandBlock(first, {149})));
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(handshakeOf(rack_.ServeBetweenScans(readResponse)), first) << i;
  }
  rack_.AdvanceTo(epoch_ + 4 * period_);
  EXPECT_EQ(handshakeOf(rack_.ServeBetweenScans(readResponse)), first);
  rack_.AdvanceTo(epoch_ + 5 * period_);
  EXPECT_NE(handshakeOf(rack_.ServeBetweenScans(readResponse)), first);
}

// A rack of several cards: each slot's card takes its own commands and keeps its own image,
// load and serial number; a card's fault silences that card alone.
TEST(SeveralCardsTest, EachSlotIsACardOfItsOwn) {
  Rack rack(RackConfig{.cardSlot = 3, .moreCardSlots = {5, 12}});
  EXPECT_EQ(rack.CardSlots(), (std::vector<int>{3, 5, 12}));
  EXPECT_TRUE(rack.HoldsCard(12));
  EXPECT_FALSE(rack.HoldsCard(4));
  EXPECT_DEATH(rack.WithCardIn(4, [](Card&) {}), "no card in slot 4");

  CardClient three(rack, 3), five(rack, 5), twelve(rack, 12);
  const Bytes zeroTolerance{0x42, 0xC8, 0x00, 0x00};  // 100.0, high word first
  ASSERT_EQ(five.Run({104, 76, 4, zeroTolerance})->result, 0);
  rack.WithCardIn(12, [](Card& card) { card.scale().SetAppliedWeight(250); });

  std::vector<int32_t> serials;
  for (CardClient* client : {&three, &five, &twelve}) {
    const std::optional<Answer> serial = client->Run({147});
    ASSERT_TRUE(serial);
    serials.push_back(serial->Int32(0));
  }
  EXPECT_NE(serials[0], serials[1]);
  EXPECT_NE(serials[1], serials[2]);
  EXPECT_NE(serials[0], serials[2]);

  const auto toleranceOf = [](CardClient& client) {
    const Bytes data = client.Run({105, 76, 4})->data;
    return Bytes(data.begin(), data.begin() + 4);
  };
  EXPECT_EQ(toleranceOf(five), zeroTolerance);
  EXPECT_NE(toleranceOf(three), zeroTolerance);
  rack.RunScans(200);
  EXPECT_GT(twelve.Run({107})->Float(4), 200.0f);
  EXPECT_LT(three.Run({107})->Float(4), 50.0f);

  rack.WithCardIn(5, [](Card& card) { card.faults().silent = true; });
  EXPECT_FALSE(five.Run({149}));
  EXPECT_TRUE(three.Run({149}));
}

// The remote exchange area reaches the card its slot word names; the integer-file mailbox
// serves the first card, as one plant ladder does.
TEST(SeveralCardsTest, LadderReachesTheCardsAsItIsWritten) {
  Rack rack(RackConfig{.cardSlot = 3, .moreCardSlots = {5}});
  rack.WithCardIn(5, [](Card& card) { card.SetAnswerDelay(0); });
  rack.WithCardIn(3, [](Card& card) { card.SetAnswerDelay(0); });
  const auto remoteHandshake = [&](uint16_t slot) {
    const uint16_t area[] = {slot, 0xC000};
    rack.Serve(TypedWrite(7, 0x89, 0, 0, area));
    return ReplyWords(rack.Execute(TypedRead(34, 7, 0x89, 0, 0)))[10];
  };
  CardClient five(rack, 5);
  five.Run({149});
  EXPECT_EQ(remoteHandshake(5), five.ReadResponse()[0]);
  EXPECT_NE(remoteHandshake(3), five.ReadResponse()[0]);

  const uint16_t request[] = {0x0103};
  rack.Serve(TypedWrite(7, 0x89, 0, 0, request));
  EXPECT_EQ(ReplyWords(rack.Execute(TypedRead(2, 7, 0x89, 0, 0)))[0], 0);  // taken
  const uint16_t forFive[] = {0x0105};
  rack.Serve(TypedWrite(7, 0x89, 0, 0, forFive));
  EXPECT_EQ(ReplyWords(rack.Execute(TypedRead(2, 7, 0x89, 0, 0)))[0], 0x0105);  // left standing
}

TEST(RackConfigTest, RefusesARackThatCannotWork) {
  struct Case {
    const char* what;
    void (*change)(RackConfig&);
    const char* text;
  } refused[] = {
      {"slot 0 is the processor", [](RackConfig& c) { c.cardSlot = 0; },
       "card slot must be 1 to 30"},
      {"slot past the rack", [](RackConfig& c) { c.cardSlot = 31; }, "card slot must be 1 to 30"},
      {"further card past the rack", [](RackConfig& c) { c.moreCardSlots = {5, 31}; },
       "card slot must be 1 to 30"},
      {"two cards in one slot", [](RackConfig& c) { c.moreCardSlots = {5, 3}; },
       "two cards in slot 3"},
      {"no scan period", [](RackConfig& c) { c.scanPeriod = microseconds(0); },
       "scan period must be positive"},
      {"ladder file not an integer file", [](RackConfig& c) { c.ladderFile = 8; },
       "ladder area must lie inside a configured integer file"},
      {"ladder file not configured", [](RackConfig& c) { c.integerFiles.reset(7); },
       "ladder area must lie inside a configured integer file"},
      {"mailbox area past the file", [](RackConfig& c) { c.ladderWord = 214; },
       "ladder area must lie inside a configured integer file"},
      {"remote area past the file",
       [](RackConfig& c) {
         c.ladderServesMailbox = false;
         c.ladderWord = 240;
       },
       "ladder area must lie inside a configured integer file"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    RackConfig config;
    c.change(config);
    EXPECT_EQ(CheckRackConfig(config).text(), c.text);
  }

  RackConfig lastFit;
  lastFit.ladderWord = 213;
  EXPECT_TRUE(CheckRackConfig(lastFit).ok());
  lastFit.ladderServesMailbox = false;
  lastFit.ladderWord = 239;
  EXPECT_TRUE(CheckRackConfig(lastFit).ok());
}

// A rack built past the check would answer as no processor does: the tests that trust it
// would pass on a wrong oracle.
TEST(RackConfigTest, AnUncheckedRackStopsTheProgram) {
  EXPECT_DEATH(Rack{RackConfig{.cardSlot = 31}}, "card slot must be 1 to 30");
}

}  // namespace
}  // namespace vesmer::sim::test
