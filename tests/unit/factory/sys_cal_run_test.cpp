#include "factory/sys_cal_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "module/change_history.h"
#include "module/change_list.h"
#include "module/history_log.h"
#include "module/number_format.h"
#include "module/scale_commands.h"
#include "rack_fixture.h"
#include "settings/settings_file.h"
#include "sim/parameter_image.h"
#include "support/card_traffic.h"
#include "support/sys_cal_bench.h"
#include "temp_folder.h"

namespace vesmer::factory {
namespace {

using Strings = std::vector<std::string>;

using test_support::kCardSerial;
using test_support::kMeasuredGain;
using test_support::kMeasuredOffset;

// The dialog as the run sees it: the last screen shown, the prompts drawn at once, the
// records logged.
class RecordingDisplay : public SysCalDisplay {
 public:
  void Show(const SysCalScreen& screen, bool drawNow) override {
    shown = screen;
    if (drawNow) drawn.push_back(screen.prompt);
  }
  platform::Status AppendToLog(const CalibrationEntry& entry) override {
    logged.push_back(entry);
    if (logRefusal.empty()) return {};
    return {platform::Layer::kFile, 0, logRefusal};
  }
  void ShowLogRefusal(const std::string& reason) override { refusals.push_back(reason); }

  SysCalScreen shown;
  Strings drawn;
  std::vector<CalibrationEntry> logged;
  std::string logRefusal;
  Strings refusals;
};

SysCalResults Results(std::string y4, std::string adcGain = "", std::string adcOffset = "",
                      std::string currentGain = "") {
  SysCalResults results;
  results.y4 = std::move(y4);
  results.adcGain = std::move(adcGain);
  results.adcOffset = std::move(adcOffset);
  results.currentGain = std::move(currentGain);
  return results;
}

// A factory bench on the virtual rack: the card with its one Y4 sensor, a settings file of the
// test's own, and the run with its display. Each command the card takes is noted as
// "code length [the first two 32-bit values] |prompt|"; parameter-block reads and writes
// apart.
class SysCalRunTest : public module::testing::RackFixture {
 protected:
  void SetUp() override {
    Connect();
    clock.SetWallTime(test_support::LocalNoon(2025, 6, 14));
    test_support::SetY4Sensors(*rack, 1);
  }

  // The commands taken since ClearCommands, without the parameter-block reads and writes.
  Strings Commands() const { return Described(commandsFrom, false); }
  // The parameter-block reads and writes taken since ClearBlockTraffic.
  Strings BlockTraffic() const { return Described(blockFrom, true); }
  void ClearCommands() { commandsFrom = traffic.taken().size(); }
  void ClearBlockTraffic() { blockFrom = traffic.taken().size(); }

  sim::CardState Card() {
    return WithCard([](sim::Card& card) { return card.state(); });
  }

  settings::testing::TempFolder folder;
  settings::SettingsFile settingsFile{folder.File("Talvo.ini")};
  SysCalValues values;
  RecordingDisplay display;
  SysCalRun run{{state, settingsFile, values, clock}, display, {}};
  // Each command the card takes is noted as "code length [the first two 32-bit values]
  // |prompt|"; parameter-block reads and writes apart.
  test_support::CardTraffic<std::string> traffic{*rack, [this] { return display.shown.prompt; }};
  size_t commandsFrom = 0;
  size_t blockFrom = 0;

 private:
  Strings Described(size_t from, bool block) const {
    Strings described;
    const auto& taken = traffic.taken();
    for (size_t i = from; i < taken.size(); ++i) {
      const auto& t = taken[i];
      if ((t.code == 104 || t.code == 105) != block) continue;
      const std::string text = test_support::DescribeCommand(t.code, t.start, t.length, t.data);
      described.push_back(block ? text : text + " |" + t.message + "|");
    }
    return described;
  }
};

TEST_F(SysCalRunTest, CompleteRunCalibratesSavesAndLogsOneRecord) {
  WithCard([](sim::Card& card) {
    for (const size_t setpoint : sim::image::kSetpoint) {
      card.image().SetU16(setpoint + sim::image::kSetpointMode, 0x0008);
    }
  });
  SysCalTexts texts;
  texts.operatorName = "Operator";
  run.TakeTexts(texts);
  run.Show();
  ClearCommands();
  ClearBlockTraffic();
  display.drawn.clear();
  run.Calibrate();

  EXPECT_EQ(Commands(), test_support::kWholeRunCommands);
  // Each step's prompt is drawn before it waits for the card.
  EXPECT_EQ(display.drawn,
            (Strings{"Command in Progress", "Reading            ", "sys cal LOW          ",
                     "sys cal HIGH          ", "current cal LOW      ",
                     "current cal HIGH          ", "Reading            "}));
  const sim::CardState card = Card();
  const auto mode = [&](int setpoint) {
    return card.saved.U16(sim::image::kSetpoint[setpoint] + sim::image::kSetpointMode);
  };
  EXPECT_EQ(mode(0), 0x0018);
  EXPECT_EQ(mode(1), 0x0028);
  EXPECT_EQ(card.factory.adc.gain, kMeasuredGain);
  EXPECT_EQ(card.factory.adc.offset, kMeasuredOffset);
  const float currentGain = card.saved.Float(sim::image::kCurrentGain);
  EXPECT_GT(currentGain, 0.0044f);
  EXPECT_LT(currentGain, 0.0046f);

  const SysCalScreen& screen = display.shown;
  EXPECT_EQ(screen.prompt, "");
  EXPECT_EQ(screen.error, "");
  EXPECT_TRUE(screen.buttonsEnabled);
  EXPECT_TRUE(screen.resultsVisible);
  EXPECT_EQ(screen.results, Results("Y4 OK"));
  EXPECT_EQ(screen.texts.currentGain, module::FixedText(currentGain, 10, 3));

  ASSERT_EQ(display.logged.size(), 1u);
  const CalibrationEntry& entry = display.logged[0];
  EXPECT_EQ(entry.serialNumber, std::to_string(kCardSerial));
  EXPECT_EQ(entry.operatorName, "Operator");
  EXPECT_EQ(entry.adcGain, std::to_string(kMeasuredGain));
  EXPECT_EQ(entry.adcOffset, std::to_string(kMeasuredOffset));
  EXPECT_EQ(entry.currentGain, module::FixedText(currentGain, 10, 3));
  EXPECT_EQ(entry.date, (LogDate{2025, 6, 14}));
  EXPECT_TRUE(entry.y4Test && entry.nonVolatileTest && entry.adcGainOffset &&
              entry.currentGainOffset);
}

TEST_F(SysCalRunTest, LimitChecksClearTheirFlags) {
  struct Case {
    const char* what;
    int32_t gain;
    int32_t offset;
    double rigLowOhms;  // 983 as the high step: equal counts, no current calibration
    size_t y4Sensors;
    SysCalResults results;
    bool y4, adc, current;
  };
  const Case cases[] = {
      {"all pass", kMeasuredGain, kMeasuredOffset, 70.0, 1, Results("Y4 OK"), true, true, true},
      {"gain above, offset below", 9227469, -1, 70.0, 1,
       Results("Y4 OK", "Gain too high error!", "Offset too low error!"), true, false, true},
      {"equal current counts", kMeasuredGain, kMeasuredOffset, 983.0, 1,
       Results("Y4 OK", "", "", "I Gain too low error!"), true, true, false},
      {"two Y4 sensors", kMeasuredGain, kMeasuredOffset, 70.0, 2, Results("Y4 not working!"), false,
       true, true},
  };
  for (const Case& c : cases) {
    WithCard([&c](sim::Card& card) {
      card.factory().measured = {c.gain, c.offset};
      card.factory().current.rigOhmsRelayLow = c.rigLowOhms;
      auto& sensors = card.scale().sensors();
      for (size_t i = 0; i < sensors.size(); ++i) {
        sensors[i].serial = i < c.y4Sensors ? "Y4-10441" + std::to_string(i) : "";
      }
    });
    display.logged.clear();
    run.Calibrate();
    EXPECT_EQ(display.shown.results, c.results) << c.what;
    ASSERT_EQ(display.logged.size(), 1u) << c.what;
    const CalibrationEntry& entry = display.logged[0];
    EXPECT_EQ(entry.y4Test, c.y4) << c.what;
    EXPECT_EQ(entry.adcGainOffset, c.adc) << c.what;
    EXPECT_EQ(entry.currentGainOffset, c.current) << c.what;
    EXPECT_TRUE(entry.nonVolatileTest) << c.what;
  }
}

TEST_F(SysCalRunTest, StepThatFailsEndsTheRunWithNothingSaved) {
  run.Show();
  traffic.Answer(109, [](sim::CardState& cardState, const sim::CardCommand&) {
    cardState.faults.silent = true;
    return sim::CardAnswer{};
  });
  ClearCommands();
  run.Calibrate();
  EXPECT_EQ(Commands().back(), "109 0 |current cal LOW      |");
  EXPECT_EQ(display.shown.prompt, "current cal LOW      ");
  EXPECT_EQ(display.shown.error, "Communication Failure!");
  EXPECT_TRUE(display.shown.buttonsEnabled);
  EXPECT_FALSE(display.shown.resultsVisible);
  EXPECT_TRUE(display.logged.empty());
}

// The save writes the chunks that differ from the image over all 180 bytes: from a block that
// did not come whole from the card, the current gain's chunk would carry zeros over the card's
// calibration date and sensor count.
TEST_F(SysCalRunTest, SaveNeverWritesABlockNotReadWhole) {
  const sim::ParameterImage before = WithCard([](sim::Card& card) { return card.image(); });
  dtl.refuseCommand = [](int n) { return n == 2; };  // 147, 132, then the first chunk read
  run.Show();
  ASSERT_FALSE(state.parametersRead);
  dtl.refuseCommand = [](int) { return false; };
  SysCalTexts texts = display.shown.texts;
  texts.currentGain = "0.0047";
  run.TakeTexts(texts);
  ClearCommands();

  run.Save();
  EXPECT_EQ(BlockTraffic(), Strings{});
  EXPECT_EQ(Commands(), Strings{});
  EXPECT_TRUE(WithCard([](sim::Card& card) { return card.image(); }) == before);
  EXPECT_EQ(display.shown.error, "Communication Failure!");
  EXPECT_EQ(display.shown.prompt, "");
  EXPECT_TRUE(display.logged.empty());
}

TEST_F(SysCalRunTest, SavedSerialNumberTheCardDoesNotKeep) {
  WithCard([](sim::Card& card) { card.faults().nonVolatileLosesSerial = true; });
  run.Show();
  SysCalTexts texts = display.shown.texts;
  texts.serialNumber = "1234567";
  run.TakeTexts(texts);
  run.Save();
  EXPECT_EQ(display.shown.results.nonVolatile, "Non-volatile memory error");
  EXPECT_FALSE(display.shown.resultsVisible);
  ASSERT_EQ(display.logged.size(), 1u);
  EXPECT_FALSE(display.logged[0].nonVolatileTest);
  EXPECT_EQ(display.logged[0].serialNumber, "1234567");
  EXPECT_EQ(display.shown.prompt, "Parameters Saved    ");
}

TEST_F(SysCalRunTest, LogThatRefusesTheRecordIsReported) {
  run.Show();
  display.logRefusal = "SERIAL_NUM: \"12a\" is not a valid number";
  run.Save();
  EXPECT_EQ(display.refusals, Strings{display.logRefusal});
  EXPECT_EQ(display.shown.prompt, "");
  EXPECT_EQ(display.shown.error, "");
  EXPECT_TRUE(display.shown.buttonsEnabled);
}

}  // namespace
}  // namespace vesmer::factory

namespace vesmer::factory {
namespace {

// The card refuses the serial-number read or the save: no serial number of 0 is shown as the
// card's, and no save is reported or logged.
TEST_F(SysCalRunTest, RefusedSerialReadOrSaveIsAFailure) {
  WithCard([](sim::Card& card) { card.faults().forcedResults[147] = -1; });
  run.Show();
  EXPECT_EQ(display.shown.error, "Communication Failure!");
  EXPECT_EQ(display.shown.texts.serialNumber, "");

  WithCard([](sim::Card& card) { card.faults() = {}; });
  run.Show();
  ASSERT_EQ(display.shown.error, "");
  WithCard([](sim::Card& card) { card.faults().forcedResults[4] = -1; });
  run.Save();
  EXPECT_EQ(display.shown.error, "Communication Failure!");
  EXPECT_TRUE(display.logged.empty());
}

}  // namespace
}  // namespace vesmer::factory

namespace vesmer::factory {
namespace {

// The run and its save with the change history on. Each command the card takes notes how
// many lines the history held at that moment.
class SysCalHistoryTest : public SysCalRunTest {
 protected:
  void SetUp() override {
    SysCalRunTest::SetUp();
    state.history = &history;
    state.program = "vesmer-test 1";
    traffic.SetNoteSource([this] { return std::to_string(Lines().size()); });
    run.Show();
    ClearCommands();
  }

  std::vector<module::HistoryLine> Lines() const {
    std::vector<module::HistoryLine> lines;
    EXPECT_TRUE(history.Read(lines).ok());
    return lines;
  }
  std::vector<module::ChangeEntry> Changes() const { return module::CollectChanges(Lines()); }
  // The lines the history held when the card took the first command `code` since SetUp.
  std::string LinesAt(uint16_t code) const {
    const auto& taken = traffic.taken();
    for (size_t i = commandsFrom; i < taken.size(); ++i) {
      if (taken[i].code == code) return taken[i].message;
    }
    return "not sent";
  }

  module::HistoryLog history{folder.File("history.log")};
};

TEST_F(SysCalHistoryTest, ARunIsOneChangeFromBeforeItsFirstCommandToAfterItsSave) {
  run.Calibrate();
  ASSERT_EQ(display.shown.error, "");

  const auto changes = Changes();
  ASSERT_EQ(changes.size(), 2u);
  const module::ChangeEntry& whole = changes[0];
  EXPECT_EQ(whole.kind, module::change_kind::kFactoryRun);
  EXPECT_EQ(whole.outcome, "done");
  EXPECT_EQ(whole.serial, kCardSerial);
  EXPECT_EQ(whole.program, "vesmer-test 1");
  const module::ChangeEntry& save = changes[1];
  EXPECT_EQ(save.kind, module::change_kind::kFactory);
  EXPECT_EQ(save.outcome, "done");
  EXPECT_TRUE(std::ranges::any_of(
      save.changes, [](const module::FieldChange& c) { return c.field == "currentGain"; }));
  // The run's first line before the factory start; the save within the run, its outcome after
  // the save's last command; the run's outcome last.
  EXPECT_EQ(LinesAt(129), "1");
  EXPECT_EQ(LinesAt(152), "2");
  EXPECT_EQ(LinesAt(130), "2");
  EXPECT_EQ(whole.line, 1);
  EXPECT_EQ(save.line, 2);
  EXPECT_EQ(save.outcomeLine, 3);
  EXPECT_EQ(whole.outcomeLine, 4);
  EXPECT_TRUE(module::VerifyHistory(Lines()).whole());

  const auto counters = module::CountChanges(changes);
  EXPECT_EQ(counters.at(kCardSerial).calibrations, 1);
  EXPECT_EQ(counters.at(kCardSerial).configurationChanges, 1);
}

TEST_F(SysCalHistoryTest, ARunThatStopsAtAStepRecordsWhy) {
  traffic.Answer(109, [](sim::CardState& cardState, const sim::CardCommand&) {
    cardState.faults.silent = true;
    return sim::CardAnswer{};
  });
  run.Calibrate();
  ASSERT_EQ(display.shown.error, "Communication Failure!");

  const auto changes = Changes();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].kind, module::change_kind::kFactoryRun);
  EXPECT_EQ(changes[0].outcome, "failed");
  EXPECT_FALSE(changes[0].cause.empty());
}

// A program killed in the middle of a run leaves the run unfinished, never unrecorded.
TEST_F(SysCalHistoryTest, ARunCutOffInTheMiddleStaysUnknownForItsCard) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    traffic.Answer(111,
                   [](sim::CardState&, const sim::CardCommand&) -> sim::CardAnswer { ::_exit(0); });
    run.Calibrate();
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const auto changes = Changes();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].kind, module::change_kind::kFactoryRun);
  EXPECT_EQ(changes[0].outcome, module::kOutcomeUnknown);
  const auto unfinished = module::UnfinishedChange(changes, kCardSerial);
  ASSERT_TRUE(unfinished.has_value());
  EXPECT_EQ(unfinished->line, 1);
}

TEST_F(SysCalHistoryTest, AHistoryThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  module::HistoryLog nowhere(folder.File("missing/history.log"));
  state.history = &nowhere;
  run.Calibrate();
  EXPECT_EQ(LinesAt(129), "not sent");
  EXPECT_EQ(display.shown.error, "Communication Failure!");
  EXPECT_TRUE(display.logged.empty());
}

// The save gives the card another serial number: the changes after it are recorded as that
// card's.
TEST_F(SysCalHistoryTest, ChangesAfterANewSerialNumberAreRecordedUnderIt) {
  SysCalTexts texts = display.shown.texts;
  texts.serialNumber = "1234567";
  run.TakeTexts(texts);
  run.Save();
  ASSERT_EQ(display.shown.prompt, "Parameters Saved    ");
  ASSERT_TRUE(module::RunScaleCommand(state, module::command::kZero).answer.Answered());

  const auto changes = Changes();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].kind, module::change_kind::kFactory);
  EXPECT_EQ(changes[0].serial, kCardSerial);
  EXPECT_EQ(changes[1].kind, module::change_kind::kZero);
  EXPECT_EQ(changes[1].serial, 1234567);
}

}  // namespace
}  // namespace vesmer::factory
