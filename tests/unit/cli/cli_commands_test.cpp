/*
 * Runs the commands that talk to the card against a simulated one and compares exit codes,
 * standard output and standard error. WithCard changes the simulated card between runs, and Run
 * leaves the output of the latest run alone in out and err, which is why whole texts can be
 * compared. The card keeps its state from one Run to the next within a test, so later steps may
 * build on earlier ones. The watch tests also use the interruption hook, which the command calls
 * while it polls, to end the run or to make the card fail at a chosen line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "cli_fixture.h"
#include "module/parameter_block.h"
#include "sim/parameter_image.h"

namespace vesmer::cli {
namespace {

using Strings = std::vector<std::string>;
using settings::testing::WriteText;

class CliCommandsTest : public testing::CliFixture {};

// The number after a label of the text output, e.g. "Gross Weight    250.000 lbs".
double ValueAfter(const std::string& line, size_t labelWidth) {
  // stod skips the padding before the number and stops at the unit behind it. It throws when no
  // number follows the label, and substr throws when the line is shorter than the label.
  return std::stod(line.substr(labelWidth));
}

// The version word is the same version in one number: 516 is 0x0204, with 2 in the high byte and 4
// in the low one.
TEST_F(CliCommandsTest, VersionAsTextAndAsJson) {
  EXPECT_EQ(Run({"version"}), 0);
  EXPECT_EQ(out.str(), "Version 2.4\n");
  EXPECT_EQ(Run({"--json", "version"}), 0);
  EXPECT_EQ(out.str(),
            "{\"command\":\"version\",\"ok\":true,\"version\":\"Version 2.4\",\"versionWord\":516}\n");
}

TEST_F(CliCommandsTest, UnansweredFirstContactIsACommunicationFailure) {
  // The fault stays set for the whole test, so every command in the loop fails at its first
  // contact and has to print the same text, whatever it was going to do.
  drivers.simulator->SetFaults({.neverComplete = true});
  for (const char* command : {"version", "weight", "params", "tare"}) {
    EXPECT_EQ(Run({command}), 1) << command;
    EXPECT_EQ(out.str(), "Communication Failure!\n") << command;
  }
  EXPECT_EQ(Run({"--json", "zero"}), 1);
  EXPECT_EQ(out.str(),
            "{\"command\":\"zero\",\"ok\":false,\"message\":\"Communication Failure!\","
            "\"cause\":{\"layer\":\"link\",\"code\":2,"
            "\"text\":\"no completion from the driver within 1000 ms\"}}\n");
}

// The card sits in slot 5 and the command line says 3: the processor refuses the address.
TEST_F(CliCommandsTest, CommunicationFailureNamesItsCauseOnStandardError) {
  const std::string cause = "pccc: STS F0 EXT STS 06: address does not exist";
  for (const char* command : {"version", "weight", "params", "tare"}) {
    // The simulated card answers on slot 3, the default, as the last run of this test shows; slot
    // 4 therefore addresses a place where there is none.
    EXPECT_EQ(Run({"--slot", "4", command}), 1) << command;
    EXPECT_EQ(out.str(), "Communication Failure!\n") << command;
    EXPECT_EQ(err.str(), "vesmer-cli: cause: " + cause + "\n") << command;
  }
  EXPECT_EQ(Run({"--slot", "4", "--json", "weight"}), 1);
  // The JSON code joins both status bytes, the extended one on top: EXT STS 06 and STS F0 make
  // 0x06F0, which is 1776.
  EXPECT_EQ(out.str(),
            "{\"command\":\"weight\",\"ok\":false,\"message\":\"Communication Failure!\","
            "\"cause\":{\"layer\":\"pccc\",\"code\":1776,"
            "\"text\":\"STS F0 EXT STS 06: address does not exist\"}}\n");
  // A card that answers leaves no cause behind.
  EXPECT_EQ(Run({"version"}), 0);
  EXPECT_EQ(err.str(), "");
}

// What start-up finds wrong in the settings file goes to standard error, naming the file, the
// key and the value; a value out of range sends no frame, a value that is no number gives the
// default and the card is reached.
TEST_F(CliCommandsTest, SettingsFileProblemsGoToStandardErrorFirst) {
  const std::string path = folder.File("Talvo.ini");
  // Cut to one byte, 259 would be 3, the slot the card answers on. Without a range check on the
  // full number this run could therefore succeed instead of failing.
  WriteText(path, "[CommSettings]\nSlot=259\n");
  // The trace's last sequence number is taken before the run; finding it unchanged afterwards
  // proves that no frame went out.
  const uint64_t traced = drivers.library->trace().LastSequence();
  EXPECT_EQ(Run({"version"}), 1);
  EXPECT_EQ(out.str(), "Communication Failure!\n");
  EXPECT_EQ(err.str(), "vesmer-cli: " + path +
                           ": Slot=259 is outside 1 to 254\n"
                           "vesmer-cli: cause: settings: Slot=259 is outside 1 to 254; no frame "
                           "is sent until it is corrected\n");
  EXPECT_EQ(drivers.library->trace().LastSequence(), traced);
  // The slot given for the run is one in range: the card is reached, the file still named.
  EXPECT_EQ(Run({"--slot", "3", "version"}), 0);
  EXPECT_EQ(err.str(), "vesmer-cli: " + path + ": Slot=259 is outside 1 to 254\n");

  WriteText(path, "[CommSettings]\nSlot=abc\n");
  EXPECT_EQ(Run({"version"}), 0);
  EXPECT_EQ(out.str(), "Version 2.4\n");
  EXPECT_EQ(err.str(), "vesmer-cli: " + path + ": Slot=abc is not a number; the default 3 is used\n");
}

TEST_F(CliCommandsTest, WeightInTheCardsUnit) {
  // The image holds weights in pounds whatever the unit setting, and 1 selects kgs for display.
  // The tare of 50 becomes 50 * 0.4535924 = 22.680, and the net is 250 - 50 = 200 lbs, or about
  // 90.7 kgs.
  WithCard([](sim::Card& card) {
    card.image().SetU16(sim::image::kWeightUnits, 1);
    card.image().SetFloat(sim::image::kTareWeight, 50.0f);
    card.scale().SetAppliedWeight(250.0);
  });
  EXPECT_EQ(Run({"weight"}), 0);
  const Strings lines = Lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_TRUE(lines[0].starts_with("Gross Weight")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(" kgs"));
  // The weighed values get a margin of 0.5, still far too narrow for an unconverted 250 to pass as
  // 113.4. The tare is a stored value and is compared as exact text.
  EXPECT_NEAR(ValueAfter(lines[0], 22), 250 * 0.4535924, 0.5);
  EXPECT_NEAR(ValueAfter(lines[1], 22), 200 * 0.4535924, 0.5);
  EXPECT_EQ(lines[2], "Tare Weight               22.680 kgs");
  EXPECT_TRUE(lines[3].ends_with(" kgs/s"));
  EXPECT_EQ(lines[5], "Excite Error          off");
  EXPECT_EQ(lines[10], "Tare                  allowed");
}

TEST_F(CliCommandsTest, WatchPrintsAReadingPerPollUntilInterrupted) {
  // The hook counts the lines written so far, so the command has to write each reading as it is
  // taken and not at the end. An interruption is a normal end, hence exit code 0.
  env.interrupted = [this] { return Lines().size() >= 3; };
  EXPECT_EQ(Run({"weight", "--watch"}), 0);
  const Strings lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.starts_with("gross      0.000 lbs  net      0.000 lbs  roc")) << line;
  }
}

TEST_F(CliCommandsTest, WatchEndsWithTheFailedReading) {
  // The hook serves here as a callback between readings: it never asks for an end, but silences
  // the card once two readings are out. The third reading then fails, and that failure has to end
  // the loop by itself.
  env.interrupted = [this] {
    if (Lines().size() == 2) WithCard([](sim::Card& card) { card.faults().silent = true; });
    return false;
  };
  EXPECT_EQ(Run({"--json", "weight", "--watch"}), 1);
  const Strings lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("{\"command\":\"weight\",\"ok\":true,\"unit\":\"lbs\""));
  EXPECT_EQ(lines[2],
            "{\"command\":\"weight\",\"ok\":false,\"message\":\"Communication Failure!\","
            "\"cause\":{\"layer\":\"card\",\"code\":1,"
            "\"text\":\"card did not answer command 107 within 3 s\"}}");
}

// The same columns as the page's export: a header, then a row per poll, the count of them.
TEST_F(CliCommandsTest, WatchAsCsvWritesCountRowsOfTheTrendColumns) {
  // The rows carry local time, so the zone is fixed to make their text predictable. tzset makes
  // the C library take up the changed variable, here and again after it is removed, so that later
  // tests do not run in this zone.
  setenv("TZ", "UTC0", 1);
  tzset();
  // This count of seconds is 2026-12-16T11:05:03 in UTC. The checks below leave the seconds open
  // because the clock moves on between polls.
  clock.SetWallTime(platform::Clock::WallTime(std::chrono::seconds(1797419103)));
  WithCard([](sim::Card& card) {
    card.image().SetU16(sim::image::kWeightUnits, 1);
    card.scale().SetAppliedWeight(100.0);
  });
  EXPECT_EQ(Run({"weight", "--watch", "--csv", "--count", "3"}), 0);
  unsetenv("TZ");
  tzset();
  const Strings lines = Lines();
  ASSERT_EQ(lines.size(), 4u) << out.str();
  EXPECT_EQ(lines[0], "time,gross,net,rate_of_change_per_s,motion,unit");
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with("2026-12-16T11:05:")) << lines[i];
    EXPECT_TRUE(lines[i].ends_with(",kgs")) << lines[i];
    // Five commas make six fields, as many as the header names; a decimal comma or a missing field
    // would change the count.
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 5) << lines[i];
    const std::string gross = lines[i].substr(lines[i].find(',') + 1);
    EXPECT_NEAR(std::stod(gross), 100 * 0.4535924, 0.5) << lines[i];
  }
  // The time comes first and has a fixed width, so comparing the rows as text compares their
  // times.
  EXPECT_LT(lines[1], lines[2]);  // one row per poll, in time
  EXPECT_EQ(err.str(), "");
}

// A failed reading ends the rows; its text goes to standard error, so the output stays CSV.
TEST_F(CliCommandsTest, WatchAsCsvReportsAFailureOnStandardError) {
  env.interrupted = [this] {
    // The header counts as a line: three lines are the header and two rows, so the third reading
    // is the one that fails.
    if (Lines().size() == 3) WithCard([](sim::Card& card) { card.faults().silent = true; });
    return false;
  };
  EXPECT_EQ(Run({"weight", "--watch", "--csv"}), 1);
  EXPECT_EQ(Lines().size(), 3u);
  EXPECT_EQ(err.str(),
            "vesmer-cli: Communication Failure!\n"
            "vesmer-cli: cause: card: card did not answer command 107 within 3 s\n");

  // Also when the card is silent from the start.
  env.interrupted = [] { return false; };
  EXPECT_EQ(Run({"weight", "--watch", "--csv"}), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "vesmer-cli: Communication Failure!\n"
            "vesmer-cli: cause: card: card did not answer command 105 within 30 s\n");
}

TEST_F(CliCommandsTest, WatchStopsAfterCountReadings) {
  EXPECT_EQ(Run({"weight", "--watch", "--count=2"}), 0);
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(CliCommandsTest, ParamsListsEveryFieldWithWeightsInTheCardsUnit) {
  WithCard([](sim::Card& card) {
    card.image().SetU16(sim::image::kWeightUnits, 1);
    card.image().SetFloat(sim::image::kTareWeight, 10.0f);
  });
  EXPECT_EQ(Run({"params"}), 0);
  const Strings lines = Lines();
  // There is one line per field in the order of the field table, so the indexes below are
  // positions in that table. Adding a field in its middle shifts those behind it.
  ASSERT_EQ(lines.size(), module::ParameterFields().size());
  EXPECT_EQ(lines[3], "param0C               0x12345678");
  EXPECT_EQ(lines[4], "tareWeight                 4.536 kgs");
  EXPECT_EQ(lines[5], "weightUnits           1");
  EXPECT_EQ(lines[48], "calInitials[1]        K");
  EXPECT_EQ(lines[51], "currentGain           0.0045");

  EXPECT_EQ(Run({"--json", "params"}), 0);
  EXPECT_NE(out.str().find("\"unit\":\"kgs\",\"fields\":{\"zeroCount\":"), std::string::npos);
  // JSON keeps the converted value at full float precision, 10 * 0.4535924 = 4.535924, where the
  // text form rounds it to 4.536.
  EXPECT_NE(out.str().find("\"tareWeight\":4.535924,"), std::string::npos);
  EXPECT_NE(out.str().find("\"calInitials[0]\":\"R\","), std::string::npos);
}

TEST_F(CliCommandsTest, SerialsUpToTheFirstMissingIndex) {
  WithCard([](sim::Card& card) {
    // The numbers in the output count the serials found, not the entries set here. Entry 1 is
    // empty and is passed over, so the 32 characters of entry 2 appear as load sensor #2 and the
    // count is 2.
    auto& sensors = card.scale().sensors();
    sensors[0].serial = "Y4-1";
    sensors[1].serial = "";
    sensors[2].serial = std::string(32, 'Z');
    sensors[3].serial = "";
  });
  EXPECT_EQ(Run({"serials"}), 0);
  EXPECT_EQ(Lines(), (Strings{"2 sensors, 1 J-Box switches", "Load sensor #1  Y4-1",
                              "Load sensor #2  " + std::string(32, 'Z')}));

  WithCard([](sim::Card& card) {
    // Finding no sensors is a result and not a failure: both forms exit with 0, JSON with an empty
    // list and text with a sentence.
    for (auto& sensor : card.scale().sensors()) sensor.serial.clear();
  });
  EXPECT_EQ(Run({"--json", "serials"}), 0);
  EXPECT_EQ(out.str(),
            "{\"command\":\"serials\",\"ok\":true,\"sensors\":0,\"switches\":1,\"serials\":[]}\n");
  EXPECT_EQ(Run({"serials"}), 0);
  EXPECT_EQ(Lines(), (Strings{"0 sensors, 1 J-Box switches", "No Y4 sensors found"}));
}

// The cause a failure names leads to its entry, from the line as shown or its code, with no
// card contacted.
TEST_F(CliCommandsTest, ExplainGivesTheCausesEntry) {
  // With this fault a command that contacts the card would fail, so the successes below already
  // show that explain needs none; the unchanged trace number confirms it.
  drivers.simulator->SetFaults({.neverComplete = true});
  const uint64_t traced = drivers.library->trace().LastSequence();
  EXPECT_EQ(Run({"explain", "pccc: STS F0 EXT STS 06: address does not exist"}), 0);
  const Strings lines = Lines();
  ASSERT_EQ(lines.size(), 2u) << out.str();
  EXPECT_TRUE(lines[0].starts_with("What it means: The processor has nothing at the address"));
  EXPECT_TRUE(lines[1].starts_with("What to check: the slot on the Comm Setup page"));
  const std::string byLine = out.str();
  // 0x06F0 is the code form of the cause line above, extended status first, and has to lead to the
  // same entry.
  EXPECT_EQ(Run({"explain", "pccc 0x06F0"}), 0);
  EXPECT_EQ(out.str(), byLine);
  EXPECT_EQ(drivers.library->trace().LastSequence(), traced);

  EXPECT_EQ(Run({"explain", "no such thing"}), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "vesmer-cli: no troubleshooting entry for no such thing; give the cause as its line "
            "shows it, or its layer and code\n");
  EXPECT_EQ(Run({"explain"}), 2);
  EXPECT_TRUE(err.str().starts_with("vesmer-cli: explain needs one CAUSE\n")) << err.str();
}

// The cases share one card and build on each other. The first stores a tare of 30 lbs, the refused
// ones leave it alone, and the last, a zero with 5 lbs applied, still reports it. The same result
// code can mean different things: -3 is motion for tare but out of tolerance for zero, while zero
// reports motion as 0x40. Reordering the cases can therefore change what they should expect.
TEST_F(CliCommandsTest, TareAndZeroWordTheCardsAnswer) {
  struct Case {
    const char* command;
    double applied;                 // lb on the scale
    std::optional<int16_t> forced;  // none: the card's own handling
    int exitCode;
    Strings lines;
  };
  const Case cases[] = {
      {"tare", 30, std::nullopt, 0, {"Tare OK", "Tare Weight      30.000 lbs"}},
      {"tare", 30, -1, 3, {"Tare failed: Not enabled", "result code -1"}},
      {"tare", 30, -3, 3, {"Failure: MOTION", "result code -3"}},
      {"tare", 30, 0x02, 3, {"Tare failed, A/D problem", "result code 2"}},
      {"tare", 30, 4, 3, {"Unknown error", "result code 4"}},
      {"zero", 30, std::nullopt, 3, {"Zero failed: Out of Zero Tolerance", "result code -3"}},
      {"zero", 5, -1, 3, {"Zero failed: Not enabled", "result code -1"}},
      {"zero", 5, 0x40, 3, {"Failure: MOTION", "result code 64"}},
      {"zero", 5, 0x01, 3, {"Zero failed. A/D problem", "result code 1"}},
      {"zero", 5, std::nullopt, 0, {"Zero OK", "Tare Weight      30.000 lbs"}},
  };
  for (const Case& c : cases) {
    // Forced results are keyed by the card's command number, 2 for tare and 1 for zero.
    const uint16_t code = std::string(c.command) == "tare" ? 2 : 1;
    WithCard([&](sim::Card& card) {
      card.scale().SetAppliedWeight(c.applied);
      // Cleared first, or a result forced by an earlier case would also answer the cases that rely
      // on the card's own handling.
      card.faults().forcedResults.clear();
      if (c.forced) card.faults().forcedResults[code] = *c.forced;
    });
    EXPECT_EQ(Run({c.command}), c.exitCode) << c.command << " " << c.forced.value_or(0);
    EXPECT_EQ(Lines(), c.lines) << c.command << " " << c.forced.value_or(0);
  }
}

TEST_F(CliCommandsTest, InspectShowsTheMeasurementAndItsDerivedValues) {
  EXPECT_EQ(Run({"inspect"}), 0);
  Strings lines = Lines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "Loadcell Impedance");
  EXPECT_EQ(lines[1], "  Base R        350.0      ohms");
  EXPECT_EQ(lines[3], "  Test R        Good");
  EXPECT_EQ(lines[4], "  Sense V       10.000     volts");
  EXPECT_TRUE(lines[7].starts_with("  combined ")) << lines[7];
  EXPECT_TRUE(lines[7].ends_with("lbs  PASS")) << lines[7];
  EXPECT_TRUE(lines[11].starts_with("  sensor 4 ")) << lines[11];
  EXPECT_TRUE(lines[13].starts_with("  Internal Ref  "));
  EXPECT_TRUE(lines[14].starts_with("  J Box Ref     "));

  // A junction box that does not report sensors separately: no sensor rows.
  WithCard([](sim::Card& card) { card.image().SetI16(sim::image::kJboxType, 3); });
  EXPECT_EQ(Run({"inspect"}), 0);
  lines = Lines();
  // Five lines fewer than before: the four sensor rows and the J Box Ref row are gone, which moves
  // Internal Ref from index 13 to 9.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_TRUE(lines[9].starts_with("  Internal Ref"));

  // Command 109 is refused after the impedance part has been read, so those six lines are still
  // printed ahead of the error. The junction box type set above remains in force but plays no part
  // in the count.
  WithCard([](sim::Card& card) { card.faults().forcedResults[109] = 2; });
  EXPECT_EQ(Run({"inspect"}), 3);
  lines = Lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[6], "A/D convertor failure, unable to do test!");
  EXPECT_EQ(lines[7], "result code 2");
}

TEST_F(CliCommandsTest, InspectWithNoExcitationCurrent) {
  WithCard([](sim::Card& card) { card.faults().excitationError = true; });
  // Missing excitation current is shown as a finding in the measurement, so the command itself
  // still succeeds.
  EXPECT_EQ(Run({"inspect"}), 0);
  const Strings lines = Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "  Read R        INFINITE");
  EXPECT_EQ(lines[3], "  Test R        Error");
}

}  // namespace
}  // namespace vesmer::cli
