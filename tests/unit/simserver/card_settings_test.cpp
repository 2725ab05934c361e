/*
 * Checks the settings that change simulated cards, both as words applied to a running server and
 * as command-line options. ApplySetting acts on the first card unless the words begin with card
 * and a slot; ParseCommandLine turns options into the same kind of word lists and keeps their
 * order. An empty status text means the setting was taken, and refusals are compared by their full
 * text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "sim/card.h"
#include "simserver/command_line.h"
#include "simserver/settings.h"

namespace vesmer::simserver {
namespace {

// A rack of cards in slots 3 and 5, served on loopback, its knobs turned as the console and
// the command line turn them.
class CardSettings : public ::testing::Test {
 protected:
  CardSettings()
      : rack(std::make_shared<sim::Rack>(sim::RackConfig{.cardSlot = 3, .moreCardSlots = {5}})),
        server(Server::Listen(io, rack,
                              asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0),
                              platform::SystemClock())
                   .value()) {}

  double WeightIn(int slot) {
    return rack->WithCardIn(slot, [](sim::Card& card) { return card.scale().appliedWeight(); });
  }
  bool SilentIn(int slot) {
    return rack->WithCardIn(slot, [](sim::Card& card) { return card.faults().silent; });
  }

  // Members are built in this order and destroyed in reverse: the server is made from io and rack,
  // so it has to come after both.
  asio::io_context io;
  std::shared_ptr<sim::Rack> rack;
  std::unique_ptr<Server> server;
};

TEST_F(CardSettings, ACardsKnobTurnsTheFirstCardOrTheOneNamed) {
  EXPECT_EQ(ApplySetting(*server, {"weight", "120"}).text(), "");
  EXPECT_EQ(ApplySetting(*server, {"card", "5", "weight", "40"}).text(), "");
  EXPECT_EQ(ApplySetting(*server, {"card", "5", "silent"}).text(), "");
  EXPECT_EQ(WeightIn(3), 120.0);
  EXPECT_EQ(WeightIn(5), 40.0);
  EXPECT_FALSE(SilentIn(3));
  EXPECT_TRUE(SilentIn(5));
}

TEST_F(CardSettings, AWrongCardChoiceIsRefusedByName) {
  struct Case {
    std::vector<std::string> words;
    // A good card prefix hands the rest to the command itself, so "card 5 weight" is answered with
    // the usage of weight.
    std::string error;
  } cases[] = {
      {{"card", "4", "weight", "1"}, "no card in slot 4"},
      {{"card", "x", "weight", "1"}, "usage: card SLOT COMMAND ..."},
      {{"card"}, "usage: card SLOT COMMAND ..."},
      {{"card", "5"}, "card 5 needs a command"},
      {{"card", "5", "reply-delay", "10"}, "reply-delay does not address a card"},
      {{"card", "5", "weight"}, "usage: weight LB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplySetting(*server, c.words).text(), c.error) << c.words.size();
  }
  // Both cards started alike, so equal weights show that no refused line moved card 5 alone.
  EXPECT_EQ(WeightIn(5), WeightIn(3));
}

TEST(SimCardsOption, CardsAndTheirSettingsFollowTheOrderGiven) {
  struct Case {
    std::vector<std::string> args;
    int first;
    std::vector<int> more;
    // An option before the first --card gets no prefix and so means the first card, here slot 5.
    // Later card options are prefixed with the latest --card, while reply-delay stays bare because
    // it addresses no card.
    std::vector<std::vector<std::string>> settings;
  } cases[] = {
      {{}, 3, {}, {}},
      {{"--slot", "7"}, 7, {}, {}},
      {{"--card", "3", "--card", "5"}, 3, {5}, {}},
      {{"--weight", "10", "--card", "5", "--weight", "20", "--reply-delay", "4", "--card", "9",
        "--silent"},
       5,
       {9},
       {{"weight", "10"},
        {"card", "5", "weight", "20"},
        {"reply-delay", "4"},
        {"card", "9", "silent"}}},
  };
  for (const Case& c : cases) {
    const platform::Result<CommandLine> parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(parsed.ok()) << parsed.status().text();
    EXPECT_EQ(parsed->rack.cardSlot, c.first);
    EXPECT_EQ(parsed->rack.moreCardSlots, c.more);
    EXPECT_EQ(parsed->settings, c.settings);
  }
  // The first element spells out its type because the bare brace lists after it give the compiler
  // nothing to deduce one from.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--card"}, {"--card", "0"}, {"--card", "31"}, {"--card", "5x"}}) {
    const platform::Result<CommandLine> parsed = ParseCommandLine(bad);
    EXPECT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.status().text(), "--card needs a slot from 1 to 30");
  }
}

}  // namespace
}  // namespace vesmer::simserver

namespace vesmer::simserver {
namespace {

// The knobs that make a card refuse a command, or answer it with another length.
TEST_F(CardSettings, AnswerResultAndLengthScriptACardsAnswers) {
  EXPECT_EQ(ApplySetting(*server, {"card", "5", "answer-result", "105", "-1"}).text(), "");
  EXPECT_EQ(ApplySetting(*server, {"answer-length", "107", "22"}).text(), "");
  rack->WithCardIn(5, [](sim::Card& card) {
    // at() throws when the code has no entry, so a setting that was not stored fails the test.
    EXPECT_EQ(card.faults().forcedResults.at(105), -1);
    // Each card has its own tables: the length set without a prefix went to slot 3 and must not
    // show up here.
    EXPECT_TRUE(card.faults().forcedLengths.empty());
  });
  rack->WithCardIn(3, [](sim::Card& card) {
    EXPECT_EQ(card.faults().forcedLengths.at(107), 22);
    EXPECT_TRUE(card.faults().forcedResults.empty());
  });
  // The word off removes the entry altogether, rather than storing a result of 0.
  EXPECT_EQ(ApplySetting(*server, {"card", "5", "answer-result", "105", "off"}).text(), "");
  rack->WithCardIn(5, [](sim::Card& card) { EXPECT_TRUE(card.faults().forcedResults.empty()); });

  struct Case {
    std::vector<std::string> words;
    // Results are signed and lengths unsigned 16-bit numbers: 40000 is too large for a result, and
    // -1, allowed as a result above, is refused as a length.
    std::string error;
  } cases[] = {
      {{"answer-result", "x", "1"}, "\"x\" is not a command code (0 to 65535)"},
      {{"answer-result", "4", "40000"}, "\"40000\" is not off or a number from -32768 to 32767"},
      {{"answer-length", "105", "-1"}, "\"-1\" is not off or a number from 0 to 65535"},
      {{"answer-length", "105"}, "usage: answer-length CODE LENGTH|off"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplySetting(*server, c.words).text(), c.error);
}

}  // namespace
}  // namespace vesmer::simserver
