#include "module/calibration_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "module/block_transfers.h"
#include "module/page_writes.h"
#include "rack_fixture.h"
#include "sim/card_commands.h"
#include "sim/parameter_image.h"

namespace vesmer::module {
namespace {

using Strings = std::vector<std::string>;
const Strings kFullRead{"C105 0,32",  "C105 32,32",  "C105 64,32",
                        "C105 96,32", "C105 128,32", "C105 160,20"};

Strings Then(Strings head, const Strings& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class CalibrationStepsTest : public testing::RackFixture {
 protected:
  void SetUp() override {
    Connect();
    ReadBlock();
  }

  void ReadBlock() {
    ASSERT_TRUE(ReadParameterBlock(state).ok());
    dtl.traffic.clear();
  }
  // The card answers `code` with `result` and does nothing.
  void Answer(uint16_t code, int16_t result) {
    WithCard([=](sim::Card& card) {
      card.SetHandler(code, [result](sim::CardState&, const sim::CardCommand&) {
        return sim::CardAnswer{result, {}};
      });
    });
  }
  sim::ParameterImage CardImage() {
    return WithCard([](sim::Card& card) { return card.image(); });
  }
  void Load(double pounds) {
    WithCard([=](sim::Card& card) { card.scale().SetAppliedWeight(pounds); });
    rack->RunScans(20);
  }
  float GrossWeight() {
    for (int i = 0; i < 3; ++i) {
      if (!ReadWeightRecord(state).ok()) return NAN;
    }
    return state.weight.grossWeight;
  }

  CalibrationSteps steps{state};
};

// The low step moves the card's zero; a span weight typed after it (as the hard method's
// instructions have it) goes to the card in the same chunk as the zero. The span step must
// find the low step's zero there, not the one the block held before the low step.
TEST_F(CalibrationStepsTest, SpanWeightTypedAfterTheLowStepKeepsItsZero) {
  WithCard([](sim::Card& card) {
    card.image().SetI32(sim::image::kZeroCount, card.image().I32(sim::image::kZeroCount) + 1000000);
  });
  ReadBlock();
  Load(0.0);
  ASSERT_LT(GrossWeight(), -50.0f);  // the scale is off before it is calibrated

  const StepOutcome low = steps.HardLow();
  ASSERT_TRUE(low.status.ok());
  ASSERT_EQ(low.resultCode, result::kDone);
  const int32_t lowZero = CardImage().I32(sim::image::kZeroCount);
  EXPECT_EQ(state.block.zeroCount, lowZero);

  state.block.spanWeight = 800.0f;
  Load(800.0);
  const StepOutcome span = steps.HardSpan();
  ASSERT_TRUE(span.status.ok());
  ASSERT_EQ(span.resultCode, result::kDone);
  EXPECT_EQ(CardImage().I32(sim::image::kZeroCount), lowZero);
  EXPECT_NEAR(GrossWeight(), 800.0f, 0.5f);
  Load(0.0);
  EXPECT_NEAR(GrossWeight(), 0.0f, 0.5f);
}

// Edits reach the card before it calibrates; what it changed comes back before anything else
// is written.
TEST_F(CalibrationStepsTest, StepWritesTheEditsThenCalibratesThenReadsTheBlockBack) {
  state.block.calLowWeight = 10.0f;
  steps.HardLow();
  EXPECT_EQ(dtl.Commands(), Then({"C104 32,32", "C100 160,0"}, kFullRead));
  EXPECT_FALSE(ParameterBlockDiffers(state));
  EXPECT_EQ(CardImage().Float(sim::image::kCalLowWeight), 10.0f);
}

// A read back that fails bars the next write until a read comes whole.
TEST_F(CalibrationStepsTest, FailedReadBackBarsTheNextWrite) {
  dtl.refuseCommand = [](int n) { return n == 1; };  // the first chunk of the read back
  const StepOutcome y4 = steps.Y4();
  EXPECT_TRUE(y4.status.ok());
  EXPECT_TRUE(steps.pending());
  dtl.refuseCommand = [](int) { return false; };
  dtl.traffic.clear();
  EXPECT_EQ(steps.Y4().status, kBlockNotReadWhole);
  EXPECT_EQ(dtl.traffic, Strings{});
}

// The card carries the low step out but its answer never comes: the block may hold the old
// zero, so the span step must not write it back.
TEST_F(CalibrationStepsTest, StepLeftUnansweredBarsTheNextWrite) {
  WithCard([](sim::Card& card) {
    card.SetHandler(command::kCalibrateLow, [](sim::CardState& card, const sim::CardCommand&) {
      card.image.SetI32(sim::image::kZeroCount, card.image.I32(sim::image::kZeroCount) + 5);
      card.faults.silent = true;
      return sim::CardAnswer{};
    });
  });
  state.block.spanWeight = state.block.calLowWeight + 100.0f;
  EXPECT_FALSE(steps.HardLow().status.ok());
  WithCard([](sim::Card& card) { card.faults().silent = false; });
  dtl.traffic.clear();
  state.block.spanWeight += 1.0f;
  EXPECT_EQ(steps.HardSpan().status, kBlockNotReadWhole);
  EXPECT_EQ(dtl.traffic, Strings{});
}

TEST_F(CalibrationStepsTest, OutcomesPendingAndHalfHardCalibration) {
  struct Case {
    const char* what;
    std::function<StepOutcome(CalibrationSteps&)> step;
    uint16_t code;
    std::optional<int16_t> answer;  // none: the command does not reach the card
    bool pending;
    bool halfHard;
    int16_t lastCalType;  // the card holds 3 before
  };
  const auto y4 = [](CalibrationSteps& s) { return s.Y4(); };
  const auto low = [](CalibrationSteps& s) { return s.HardLow(); };
  const auto span = [](CalibrationSteps& s) { return s.HardSpan(); };
  const auto soft = [](CalibrationSteps& s) { return s.Soft(1000.0f, 2.0f); };
  const Case cases[] = {
      {"Y4 done", y4, command::kCalibrateY4, 0, true, false, cal_type::kY4},
      {"Y4 in motion", y4, command::kCalibrateY4, result::kMotionBit, true, false, 3},
      {"Y4 unanswered", y4, command::kCalibrateY4, std::nullopt, false, false, 3},
      {"soft done", soft, command::kSoftCalibration, 0, true, false, cal_type::kSoft},
      {"soft unanswered", soft, command::kSoftCalibration, std::nullopt, false, false, 3},
      // A hard step counts as pending once its command is on its way.
      {"low done", low, command::kCalibrateLow, 0, true, false, cal_type::kHard},
      {"low unanswered", low, command::kCalibrateLow, std::nullopt, true, false, 3},
      {"span done", span, command::kCalibrateSpan, 0, true, false, cal_type::kHard},
      {"span refused", span, command::kCalibrateSpan, result::kNotEnoughCounts, true, true, 3},
      {"span unanswered", span, command::kCalibrateSpan, std::nullopt, true, true, 3},
  };
  for (const Case& c : cases) {
    WithCard([](sim::Card& card) { card.image().SetI16(sim::image::kLastCalType, 3); });
    ReadBlock();
    if (c.answer) Answer(c.code, *c.answer);
    // Nothing to write before the step: its command is the first one.
    dtl.refuseCommand = [&c](int n) { return n == 0 && !c.answer; };
    CalibrationSteps tried(state);

    const StepOutcome outcome = c.step(tried);
    EXPECT_EQ(outcome.status.ok(), c.answer.has_value()) << c.what;
    EXPECT_EQ(outcome.resultCode, c.answer.value_or(0)) << c.what;
    EXPECT_EQ(tried.pending(), c.pending) << c.what;
    EXPECT_EQ(tried.halfHard(), c.halfHard) << c.what;
    EXPECT_EQ(state.block.lastCalType, c.lastCalType) << c.what;
    dtl.refuseCommand = [](int) { return false; };
    WithCard([&c](sim::Card& card) { card.SetHandler(c.code, sim::BuiltInCommands().at(c.code)); });
  }
}

TEST_F(CalibrationStepsTest, AStepTheCardCarriesOutEndsHalfAHardCalibration) {
  Answer(command::kCalibrateSpan, result::kNotEnoughCounts);
  steps.HardLow();
  steps.HardSpan();
  ASSERT_TRUE(steps.halfHard());
  steps.HardLow();
  EXPECT_FALSE(steps.halfHard());
}

TEST_F(CalibrationStepsTest, HardStepsNeedTheSpanAboveTheLowWeight) {
  state.block.calLowWeight = state.block.spanWeight;
  EXPECT_FALSE(steps.SpanAboveLow());
  EXPECT_EQ(steps.HardLow().status, CalibrationSteps::kSpanNotAboveLow);
  EXPECT_EQ(steps.HardSpan().status, CalibrationSteps::kSpanNotAboveLow);
  EXPECT_EQ(dtl.traffic, Strings{});
  EXPECT_FALSE(steps.pending());
}

TEST_F(CalibrationStepsTest, SoftCalibrationTakesTheTypedValuesInTheShownUnit) {
  state.weightUnitFactor = kKilogramFactor;
  steps.Soft(500.0f, 2.5f);
  const sim::ParameterImage card = CardImage();
  EXPECT_EQ(card.Float(sim::image::kCapacity), 500.0f / kKilogramFactor);
  EXPECT_EQ(card.Float(sim::image::kSensitivity), 2.5f);
}

TEST_F(CalibrationStepsTest, SaveWritesTheDateRecordThenSavesAndReads) {
  steps.Y4();
  state.block.calYear = 2025;
  state.block.calMonth = 6;
  state.block.calDay = 14;
  state.block.calInitials = {'J', 'D'};
  dtl.traffic.clear();
  ASSERT_TRUE(steps.SaveCalibration().ok());
  EXPECT_EQ(dtl.Commands(), (Strings{"C104 156,8", "C4 156,0"}));
  EXPECT_TRUE(steps.pending());
  EXPECT_EQ(steps.ReadAfterSave(), std::optional<CardStatus>(CardStatus()));
  EXPECT_FALSE(steps.pending());
  const sim::ParameterImage saved = WithCard([](sim::Card& card) { return card.savedImage(); });
  EXPECT_EQ(saved.I16(sim::image::kCalYear), 2025);
  EXPECT_EQ(saved.bytes()[sim::image::kCalInitials + 1], 'D');
  EXPECT_EQ(saved.I16(sim::image::kLastCalType), cal_type::kY4);
}

TEST_F(CalibrationStepsTest, SaveThatFailsKeepsTheCalibrationPending) {
  steps.Y4();
  dtl.refuseCommand = [](int n) { return n == 1; };  // the save command
  dtl.traffic.clear();
  EXPECT_FALSE(steps.SaveCalibration().ok());
  EXPECT_EQ(dtl.Commands(), (Strings{"C104 156,8", "C4 156,0"}));
  EXPECT_TRUE(steps.pending());
}

// A calibration belongs to the card calibrated: once commands go elsewhere, neither its date
// nor its cancel goes out, and it stays pending until they go back there.
TEST_F(CalibrationStepsTest, SaveAndCancelGoNowhereButToTheCardCalibrated) {
  steps.Y4();
  state.settings().Slot = 5;
  dtl.traffic.clear();
  const CardStatus saved = steps.SaveCalibration();
  EXPECT_EQ(saved.code(), kCauseBlockFromOtherAddress);
  EXPECT_EQ(saved.text(),
            "calibration made at simulator station 1 slot 3, module files, commands now go to "
            "simulator station 1 slot 5, module files: nothing written");
  EXPECT_EQ(steps.Restore(), saved);
  EXPECT_EQ(dtl.traffic, Strings{});
  EXPECT_TRUE(steps.pending());

  state.settings().Slot = 3;
  EXPECT_TRUE(steps.SaveCalibration().ok());
  EXPECT_EQ(dtl.Commands(), (Strings{"C104 156,8", "C4 156,0"}));
}

TEST_F(CalibrationStepsTest, SaveOnARemoteRackLeavesTheReadToTheNextEntry) {
  steps.Y4();
  ASSERT_TRUE(steps.SaveCalibration().ok());
  state.settings().RemoteUnit = 1;
  dtl.traffic.clear();
  EXPECT_FALSE(steps.ReadAfterSave().has_value());
  EXPECT_EQ(dtl.traffic, Strings{});
  EXPECT_FALSE(state.parametersRead);
  EXPECT_FALSE(steps.pending());
}

TEST_F(CalibrationStepsTest, RestoreBringsTheOldCalibrationBack) {
  const float before = state.block.countWeight;
  WithCard([](sim::Card& card) {
    for (sim::LoadSensor& sensor : card.scale().sensors()) sensor.ratedOutputMvPerV = 2.2;
  });
  ASSERT_EQ(steps.Soft(1000.0f, 2.2f).resultCode, result::kDone);
  ASSERT_NE(state.block.countWeight, before);
  Answer(command::kCalibrateSpan, result::kNotEnoughCounts);
  steps.HardSpan();
  ASSERT_TRUE(steps.halfHard());

  dtl.traffic.clear();
  EXPECT_TRUE(steps.Restore().ok());
  EXPECT_TRUE(steps.ReadAfterRestore().ok());
  EXPECT_EQ(dtl.Commands(), Then({"C16 160,0"}, kFullRead));
  EXPECT_EQ(state.block.countWeight, before);
  EXPECT_FALSE(steps.pending());
  EXPECT_FALSE(steps.halfHard());
}

}  // namespace
}  // namespace vesmer::module

namespace vesmer::module {
namespace {

// The card refuses the date record or the save: the save failed, the calibration still waits.
TEST_F(CalibrationStepsTest, RefusedDateRecordOrSaveKeepsTheCalibrationPending) {
  for (const uint16_t code : {uint16_t{104}, uint16_t{4}}) {
    steps.Y4();
    WithCard([code](sim::Card& card) { card.faults().forcedResults[code] = -1; });
    const CardStatus saved = steps.SaveCalibration();
    WithCard([](sim::Card& card) { card.faults() = {}; });
    EXPECT_EQ(saved.Text(), code == 104 ? "card: command 104 at offset 156 refused: result -1"
                                        : "card: command 4 refused: result -1");
    EXPECT_TRUE(steps.pending()) << code;
  }
}

// The card saved but keeps another date than the one written: the read after the save says so.
TEST_F(CalibrationStepsTest, ReadAfterSaveThatFindsAnotherDateFails) {
  steps.Y4();
  state.block.calDay = 14;
  WithCard([](sim::Card& card) {
    card.SetHandler(104, [builtIn = sim::BuiltInCommands().at(104)](
                             sim::CardState& s, const sim::CardCommand& command) {
      sim::CardAnswer answer = builtIn(s, command);
      s.image.SetI16(sim::image::kCalDay, 15);
      return answer;
    });
  });
  ASSERT_TRUE(steps.SaveCalibration().ok());
  const std::optional<CardStatus> read = steps.ReadAfterSave();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Text(), "card: card holds other values than written: calDay");
  EXPECT_EQ(state.card.lastStatus(), *read);
  EXPECT_EQ(state.block.calDay, 15);  // the page shows what the card holds
}

}  // namespace
}  // namespace vesmer::module
