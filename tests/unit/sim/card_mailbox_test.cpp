#include <gtest/gtest.h>

#include "sim_test_support.h"

namespace vesmer::sim::test {
namespace {

constexpr uint16_t kVersion = 149;

class CardMailboxTest : public ::testing::Test {
 protected:
  uint64_t Taken() {
    return rack_.WithCard([](Card& card) { return card.commandsTaken(); });
  }
  uint16_t ResponseHandshake() { return client_.ReadResponse()[0]; }

  Rack rack_;
  CardClient client_{rack_};
};

TEST_F(CardMailboxTest, EachCommandIsAnsweredExactlyOnce) {
  ASSERT_TRUE(client_.Run({kVersion}));
  const uint16_t first = ResponseHandshake();
  EXPECT_NE(first, 0);

  rack_.RunScans(50);  // the command block stays in place
  EXPECT_EQ(Taken(), 1u);
  EXPECT_EQ(ResponseHandshake(), first);

  ASSERT_TRUE(client_.Run({kVersion}));
  EXPECT_EQ(Taken(), 2u);
  EXPECT_NE(ResponseHandshake(), first);
}

TEST_F(CardMailboxTest, CommandCarryingTheHandshakeAlreadyTakenIsNotRun) {
  client_.WriteCommand(CommandBlock(0x1234, {kVersion}));
  rack_.RunScans(3);
  ASSERT_EQ(ResponseHandshake(), 0x1235);

  client_.WriteCommand(CommandBlock(0x1234, {105, 0, 32, {}}));
  rack_.RunScans(10);
  EXPECT_EQ(Taken(), 1u);
  EXPECT_EQ(client_.ReadResponse()[1], kVersion);
}

TEST_F(CardMailboxTest, EmptyMailboxAtPowerUpIsNoCommand) {
  rack_.RunScans(10);
  EXPECT_EQ(Taken(), 0u);
  EXPECT_EQ(client_.ReadResponse(), Block{});
}

TEST_F(CardMailboxTest, AnswerHandshakeSkipsZero) {
  client_.WriteCommand(CommandBlock(0xFFFF, {kVersion}));
  rack_.RunScans(3);
  EXPECT_EQ(ResponseHandshake(), 1);
}

TEST_F(CardMailboxTest, SilentCardAnswersNothingUntilItSpeaksAgain) {
  rack_.WithCard([](Card& card) { card.faults().silent = true; });
  EXPECT_FALSE(client_.Run({kVersion}, 100));
  EXPECT_EQ(Taken(), 0u);

  rack_.WithCard([](Card& card) { card.faults().silent = false; });
  rack_.RunScans(3);
  EXPECT_EQ(ResponseHandshake(), 1);
  EXPECT_EQ(Taken(), 1u);
}

TEST_F(CardMailboxTest, HandlerReplacesTheCardsAnswerUntilRestored) {
  rack_.WithCard([](Card& card) {
    card.SetHandler(kVersion, [](CardState&, const CardCommand& command) {
      return CardAnswer{7, {static_cast<uint8_t>(command.start), 2, 3}};
    });
  });
  std::optional<Answer> answer = client_.Run({kVersion, 9});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->result, 7);
  EXPECT_EQ(answer->length, 3);
  EXPECT_EQ(Bytes(answer->data.begin(), answer->data.begin() + 4), (Bytes{9, 2, 3, 0}));

  rack_.WithCard([](Card& card) { card.RestoreHandler(kVersion); });
  answer = client_.Run({kVersion});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Word(0), 0x0204);
}

TEST_F(CardMailboxTest, ForcedResultIsAnsweredWithoutCarryingTheCommandOut) {
  rack_.WithCard([](Card& card) {
    card.scale().SetAppliedWeight(100.0);
    card.faults().forcedResults[2] = -3;
  });
  rack_.RunScans(3);
  std::optional<Answer> answer = client_.Run({2});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->result, -3);
  EXPECT_EQ(answer->length, 0);
  EXPECT_EQ(rack_.WithCard([](Card& card) { return card.image().Float(16); }), 0.0f);
}

// A faulty card's length word: shorter cuts the data, longer carries it as it is.
TEST_F(CardMailboxTest, ForcedLengthIsAnsweredWithTheCommandsData) {
  const Bytes image = rack_.WithCard([](Card& card) {
    const auto& bytes = card.image().bytes();
    return Bytes(bytes.begin(), bytes.begin() + 32);
  });
  struct Case {
    uint16_t length;
    size_t dataKept;
  };
  for (const Case c : {Case{2, 2}, Case{0, 0}, Case{200, 32}}) {
    rack_.WithCard([&c](Card& card) { card.faults().forcedLengths[105] = c.length; });
    std::optional<Answer> answer = client_.Run({105, 0, 32});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, 0);
    EXPECT_EQ(answer->length, c.length);
    Bytes expected(32, 0);
    std::copy_n(image.begin(), c.dataKept, expected.begin());
    EXPECT_EQ(answer->data, expected) << c.length;
  }
}

TEST_F(CardMailboxTest, UnknownCommandCodeIsRefused) {
  std::optional<Answer> answer = client_.Run({77});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->result, -9);
  EXPECT_EQ(answer->length, 0);
}

class AnswerDelayTest : public ::testing::TestWithParam<int> {};

TEST_P(AnswerDelayTest, AnswerAppearsAfterTheDelayInScans) {
  const int delay = GetParam();
  Rack rack;
  CardClient client(rack);
  rack.WithCard([&](Card& card) { card.SetAnswerDelay(delay); });
  client.WriteCommand(CommandBlock(0, {kVersion}));
  // The card takes the command in the first scan and answers `delay` scans later.
  rack.RunScans(delay);
  EXPECT_EQ(client.ReadResponse()[0], 0);
  rack.RunScans(1);
  EXPECT_EQ(client.ReadResponse()[0], 1);
}

INSTANTIATE_TEST_SUITE_P(Scans, AnswerDelayTest, ::testing::Values(0, 1, 5, 40));

}  // namespace
}  // namespace vesmer::sim::test
