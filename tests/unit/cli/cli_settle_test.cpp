/*
 * Leaves a parameter change half done on the simulated card, then checks that the history command
 * lists it and that settle either saves it or rolls it back. AnotherProgram plays the earlier
 * process: it works on the same rack and history file through the module layer, and the commands
 * under test then find what it left. The value it read before changing anything is kept as the
 * expected result of a roll-back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cli/reporter.h"
#include "cli_fixture.h"
#include "module/block_transfers.h"
#include "module/history_log.h"
#include "module/page_writes.h"
#include "module/run_state.h"
#include "module/startup.h"
#include "platform/timer_queue.h"
#include "settings/settings_file.h"
#include "sim/card.h"
#include "sim/parameter_image.h"
#include "support/unfinished_change.h"

namespace vesmer::cli {
namespace {

// Must differ from the value the card starts with, or saving and rolling back would give the same
// result.
constexpr float kNewMotionTolerance = 7.5f;

class CliSettleTest : public testing::CliFixture {
 protected:
  // Another vesmer-cli that read the card's parameters, then did `then` with them.
  void AnotherProgram(const std::function<void(module::RunState&)>& then) {
    platform::TimerQueue timers(clock);
    module::RunState state(*drivers.library, timers);
    module::HistoryLog log(settings::HistoryFilePath());
    state.history = &log;
    state.program = "vesmer-cli test";
    const settings::SettingsFile settingsFile(settings::SettingsFilePath());
    // The order matters: start-up takes the settings, first contact reaches the card, and only
    // then can the parameter block be read for the callback to change. A failed assertion leaves
    // this function early, so the callback is not run.
    module::StartUp(state, settingsFile, env.dtsaPath);
    ASSERT_EQ(module::FirstContact(state), "");
    ASSERT_TRUE(module::ReadParameterBlock(state).ok());
    // Read before the callback can alter the block.
    oldMotionTolerance = state.block.motionTolerance;
    then(state);
    state.CloseLinkSession();
  }
  // A restore of another vesmer-cli that died between its chunks and its save.
  void LeaveUnfinished() {
    AnotherProgram([](module::RunState& state) {
      ASSERT_TRUE(test_support::LeaveUnfinishedChange(state, [](module::ParameterBlock& block) {
        block.motionTolerance = kNewMotionTolerance;
      }));
    });
  }
  std::pair<float, float> CardMotionTolerance() { return test_support::CardMotionTolerance(*rack); }

  float oldMotionTolerance = 0;
};

TEST_F(CliSettleTest, TheUnfinishedChangeIsListedAndEachSettlementLeavesTheCardAsAsked) {
  for (const std::string action : {"save", "roll-back"}) {
    SCOPED_TRACE(action);
    LeaveUnfinished();
    ASSERT_EQ(Run({"history", "--unfinished"}), kExitOk) << err.str();
    EXPECT_NE(out.str().find("  parameters  card 44100123  outcome unknown"), std::string::npos)
        << out.str();

    ASSERT_EQ(Run({"settle", action, "--json"}), kExitOk) << out.str() << err.str();
    EXPECT_NE(out.str().find("\"settled\":true"), std::string::npos) << out.str();
    // After save both values must be 7.5; after roll-back both must be what AnotherProgram read
    // first.
    const float kept = action == "save" ? kNewMotionTolerance : oldMotionTolerance;
    EXPECT_EQ(CardMotionTolerance(), std::pair(kept, kept));

    ASSERT_EQ(Run({"history", "--unfinished", "--json"}), kExitOk);
    EXPECT_NE(out.str().find("\"changes\":[]"), std::string::npos) << out.str();
    // Nothing is left to settle, and nothing is written for it.
    ASSERT_EQ(Run({"settle", action}), kExitOk);
    EXPECT_NE(out.str().find("The card has no unfinished change: nothing written."),
              std::string::npos);
    EXPECT_EQ(CardMotionTolerance(), std::pair(kept, kept));

    // The next case starts from the old value.
    WithCard([this](sim::Card& c) {
      // Without this reset the roll-back pass would read 7.5 as its old value and could no longer
      // tell the two actions apart.
      c.image().SetFloat(sim::image::kMotionTolerance, oldMotionTolerance);
      c.savedImage().SetFloat(sim::image::kMotionTolerance, oldMotionTolerance);
    });
  }
}

// A save the card refused after taking its chunk: listed with what the card took, and
// written back on request.
TEST_F(CliSettleTest, ASaveRefusedAfterItsChunksIsListedAndRolledBack) {
  AnotherProgram([this](module::RunState& state) {
    state.block.motionTolerance = kNewMotionTolerance;
    // Set after the block was read and for the save command alone, so the chunk goes through and
    // just the final step is refused.
    WithCard([](sim::Card& c) { c.faults().forcedResults[module::command::kSaveParameters] = -1; });
    ASSERT_FALSE(module::SaveParameterBlock(state).ok());
    // The roll-back below has to save as well, so the refusal must be lifted first.
    WithCard([](sim::Card& c) { c.faults().forcedResults.clear(); });
  });
  ASSERT_EQ(Run({"history", "--unfinished"}), kExitOk) << err.str();
  EXPECT_NE(out.str().find("  parameters  card 44100123  refused"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("    the card took before it ended: MotionTolerance\n"),
            std::string::npos)
      << out.str();
  ASSERT_EQ(Run({"history", "--unfinished", "--json"}), kExitOk);
  EXPECT_NE(out.str().find("\"acknowledged\":[{\"field\":\"motionTolerance\""), std::string::npos)
      << out.str();

  ASSERT_EQ(Run({"settle", "roll-back"}), kExitOk) << out.str() << err.str();
  EXPECT_EQ(CardMotionTolerance(), std::pair(oldMotionTolerance, oldMotionTolerance));
}

TEST_F(CliSettleTest, AnActionIsNeeded) {
  // The rows are a missing action, an unknown action, and --unfinished combined with --verify or
  // given to another command. The first vector is spelled out because the list's element type is
  // deduced from it.
  for (const auto& args : {std::vector<std::string>{"settle"}, {"settle", "keep"},
                           {"history", "--unfinished", "--verify"}, {"weight", "--unfinished"}}) {
    EXPECT_EQ(Run(args), kExitUsage) << args.back();
  }
}

}  // namespace
}  // namespace vesmer::cli
