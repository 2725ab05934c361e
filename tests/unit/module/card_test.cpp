#include "module/card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "module/command_catalogue.h"
#include "rack_fixture.h"
#include "support/card_traffic.h"

namespace vesmer::module {
namespace {

using Strings = std::vector<std::string>;

class CardTest : public testing::RackFixture {
 protected:
  void SetUp() override { Connect(); }

  // Notes every command `code` the card takes.
  void RecordCommands(uint16_t code) { traffic.emplace(*rack, nullptr, std::vector{code}); }
  const auto& taken() const { return traffic->taken(); }

  std::optional<test_support::CardTraffic<std::string>> traffic;
};

TEST_F(CardTest, AnswerCarriesTheCardsResultCodeLengthAndData) {
  WithCard([](sim::Card& card) {
    card.SetHandler(command::kReadSerialNumber, [](sim::CardState&, const sim::CardCommand&) {
      return sim::CardAnswer{-7, {1, 2, 3}};
    });
  });
  const CardAnswer answer = state.card.Run({.code = command::kReadSerialNumber});
  EXPECT_TRUE(answer.Answered());
  EXPECT_FALSE(answer.Done());
  EXPECT_EQ(answer.resultCode, -7);
  EXPECT_EQ(answer.length, 3);
  EXPECT_EQ((std::array{answer.data[0], answer.data[1], answer.data[2]}),
            (std::array<uint8_t, 3>{1, 2, 3}));
}

// The response block still holds the answer before: a failed transaction must not pass it off
// as the card's.
TEST_F(CardTest, FailedTransactionCarriesNothingOfTheCard) {
  ASSERT_TRUE(state.card.Run({.code = command::kReadSerialNumber}).Answered());
  dtl.refuseCommand = [](int) { return true; };
  const CardAnswer answer = state.card.Run({.code = command::kReadSerialNumber});
  EXPECT_FALSE(answer.status.ok());
  EXPECT_FALSE(answer.Done());
  EXPECT_EQ(answer.resultCode, 0);
  EXPECT_EQ(answer.length, 0);
  EXPECT_EQ(answer.data, CardData{});
}

// A command without a start sends the one before it, as the traffic always showed; nothing
// else of an earlier command goes with it.
TEST_F(CardTest, OnlyTheStartOfTheCommandBeforeGoesWithTheNext) {
  RecordCommands(command::kTare);
  ASSERT_TRUE(
      state.card
          .Run(CardCommand{.code = command::kWriteSerialNumber, .length = 4}.PutInt32(0, 44100123))
          .Answered());
  ASSERT_TRUE(state.card.Run({.code = command::kReadSensorSerial, .start = 3}).Answered());
  ASSERT_TRUE(state.card.Run({.code = command::kTare}).Answered());
  EXPECT_EQ(dtl.Commands(), (Strings{"C146 0,4", "C112 3,0", "C2 3,0"}));
  ASSERT_EQ(taken().size(), 1u);
  EXPECT_TRUE(std::ranges::all_of(taken()[0].data, [](uint8_t byte) { return byte == 0; }));
}

}  // namespace
}  // namespace vesmer::module
