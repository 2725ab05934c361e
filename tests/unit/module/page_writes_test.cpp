#include "module/page_writes.h"

#include <gtest/gtest.h>

#include <functional>

#include "module/block_transfers.h"
#include "module/messages.h"
#include "rack_fixture.h"
#include "sim/card_commands.h"

namespace vesmer::module {
namespace {

using Strings = std::vector<std::string>;

class PageWritesTest : public testing::RackFixture {
 protected:
  void SetUp() override { Connect(); }

  float CardFloat(size_t offset, bool saved = false) {
    return WithCard(
        [&](sim::Card& card) { return (saved ? card.savedImage() : card.image()).Float(offset); });
  }
};

TEST_F(PageWritesTest, SaveWritesChangesThenCommandFour) {
  ASSERT_TRUE(ReadParameterBlock(state).ok());
  dtl.traffic.clear();
  state.block.motionTolerance = 2.5f;
  EXPECT_TRUE(SaveParameterBlock(state).ok());
  EXPECT_EQ(dtl.Commands(),
            (Strings{"C105 64,32", "C104 64,32", "C4 160,0", "C105 0,32", "C105 32,32",
                     "C105 64,32", "C105 96,32", "C105 128,32", "C105 160,20"}));
  EXPECT_EQ(CardFloat(sim::image::kMotionTolerance, true), 2.5f);
}

// Only a block read whole goes back to the card: before the first read it holds zeros, after
// a failed read it may hold older values than the card. A refusal sends nothing and has the
// next page entry read again; the read that comes whole lets the writes through.
TEST_F(PageWritesTest, NothingIsWrittenUnlessTheBlockWasReadWhole) {
  struct Case {
    const char* what;
    bool readBefore;
    int refusedChunk;  // of the read that fails; -1: no read fails
  };
  const Case cases[] = {
      {"never read", false, -1},
      {"first read fails at its first chunk", false, 0},
      {"first read fails at its third chunk", false, 2},
      {"a later read fails at its first chunk", true, 0},
      {"a later read fails at its third chunk", true, 2},
  };
  for (const Case& c : cases) {
    state.parametersRead = false;
    state.parameterReadFailed = false;
    if (c.readBefore) {
      ASSERT_TRUE(ReadParameterBlock(state).ok()) << c.what;
    }
    if (c.refusedChunk >= 0) {
      dtl.traffic.clear();
      dtl.refuseCommand = [&c](int n) { return n == c.refusedChunk; };
      ASSERT_FALSE(ReadParameterBlock(state).ok()) << c.what;
      dtl.refuseCommand = [](int) { return false; };
    }
    state.block.motionTolerance = 3.5f;
    dtl.traffic.clear();

    EXPECT_FALSE(BlockReadWhole(state)) << c.what;
    EXPECT_EQ(WritePageChanges(state), kBlockNotReadWhole) << c.what;
    EXPECT_EQ(SaveParameterBlock(state), kBlockNotReadWhole) << c.what;
    EXPECT_EQ(dtl.traffic, Strings{}) << c.what;
    EXPECT_FALSE(state.parametersRead) << c.what;
    EXPECT_NE(CardFloat(sim::image::kMotionTolerance), 3.5f) << c.what;

    ASSERT_TRUE(ReadParameterBlock(state).ok()) << c.what;
    state.block.motionTolerance = 3.5f;
    EXPECT_TRUE(SaveParameterBlock(state).ok()) << c.what;
    EXPECT_EQ(CardFloat(sim::image::kMotionTolerance, true), 3.5f) << c.what;
    // Back to the card's own value for the next case.
    state.block.motionTolerance = 1.0f;
    ASSERT_TRUE(SaveParameterBlock(state).ok()) << c.what;
  }
}

// A block read from one place goes nowhere else, whatever moved the address: the refusal
// names both places and sends nothing; the flags are cleared so that the next entry reads.
TEST_F(PageWritesTest, ABlockReadElsewhereIsRefusedNamingBothAddresses) {
  struct Case {
    const char* what;
    void (*move)(settings::ConnectionSettings&);
    const char* now;
  };
  const Case cases[] = {
      {"slot", [](settings::ConnectionSettings& s) { s.Slot = 5; },
       "simulator station 1 slot 5, module files"},
      {"integer file", [](settings::ConnectionSettings& s) { s.USEN7 = 1; },
       "simulator station 1 slot 3, integer file N7:0"},
      {"remote before the integer file",
       [](settings::ConnectionSettings& s) {
         s.USEN7 = 1;
         s.RemoteUnit = 1;
         s.N7OFFSET = 40;
       },
       "simulator station 1 slot 3, remote through N7:40"},
  };
  for (const Case& c : cases) {
    state.settings() = {};
    ASSERT_TRUE(ReadParameterBlock(state).ok()) << c.what;
    state.versionRead = true;
    state.block.motionTolerance += 1.0f;
    c.move(state.settings());
    dtl.traffic.clear();
    const CardStatus refused = SaveParameterBlock(state);
    EXPECT_EQ(refused.code(), kCauseBlockFromOtherAddress) << c.what;
    EXPECT_EQ(refused.text(), std::string("parameter block read from simulator station 1 slot 3, "
                                          "module files, commands now go to ") +
                                  c.now + ": nothing written");
    EXPECT_STREQ(SaveMessage(refused), "Communication Failure!");
    EXPECT_TRUE(dtl.Commands().empty()) << c.what;
    EXPECT_FALSE(state.parametersRead);
    EXPECT_FALSE(state.versionRead);
  }
  // A dormant choice is no other address: with module files the integer file is not used.
  state.settings() = {};
  ASSERT_TRUE(ReadParameterBlock(state).ok());
  state.settings().N7FILENUM = 9;
  state.block.motionTolerance += 1.0f;
  EXPECT_TRUE(SaveParameterBlock(state).ok());
}

}  // namespace
}  // namespace vesmer::module

namespace vesmer::module {
namespace {

// The card took the save but holds other values than were written: a card that bounds a
// value, or another program writing between the write and the read-back. The save fails naming
// the fields; the image follows the card and the block keeps what was to be written, so the next
// save sends it again.
TEST_F(PageWritesTest, ReadBackThatFindsOtherValuesFailsTheSave) {
  struct Case {
    const char* what;
    uint16_t code;  // the command whose handler alters the card's image
    std::function<void(sim::CardState&)> alter;
    std::string cause;
    Strings resent;  // by the next save
  };
  const Case cases[] = {
      {"the card bounds the motion tolerance", 104,
       [](sim::CardState& s) {
         if (s.image.Float(sim::image::kMotionTolerance) > 2.0f) {
           s.image.SetFloat(sim::image::kMotionTolerance, 2.0f);
         }
       },
       "card: card holds other values than written: motionTolerance",
       {"C105 64,32", "C104 64,32"}},
      {"another program writes before the save", 4,
       [](sim::CardState& s) {
         s.image.SetFloat(sim::image::kTareWeight, 9.0f);
         s.image.SetU16(sim::image::kNumAverages, 7);
       },
       "card: card holds other values than written: tareWeight, numAverages",
       {"C105 0,32", "C105 32,32", "C104 0,32", "C104 32,32"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ReadParameterBlock(state).ok());
    WithCard([&c](sim::Card& card) {
      card.SetHandler(c.code, [&c, builtIn = sim::BuiltInCommands().at(c.code)](
                                  sim::CardState& s, const sim::CardCommand& command) {
        sim::CardAnswer answer = builtIn(s, command);
        c.alter(s);
        return answer;
      });
    });
    state.block.motionTolerance = 2.5f;
    const CardStatus saved = SaveParameterBlock(state);
    WithCard([&c](sim::Card& card) { card.RestoreHandler(c.code); });

    EXPECT_EQ(saved.Text(), c.cause);
    EXPECT_EQ(state.card.lastStatus(), saved);
    EXPECT_EQ(SaveMessage(saved), std::string(kSaveFailed));
    const sim::ParameterImage card = WithCard([](sim::Card& k) { return k.image(); });
    EXPECT_TRUE(std::equal(state.image.begin(), state.image.end(), card.bytes().begin()));
    EXPECT_EQ(state.block.motionTolerance, 2.5f);
    EXPECT_TRUE(ParameterBlockDiffers(state));

    // The card takes it now: the next save sends the difference and goes through.
    dtl.traffic.clear();
    EXPECT_TRUE(SaveParameterBlock(state).ok());
    const Strings commands = dtl.Commands();
    EXPECT_EQ(Strings(commands.begin(), commands.begin() + static_cast<long>(c.resent.size())),
              c.resent);
    EXPECT_EQ(CardFloat(sim::image::kMotionTolerance, true), 2.5f);
    EXPECT_FALSE(ParameterBlockDiffers(state));
  }
}

}  // namespace
}  // namespace vesmer::module
