/*
 * Checks that a parameter change cut short is found again and can be settled, using a simulated
 * card and a history log in a temporary folder. Each test first leaves a change half done: the
 * card works with the new value but has the old one saved, and the history does not know the
 * outcome. The tests then settle the change, or search for it after something else has happened,
 * and compare the card, the state and the history.
 */
#include "module/unfinished_change.h"

#include <gtest/gtest.h>
#include <vector>

#include "../settings/temp_folder.h"
#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/page_writes.h"
#include "module/weight_test_history.h"
#include "rack_fixture.h"
#include "sim/card.h"
#include "sim/parameter_image.h"
#include "support/unfinished_change.h"

namespace vesmer::module {
namespace {

// Must differ from the value the simulated card starts with, or saving and rolling back would look
// the same.
constexpr float kNewMotionTolerance = 7.5f;

class UnfinishedChangeTest : public testing::RackFixture {
 protected:
  void SetUp() override {
    Connect();
    state.history = &log;
    state.program = "vesmer-test 1";
    ASSERT_TRUE(ReadParameterBlock(state).ok());
    // Kept from before any change, as the value a rollback must bring back.
    oldMotionTolerance = state.block.motionTolerance;
  }

  void LeaveUnfinished() {
    ASSERT_TRUE(test_support::LeaveUnfinishedChange(
        state, [](ParameterBlock& block) { block.motionTolerance = kNewMotionTolerance; }));
  }

  // The motion tolerance the card works with, and the one it keeps over a power-up.
  std::pair<float, float> CardMotionTolerance() {
    return WithCard([](sim::Card& c) {
      return std::pair{c.image().Float(sim::image::kMotionTolerance),
                       c.savedImage().Float(sim::image::kMotionTolerance)};
    });
  }
  std::vector<ChangeEntry> Changes() const {
    std::vector<HistoryLine> lines;
    // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT. Each
    // look at the changes also checks that the history is still whole.
    EXPECT_TRUE(log.Read(lines).ok());
    EXPECT_TRUE(VerifyHistory(lines).whole());
    return CollectChanges(lines);
  }

  settings::testing::TempFolder folder;
  // Declared after folder because its path comes from it; members are built in this order and
  // destroyed in reverse.
  HistoryLog log{folder.File("history.log")};
  float oldMotionTolerance = 0;
};

TEST_F(UnfinishedChangeTest, EachSettlementLeavesTheCardAndTheHistoryAsChosen) {
  struct Case {
    Settlement how;
    const char* kind;
    bool newKept;
  };
  for (const Case& c : {Case{Settlement::kSaveAsHeld, change_kind::kUnfinishedSaved, true},
                        Case{Settlement::kRollBack, change_kind::kUnfinishedRolledBack, false}}) {
    SCOPED_TRACE(c.kind);
    LeaveUnfinished();
    EXPECT_EQ(CardMotionTolerance(), std::pair(kNewMotionTolerance, oldMotionTolerance));

    const std::optional<ChangeEntry> found = FindUnfinishedChange(state);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->kind, change_kind::kParameters);
    EXPECT_EQ(found->outcome, kOutcomeUnknown);
    EXPECT_TRUE(CanRollBack(*found));

    ASSERT_TRUE(SettleUnfinishedChange(state, *found, c.how).ok());
    // After either settlement the working and the saved value agree: both 7.5 when saved as held,
    // both the old value when rolled back.
    const float kept = c.newKept ? kNewMotionTolerance : oldMotionTolerance;
    EXPECT_EQ(CardMotionTolerance(), std::pair(kept, kept));
    EXPECT_EQ(state.block.motionTolerance, kept);
    const std::vector<ChangeEntry> changes = Changes();
    EXPECT_EQ(changes.back().kind, c.kind);
    EXPECT_EQ(changes.back().outcome, "done");
    EXPECT_FALSE(FindUnfinishedChange(state).has_value());
    // Settled once: a second settling sends nothing.
    const uint64_t taken = WithCard([](sim::Card& card) { return card.commandsTaken(); });
    EXPECT_FALSE(SettleUnfinishedChange(state, *found, c.how).ok());
    EXPECT_EQ(WithCard([](sim::Card& card) { return card.commandsTaken(); }), taken);

    // The next case starts from the old value, saved.
    state.block.motionTolerance = oldMotionTolerance;
    ASSERT_TRUE(SaveParameterBlock(state).ok());
  }
}

TEST_F(UnfinishedChangeTest, AnotherCardIsNotOfferedItAndAWeightTestDoesNotSettleIt) {
  LeaveUnfinished();
  // A weight test since changes nothing on the card: the change is still unfinished.
  TestSetup setup;
  setup.interval = 0.5;
  setup.max = 1000;
  setup.loads = {0};
  std::string phase;
  // No step was judged, so the verdict means nothing here; only the history entry matters.
  ASSERT_TRUE(RecordWeightTest(state, setup, JudgeTest(setup, {}), "lbs", phase).ok());
  // The weight test is now the newest entry, so the search has to look past it to find the change.
  ASSERT_EQ(Changes().back().kind, kWeightTestKind);
  ASSERT_TRUE(FindUnfinishedChange(state).has_value());

  WithCard([](sim::Card& c) { c.factory().serialNumber += 1; });
  // The remembered serial number is cleared too, so that the search cannot match the change by the
  // old one.
  state.historyCardSerial.reset();
  EXPECT_FALSE(FindUnfinishedChange(state).has_value());
}

}  // namespace
}  // namespace vesmer::module
