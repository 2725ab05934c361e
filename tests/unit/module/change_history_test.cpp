/*
 * Checks the history of changes made to a card, from the line written before a command goes out to
 * the question asked about a change left without an outcome. Tests change the block or run a
 * command on the simulated rack, then read the log back, verify it and fold its lines into change
 * entries. A change with an unknown outcome, or one that failed after a chunk reached the card, is
 * looked up by card serial and can be saved as held or rolled back. The connection state points to
 * the log and remembers the card's serial between lookups.
 */
#include "module/change_history.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "../settings/temp_folder.h"
#include "module/address_change.h"
#include "module/block_transfers.h"
#include "module/calibration_steps.h"
#include "module/change_list.h"
#include "module/page_writes.h"
#include "module/scale_commands.h"
#include "module/unfinished_change.h"
#include "module/weight_test_history.h"
#include "rack_fixture.h"
#include "sim/card_commands.h"
#include "settings/address_builder.h"
#include "sim/parameter_image.h"
#include "support/unfinished_change.h"

namespace vesmer::module {
namespace {

class ChangeHistoryTest : public testing::RackFixture {
 protected:
  void SetUp() override {
    Connect();
    state.history = &log;
    state.program = "vesmer-test 1";
    // The block has to be read whole before a test edits it: a write is refused otherwise, and the
    // values read here are the old ones the history shows.
    ASSERT_TRUE(ReadParameterBlock(state).ok());
    dtl.traffic.clear();
  }

  // Reads the log from disk again on each call and verifies it, so a test that looks at its
  // changes also proves the history is still whole. The checks are EXPECT because a fatal
  // assertion cannot be used in a function that returns a value.
  std::vector<ChangeEntry> Changes() const {
    std::vector<HistoryLine> lines;
    EXPECT_TRUE(log.Read(lines).ok());
    EXPECT_TRUE(VerifyHistory(lines).whole());
    return CollectChanges(lines);
  }
  // Asks the simulated card directly and not over the link, so the call adds no command to the
  // traffic under test.
  int32_t CardSerial() {
    return WithCard([](sim::Card& card) { return card.factory().serialNumber; });
  }
  // The prefix is matched against texts such as "C104 32,32". A short code needs its trailing
  // space: "C4 " matches the save alone, while "C4" would also match a code such as 40.
  bool Sent(const std::string& prefix) const {
    const auto commands = dtl.Commands();
    return std::ranges::any_of(commands, [&](const std::string& c) { return c.starts_with(prefix); });
  }

  // The folder has to be declared before the log, whose path is built from it; members are also
  // destroyed in reverse order, so the folder goes last.
  settings::testing::TempFolder folder;
  HistoryLog log{folder.File("history.log")};
};

TEST_F(ChangeHistoryTest, ASaveRecordsEachChangedFieldWithItsOldAndNewValueAndTheCard) {
  const float before = state.block.motionTolerance;
  state.block.motionTolerance = before + 2.0f;
  ASSERT_TRUE(SaveParameterBlock(state).ok());

  const auto changes = Changes();
  ASSERT_EQ(changes.size(), 1u);
  const ChangeEntry& change = changes[0];
  EXPECT_EQ(change.kind, change_kind::kParameters);
  EXPECT_EQ(change.outcome, "done");
  EXPECT_EQ(change.serial, CardSerial());
  EXPECT_EQ(change.cardVersion, state.versionText);
  EXPECT_EQ(change.program, "vesmer-test 1");
  EXPECT_FALSE(change.user.empty());
  EXPECT_TRUE(change.time.ends_with("Z")) << change.time;
  ASSERT_EQ(change.changes.size(), 1u);
  EXPECT_EQ(change.changes[0].field, "motionTolerance");
  EXPECT_EQ(change.changes[0].label, "MotionTolerance");
  // The card starts at 1.0 and the test adds 2.0, hence 1.000 and 3.000. The texts carry the unit,
  // so they are for reading; the exact old value is in the image below.
  EXPECT_EQ(change.changes[0].from, "1.000 lbs");
  EXPECT_EQ(change.changes[0].to, "3.000 lbs");
  // The record keeps the image as it was, for a write back.
  ParameterImage kept{};
  // The way back goes from hex text to the card's wire image and from there to the block in
  // memory, which gives the old float exactly and not as rounded text.
  ASSERT_TRUE(ImageFromHex(change.before, kept));
  ParameterBlock old;
  WireToMemory(kept, old);
  EXPECT_EQ(old.motionTolerance, before);
}

TEST_F(ChangeHistoryTest, ARecordThatCannotBeWrittenRefusesTheChangeBeforeItGoesOut) {
  // The folder "missing" is not there, so the log cannot open its file and the first line of the
  // record fails.
  HistoryLog nowhere(folder.File("missing/history.log"));
  state.history = &nowhere;
  state.block.motionTolerance += 2.0f;
  const CardStatus saved = SaveParameterBlock(state);
  EXPECT_FALSE(saved.ok());
  EXPECT_NE(saved.text().find("missing/history.log"), std::string::npos) << saved.text();
  // Neither the chunk write nor the save may go out. The edit stays in the block in memory only.
  EXPECT_FALSE(Sent("C104")) << dtl.traffic.size();
  EXPECT_FALSE(Sent("C4 "));
  // A scale command is held to the same rule as a block write: without its record it does not
  // reach the card.
  EXPECT_FALSE(RunScaleCommand(state, command::kTare).answer.Answered());
  EXPECT_FALSE(Sent("C2 "));
}

TEST_F(ChangeHistoryTest, CalibrationStepsAndTheirDateAreRecordedWithTheirOutcome) {
  CalibrationSteps steps(state);
  state.block.calLowWeight = 10.0f;
  ASSERT_TRUE(steps.HardLow().status.ok());
  WithCard([](sim::Card& card) {
    // The card answers this step with a result code, so the transaction succeeds while the
    // calibration does not. That has to be recorded as refused, not as failed.
    card.SetHandler(command::kCalibrateSpan, [](sim::CardState&, const sim::CardCommand&) {
      return sim::CardAnswer{result::kNotEnoughCounts, {}};
    });
  });
  state.block.spanWeight = 800.0f;
  EXPECT_EQ(steps.HardSpan().resultCode, result::kNotEnoughCounts);
  state.block.calDay = 9;
  ASSERT_TRUE(steps.SaveCalibration().ok());

  const auto changes = Changes();
  // One entry for each action: the low step, the refused span step and the date record written by
  // the save.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].kind, change_kind::kCalibration);
  EXPECT_EQ(changes[0].step, "hard, low");
  EXPECT_EQ(changes[0].outcome, "done");
  const auto named = [](const ChangeEntry& c, const std::string& field) {
    return std::ranges::find(c.changes, field, &FieldChange::field) != c.changes.end();
  };
  EXPECT_TRUE(named(changes[0], "calLowWeight"));
  EXPECT_TRUE(named(changes[0], "zeroCount"));  // what the card changed, read back
  EXPECT_EQ(changes[1].outcome, "refused");
  EXPECT_EQ(changes[1].resultCode, result::kNotEnoughCounts);
  EXPECT_EQ(changes[2].kind, change_kind::kCalibrationDate);
  // Only the date field belongs to this entry; the span weight typed earlier is not listed again.
  ASSERT_EQ(changes[2].changes.size(), 1u);
  EXPECT_EQ(changes[2].changes[0].field, "calDay");
  EXPECT_EQ(changes[2].changes[0].label, "Calibration day");
  EXPECT_EQ(changes[2].changes[0].to, "9");

  const auto counters = CountChanges(changes);
  ASSERT_TRUE(counters.contains(CardSerial()));
  // Of the three entries two count, the low step and the date record.
  EXPECT_EQ(counters.at(CardSerial()).calibrations, 2);  // the refused step changed nothing
  EXPECT_EQ(counters.at(CardSerial()).configurationChanges, 0);
}

// A program that dies after the first line leaves the change unfinished, never unrecorded.
TEST_F(ChangeHistoryTest, AChangeCutOffBeforeItsOutcomeStaysUnknownForItsCard) {
  // The child gets a copy of the state but writes to the same file on disk, so the parent can read
  // what a dead program left behind.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The object is never deleted, and _exit runs no destructors, so nothing can close the change
    // with an outcome. The exit code tells the parent whether the first line was written.
    CardChange* change = new CardChange(state, change_kind::kParameters);
    ::_exit(change->opened().ok() ? 0 : 1);
  }
  int status = 0;
  // The parent waits before it reads, since otherwise the line might not be in the file yet.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto changes = Changes();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].outcome, kOutcomeUnknown);
  const auto unfinished = UnfinishedChange(changes, CardSerial());
  ASSERT_TRUE(unfinished.has_value());
  EXPECT_EQ(unfinished->line, 1);
  // The serial decides whose change it is, so a card with another number has nothing unfinished.
  EXPECT_FALSE(UnfinishedChange(changes, CardSerial() + 1).has_value());
  // A change with an unknown outcome is counted, because the card may have taken it.
  EXPECT_EQ(CountChanges(changes).at(CardSerial()).configurationChanges, 1);

  // A change recorded whole since then settles it.
  ASSERT_TRUE(RunScaleCommand(state, command::kZero).answer.Answered());
  EXPECT_FALSE(UnfinishedChange(Changes(), CardSerial()).has_value());
}

// Lines written before the page names were kept, and lines edited by hand, still list.
TEST(ChangeListTest, OldAndEditedRecordsStayReadable) {
  settings::testing::TempFolder folder;
  HistoryLog log(folder.File("history.log"));
  const HistoryRecord lines[] = {
      {{"change", "a"}, {"phase", "about to change"}, {"kind", "parameters"}, {"serial", 7},
       {"changes", {{{"field", "setpoint[1].preact"}, {"from", "1"}, {"to", "2"}},
                    {{"field", "countWeight"}, {"from", "1"}, {"to", "2"}}}}},
      {{"kind", "weight test"}, {"phase", "as found"}, {"serial", 7}, {"verdict", 5},
       {"steps", {{{"load", "x"}, {"pass", 1}, {"kind", "zero"}}, "junk"}}},
      {{"change", "b"}, {"phase", "about to change"}, {"kind", "zero"}, {"serial", 8}},
      {{"change", "b"}, {"phase", "outcome"}, {"outcome", "done"}, {"resultCode", "x"}},
      {{"kind", 5}, {"serial", 7}, {"outcome", 1}},
  };
  for (const HistoryRecord& line : lines) ASSERT_TRUE(log.Append(line).ok());
  std::vector<HistoryLine> read;
  ASSERT_TRUE(log.Read(read).ok());
  const std::vector<ChangeEntry> changes = CollectChanges(read);
  // Five lines give three entries: change a, the weight test, and change b, whose two lines are
  // joined by their id. The last line has a number where its kind should be and is left out.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[2].outcome, "done");
  ASSERT_EQ(changes[0].changes.size(), 2u);
  EXPECT_EQ(changes[0].changes[0].field, "setpoint[1].preact");
  // Field names count from 0 and labels from 1, so setpoint[1] is shown as Setpoint 2.
  EXPECT_EQ(changes[0].changes[0].label, "Setpoint 2 Preact");
  EXPECT_EQ(changes[0].changes[1].label, "countWeight");  // no page shows it

  ASSERT_TRUE(changes[1].weightTest.has_value());
  EXPECT_EQ(changes[1].kind, "weight test");
  EXPECT_EQ(changes[1].outcome, "");
  // The step that is a bare string is dropped. In the one that stays, the load "x" reads as 0 and
  // the pass value 1, which is no boolean, reads as false, so a damaged step cannot pass.
  ASSERT_EQ(changes[1].weightTest->steps.size(), 1u);
  EXPECT_EQ(changes[1].weightTest->steps[0].load, 0);
  EXPECT_FALSE(changes[1].weightTest->steps[0].pass);
  // A test changes nothing: the change before it stays unfinished.
  const auto unfinished = UnfinishedChange(changes, 7);
  ASSERT_TRUE(unfinished.has_value());
  EXPECT_EQ(unfinished->line, 1);
  // The next test's phase is found past the line of no kind.
  EXPECT_EQ(WeightTestPhase(read, 7), kAsFound);
}

// Has to differ from the value the card starts with, and is exact in binary, so the tests can
// compare floats for equality.
constexpr float kNewMotionTolerance = 7.5f;

// The card reached again after a program died between the chunks of a change and its save.
class UnfinishedChangeTest : public ChangeHistoryTest {
 protected:
  // The old value is noted first, because the helper puts the new one into the same block.
  void LeaveUnfinished() {
    oldMotionTolerance = state.block.motionTolerance;
    ASSERT_TRUE(test_support::LeaveUnfinishedChange(
        state, [](ParameterBlock& block) { block.motionTolerance = kNewMotionTolerance; }));
  }
  // The first value is the one the card works with now, the second the one it has saved. They
  // differ while a change is unfinished and agree once it is settled.
  std::pair<float, float> CardMotionTolerance() { return test_support::CardMotionTolerance(*rack); }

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
    // The chunk reached the card but the save did not: 7.5 is in use, and the old value is still
    // the saved one.
    EXPECT_EQ(CardMotionTolerance(), std::pair(kNewMotionTolerance, oldMotionTolerance));

    const std::optional<ChangeEntry> found = FindUnfinishedChange(state);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->kind, change_kind::kParameters);
    EXPECT_EQ(found->outcome, kOutcomeUnknown);
    EXPECT_TRUE(CanRollBack(*found));

    ASSERT_TRUE(SettleUnfinishedChange(state, *found, c.how).ok());
    const float kept = c.newKept ? kNewMotionTolerance : oldMotionTolerance;
    EXPECT_EQ(CardMotionTolerance(), std::pair(kept, kept));
    EXPECT_EQ(state.block.motionTolerance, kept);
    const std::vector<ChangeEntry> changes = Changes();
    EXPECT_EQ(changes.back().kind, c.kind);
    EXPECT_EQ(changes.back().outcome, "done");
    // The entry is looked up again by id, since found is a copy from before the settlement. Its
    // settledLine must now name the line of the settlement, which is an entry of its own at the
    // end of the history.
    const auto settled = std::ranges::find(changes, found->id, &ChangeEntry::id);
    ASSERT_NE(settled, changes.end());
    EXPECT_EQ(settled->settledLine, changes.back().line);
    EXPECT_FALSE(FindUnfinishedChange(state).has_value());
    // Settled once: a second settling sends nothing.
    const uint64_t taken = WithCard([](sim::Card& card) { return card.commandsTaken(); });
    // The copy passed in still dates from before the settlement, so the call must fail even though
    // that entry does not show it as settled.
    EXPECT_FALSE(SettleUnfinishedChange(state, *found, c.how).ok());
    EXPECT_EQ(WithCard([](sim::Card& card) { return card.commandsTaken(); }), taken);

    // The next case starts from the old value, saved.
    state.block.motionTolerance = oldMotionTolerance;
    ASSERT_TRUE(SaveParameterBlock(state).ok());
  }
}

TEST_F(UnfinishedChangeTest, ASettlingTheCardRefusesLeavesTheChangeToBeAskedAgain) {
  LeaveUnfinished();
  const std::optional<ChangeEntry> found = FindUnfinishedChange(state);
  ASSERT_TRUE(found.has_value());
  // Only the save command is forced to fail, so the settlement gets as far as the card and is
  // recorded as refused.
  WithCard([](sim::Card& c) { c.faults().forcedResults[command::kSaveParameters] = -1; });
  EXPECT_FALSE(SettleUnfinishedChange(state, *found, Settlement::kSaveAsHeld).ok());
  EXPECT_EQ(Changes().back().outcome, "refused");
  const std::optional<ChangeEntry> again = FindUnfinishedChange(state);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->id, found->id);
  // History lines count from 1, so 0 means that nothing has settled the change.
  EXPECT_EQ(again->settledLine, 0);

  WithCard([](sim::Card& c) { c.faults().forcedResults.clear(); });
  // The refused attempt does not bind the operator: the other settlement can still be chosen.
  ASSERT_TRUE(SettleUnfinishedChange(state, *again, Settlement::kRollBack).ok());
  EXPECT_EQ(CardMotionTolerance(), std::pair(oldMotionTolerance, oldMotionTolerance));
}

TEST_F(UnfinishedChangeTest, AnotherCardIsNotOfferedItAndAWeightTestDoesNotSettleIt) {
  LeaveUnfinished();
  // A weight test since changes nothing on the card: the change is still unfinished.
  TestSetup setup;
  setup.interval = 0.5;
  setup.max = 1000;
  setup.loads = {0};
  std::string phase;
  ASSERT_TRUE(RecordWeightTest(state, setup, JudgeTest(setup, {}), "lbs", phase).ok());
  ASSERT_EQ(Changes().back().kind, kWeightTestKind);
  ASSERT_TRUE(FindUnfinishedChange(state).has_value());

  WithCard([](sim::Card& c) { c.factory().serialNumber += 1; });
  // The state remembers the serial it last used for the history. Without this reset the lookup
  // could go on with the old card's number.
  state.historyCardSerial.reset();
  EXPECT_FALSE(FindUnfinishedChange(state).has_value());
}

// The link breaks, or the card refuses, part-way through a save of two chunks: a failure after
// the card acknowledged a chunk leaves it with old and new values and is offered as unfinished;
// one before any chunk reached it changed nothing and is not.
TEST_F(UnfinishedChangeTest, AChangeThatFailedAfterAChunkReachedTheCardIsOfferedAsUnfinished) {
  struct Case {
    const char* name;
    int refusedChunk;  // the chunk write the driver refuses; -1 for none
    bool saveRefused;
    const char* outcome;
    std::vector<std::string> acknowledged;
  };
  const Case cases[] = {
      {"link lost at the second chunk", 1, false, "failed", {"tareWeight"}},
      {"link lost at the first chunk", 0, false, "failed", {}},
      {"save refused", -1, true, "refused", {"tareWeight", "capacity"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ReadParameterBlock(state).ok());
    const float oldTare = state.block.tareWeight, oldCapacity = state.block.capacity;
    // Only chunks with edits are written, so the first and third chunk of the block go out as
    // write 0 and write 1, which is how refusedChunk counts them.
    state.block.tareWeight = oldTare + 5.0f;          // first chunk
    state.block.capacity = oldCapacity + 1000.0f;     // third chunk
    dtl.traffic.clear();
    int chunk = 0;
    // Command n is already in the traffic when the driver asks about it. The counter moves only on
    // chunk writes, because && skips it for other commands; with refusedChunk 1 the tare weight
    // goes through and the capacity is refused, and -1 never matches.
    dtl.refuseCommand = [&](int n) {
      return dtl.Commands()[static_cast<size_t>(n)].starts_with("C104 ") &&
             chunk++ == c.refusedChunk;
    };
    if (c.saveRefused) {
      WithCard([](sim::Card& card) { card.faults().forcedResults[command::kSaveParameters] = -1; });
    }
    EXPECT_FALSE(SaveParameterBlock(state).ok());
    // The handler refers to locals of this pass, so it has to be replaced before they go out of
    // scope, and the settlement below needs a working link.
    dtl.refuseCommand = [](int) { return false; };
    WithCard([](sim::Card& card) { card.faults().forcedResults.clear(); });

    const ChangeEntry failed = Changes().back();
    EXPECT_EQ(failed.outcome, c.outcome);
    std::vector<std::string> acknowledged;
    for (const FieldChange& field : failed.acknowledged) acknowledged.push_back(field.field);
    // The acknowledged fields are those the card confirmed before the failure, in the order of the
    // block. They decide whether the change is offered as unfinished.
    EXPECT_EQ(acknowledged, c.acknowledged);

    state.historyCardSerial.reset();
    const std::optional<ChangeEntry> found = FindUnfinishedChange(state);
    EXPECT_EQ(found.has_value(), !c.acknowledged.empty());
    if (found) {
      EXPECT_EQ(found->id, failed.id);
      ASSERT_TRUE(SettleUnfinishedChange(state, *found, Settlement::kRollBack).ok());
      EXPECT_FALSE(FindUnfinishedChange(state).has_value());
    }
    // Nothing of the change stays on the card, saved or not.
    const auto kept = [](const sim::ParameterImage& image) {
      return std::pair(image.Float(sim::image::kTareWeight), image.Float(sim::image::kCapacity));
    };
    // Holds for all three cases: after a roll back, or when no chunk arrived, both the values in
    // use and the saved ones are the old ones.
    EXPECT_EQ(WithCard([&](sim::Card& card) { return kept(card.image()); }),
              std::pair(oldTare, oldCapacity));
    EXPECT_EQ(WithCard([&](sim::Card& card) { return kept(card.savedImage()); }),
              std::pair(oldTare, oldCapacity));
  }
}

// Two cards, each left with an unfinished change by the run before, in slots 3 and 5.
class TwoCardsTest : public testing::RackFixture {
 protected:
  TwoCardsTest() : RackFixture(sim::RackConfig{.moreCardSlots = {5}}) {}

  // The block is read after each move, because a block read from one slot must not be written to
  // another. The run ends at slot 3 without a command sent there, so the tests decide when a card
  // first answers.
  void SetUp() override {
    Connect();
    state.history = &log;
    state.program = "vesmer-test 1";
    for (const int slot : {3, 5}) {
      MoveTo(slot);
      ASSERT_TRUE(ReadParameterBlock(state).ok());
      ASSERT_TRUE(test_support::LeaveUnfinishedChange(
          state, [](ParameterBlock& block) { block.motionTolerance = kNewMotionTolerance; }));
    }
    MoveTo(3);
  }
  // As Comm Setup takes another slot.
  void MoveTo(int slot) {
    // The slot and the address built from it change together inside ChangeConnection; a new slot
    // number without a rebuilt address would leave the two in disagreement.
    ChangeConnection(state, [&] {
      state.settings().Slot = slot;
      settings::BuildAddressFromSettings(state.settings(), state.destination());
    });
  }
  int32_t SerialIn(int slot) {
    return rack->WithCardIn(slot, [](sim::Card& card) { return card.factory().serialNumber; });
  }

  settings::testing::TempFolder folder;
  HistoryLog log{folder.File("history.log")};
};

TEST_F(TwoCardsTest, EachCardReachedIsAskedAboutItsOwnChangeOnceARun) {
  ASSERT_NE(SerialIn(3), SerialIn(5));
  int reached = 0;
  // The watch is made after the setup, so the answers of the setup do not count as the first one.
  UnfinishedChangeWatch watch(state, [&] { ++reached; });
  // Told once, at the first answer of the run, however many follow before it looks.
  ASSERT_TRUE(state.card.ReadHandshake().ok());
  ASSERT_TRUE(state.card.ReadHandshake().ok());
  EXPECT_EQ(reached, 1);
  const std::optional<ChangeEntry> first = watch.Take();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->serial, SerialIn(3));
  // Take hands the change out once; a second call finds nothing, though the change is still
  // unsettled.
  EXPECT_FALSE(watch.Take().has_value());
  ASSERT_TRUE(state.card.ReadHandshake().ok());
  EXPECT_EQ(reached, 1);

  // Another slot: nothing until a card answers there, then that card's own change.
  MoveTo(5);
  // The move alone tells nothing, since it is not yet known whether a card answers there.
  EXPECT_EQ(reached, 1);
  ASSERT_TRUE(state.card.ReadHandshake().ok());
  EXPECT_EQ(reached, 2);
  const std::optional<ChangeEntry> second = watch.Take();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->serial, SerialIn(5));
  EXPECT_NE(second->address, first->address);

  // An empty slot answers nothing; the first card again was asked already.
  MoveTo(7);
  EXPECT_FALSE(state.card.ReadHandshake().ok());
  EXPECT_EQ(reached, 2);
  EXPECT_FALSE(watch.Take().has_value());
  MoveTo(3);
  ASSERT_TRUE(state.card.ReadHandshake().ok());
  // The callback comes once for each connection that gets an answer, so it runs again for slot 3.
  // The question comes once for each card, so Take stays empty.
  EXPECT_EQ(reached, 3);
  EXPECT_FALSE(watch.Take().has_value());
}

TEST_F(TwoCardsTest, ACardMovedOrReplacedIsNotOfferedTheChangeMadeWhereItIsNow) {
  // The card of slot 3 now sits in slot 5, and slot 3 holds a new card.
  const int32_t moved = SerialIn(3);
  rack->WithCardIn(5, [&](sim::Card& card) { card.factory().serialNumber = moved; });
  // Slot 5 now has the right serial at the wrong address, and slot 3 the right address with the
  // wrong serial. Both have to match the recorded change before it is offered.
  rack->WithCardIn(3, [&](sim::Card& card) { card.factory().serialNumber = moved + 100; });
  UnfinishedChangeWatch watch(state, [] {});
  for (const int slot : {3, 5}) {
    SCOPED_TRACE(slot);
    MoveTo(slot);
    ASSERT_TRUE(state.card.ReadHandshake().ok());
    EXPECT_FALSE(watch.Take().has_value());
  }
}

}  // namespace
}  // namespace vesmer::module
