// Faults of the wire and of the card, over the ethernet driver to vesmer-sim, on the real clock.
#include <gtest/gtest.h>

#include "link_bench.h"
#include "module/block_transfers.h"
#include "module/messages.h"
#include "module/startup.h"
#include "support/link_seam.h"

namespace vesmer::integration {
namespace {

class WireFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(bench.Open(Variant::kModuleFile), 0);
    ASSERT_EQ(module::FirstContact(state()), "");
  }

  module::RunState& state() { return bench.state(); }
  std::string Command(const std::string& line) { return bench.server().Command(line); }
  int32_t Ticks() { return state().Ticks(); }

  LinkBench bench{Backend::kEthernet};
};

TEST_F(WireFaults, SilentCardFailsTheWeightReadOnlyWhenItsBoundHasPassed) {
  ASSERT_EQ(Command("silent on"), "ok");
  const int32_t start = Ticks();
  EXPECT_FALSE(module::ReadWeightRecord(state()).ok());
  // Every frame went through: the transaction ended on its bound of 12 ticks, not on a frame.
  EXPECT_GT(Ticks() - start, 4 * module::kWeightBound);

  ASSERT_EQ(Command("silent off"), "ok");
  bench.SetWeight(12.0);
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  EXPECT_NEAR(state().weight.grossWeight, 12.0f, kWeightTolerance);
}

TEST_F(WireFaults, ConnectionDroppedInATransactionFailsItAndTheNextOneReconnects) {
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  // The command block goes through; the first read of the response closes the connection.
  ASSERT_EQ(Command("drop-request 2"), "ok");
  EXPECT_FALSE(state().card.Run({.code = module::command::kTare}).status.ok());

  bench.SetWeight(30.0);
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  EXPECT_NEAR(state().weight.grossWeight, 30.0f, kWeightTolerance);
}

TEST_F(WireFaults, ConnectionLostBetweenTransactionsIsMadeAgainByTheNextMessage) {
  ASSERT_EQ(Command("drop"), "ok");
  bench.SetWeight(7.0);
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  EXPECT_NEAR(state().weight.grossWeight, 7.0f, kWeightTolerance);
}

TEST_F(WireFaults, ReplyArrivingAfterItsWaitGaveUpNeverReachesTheNextTransaction) {
  bench.SetWeight(100.0);
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  ASSERT_NEAR(state().weight.grossWeight, 100.0f, kWeightTolerance);

  // This read's reply, the block with the answer above, comes half a second after its wait
  // has given up, while the next transaction is under way.
  ASSERT_EQ(Command("late 1500"), "ok");
  EXPECT_FALSE(test_support::ReadResponseFrame(state()).ok());

  bench.SetWeight(40.0);
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  EXPECT_NEAR(state().weight.grossWeight, 40.0f, kWeightTolerance);
  EXPECT_EQ(test_support::MailboxOf(state()).response.Word(1), module::command::kReadWeight);
}

// How a spoilt reply shows: the one exchange fails, the next succeeds.
class SpoiltReply : public WireFaults, public ::testing::WithParamInterface<const char*> {};

TEST_P(SpoiltReply, FailsItsExchangeOnlyAndTheLinkCarriesOn) {
  ASSERT_EQ(Command(std::string("corrupt-next ") + GetParam()), "ok");
  EXPECT_FALSE(test_support::ReadResponseFrame(state()).ok());
  EXPECT_TRUE(test_support::ReadResponseFrame(state()).ok());
  bench.SetWeight(3.0);
  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  EXPECT_NEAR(state().weight.grossWeight, 3.0f, kWeightTolerance);
}

INSTANTIATE_TEST_SUITE_P(EveryCorruption, SpoiltReply,
                         ::testing::Values("tns", "requestor", "items", "cip-status",
                                           "oversized", "short-data", "cut"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char c : std::string(info.param)) {
                             if (c != '-') name += c;
                           }
                           return name;
                         });

// Opening the driver does not depend on the processor: a refused session fails the first
// contact with the refusal, and the link stays open for the next try.
TEST(RefusedSession, FirstContactFailsWithTheRefusalAndTheLinkStaysOpen) {
  LinkBench bench(Backend::kEthernet, {"--refuse-sessions"});
  EXPECT_EQ(bench.Open(Variant::kModuleFile), 0);
  EXPECT_TRUE(bench.state().LinkOpen());
  EXPECT_EQ(module::FirstContact(bench.state()), "Communication Failure!");
  const std::string cause = bench.state().card.lastStatus().Text();
  EXPECT_EQ(cause.rfind("encapsulation: session refused by 127.0.0.1:", 0), 0u) << cause;
}

// The card sits in slot 5 and the settings say 3: through vesmer-sim's processor, over either
// wire, the refusal of the address reaches the caller as its cause.
TEST(WrongSlot, ProcessorRefusalOfTheAddressIsTheCause) {
  for (const Backend backend : {Backend::kEthernet, Backend::kDf1}) {
    LinkBench bench(backend);
    ASSERT_EQ(bench.Open(Variant::kModuleFile), 0);
    bench.state().settings().Slot = 3;
    EXPECT_EQ(module::FirstContact(bench.state()), "Communication Failure!");
    EXPECT_EQ(bench.state().card.lastStatus().Text(),
              "pccc: STS F0 EXT STS 06: address does not exist");
  }
}

}  // namespace
}  // namespace vesmer::integration
