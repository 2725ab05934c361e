#include "module/page_writes.h"

#include <gtest/gtest.h>

#include "module/block_transfers.h"
#include "rack_fixture.h"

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
  EXPECT_EQ(dtl.Commands(), (Strings{"C104 64,32", "C4 160,0"}));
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
    state.link.settings = {};
    ASSERT_TRUE(ReadParameterBlock(state).ok()) << c.what;
    state.versionRead = true;
    state.block.motionTolerance += 1.0f;
    c.move(state.link.settings);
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
  state.link.settings = {};
  ASSERT_TRUE(ReadParameterBlock(state).ok());
  state.link.settings.N7FILENUM = 9;
  state.block.motionTolerance += 1.0f;
  EXPECT_TRUE(SaveParameterBlock(state).ok());
}

}  // namespace
}  // namespace vesmer::module
