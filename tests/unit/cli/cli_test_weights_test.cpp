/*
 * Runs the test-weights command from start to verdict with a scripted operator in place of
 * standard input. The command writes a prompt and reads a line; that read makes Operator parse the
 * prompt, load the virtual scale to match and return Enter, so the next reading sees the requested
 * weight. RunTest wires this up for one run. The tests then disturb the scale, the history or the
 * arguments and check readings, verdicts, exit codes and what the history keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <functional>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/json_output.h"
#include "cli/reporter.h"
#include "cli_fixture.h"
#include "module/history_log.h"
#include "settings/config_location.h"

namespace vesmer::cli::testing {
namespace {

// The operator at the scale: reads the last prompt the test wrote, puts that load on the
// virtual scale (over the named sensor), then answers with Enter.
class Operator : public std::streambuf {
 public:
  // The prompts function returns all output so far, not just the newest line. The place function
  // gets the load and a sensor number counted from 1, or 0 when the prompt names none. The answers
  // count limits how often Enter is pressed before the input ends.
  Operator(std::function<std::string()> prompts, std::function<void(double, int)> place,
           int answers = 1000)
      : prompts_(std::move(prompts)), place_(std::move(place)), answersLeft_(answers) {}

 protected:
  // The stream calls this whenever its buffer is used up. As the buffer holds one newline, that is
  // once per answer, and the last line of output is then the prompt waiting for it.
  int_type underflow() override {
    // With 3 answers the first three calls succeed and the fourth reports the end of input.
    if (answersLeft_-- <= 0) return traits_type::eof();
    const std::string text = prompts_();
    // Starts before the prompt's own final newline. For "A\nB\n" the search begins at index 2,
    // finds the newline at 1 and leaves "B\n".
    const size_t lineStart = text.rfind('\n', text.size() - 2);
    const std::string prompt = text.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
    double load = 0;
    int sensor = 0;
    // strtod stops at the space before the unit, so "Place 250.000 lbs" gives 250. A prompt with
    // neither spelling, such as the one to empty the scale, keeps the load at 0.
    if (const size_t at = prompt.find("Place "); at != std::string::npos) {
      load = std::strtod(prompt.c_str() + at + 6, nullptr);
    } else if (const size_t again = prompt.find("place "); again != std::string::npos) {
      load = std::strtod(prompt.c_str() + again + 6, nullptr);
    }
    if (const size_t over = prompt.find("load sensor "); over != std::string::npos) {
      sensor = std::atoi(prompt.c_str() + over + 12);
    }
    // The load must be in place before Enter is returned, since the command goes on to read the
    // scale.
    place_(load, sensor);
    enter_ = '\n';
    setg(&enter_, &enter_, &enter_ + 1);
    return traits_type::to_int_type(enter_);
  }

 private:
  std::function<std::string()> prompts_;
  std::function<void(double, int)> place_;
  int answersLeft_;
  char enter_ = '\n';
};

class CliTestWeights : public CliFixture {
 protected:
  // Runs the test with an operator who answers `answers` prompts.
  int RunTest(const std::vector<std::string>& args, int answers = 1000) {
    // In JSON mode the prompts go to the error stream, which leaves out as one parsable document.
    // The operator has to watch the stream that carries them.
    const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
    Operator op([this, json] { return json ? err.str() : out.str(); },
                [this](double load, int sensor) {
                  WithCard([&](sim::Card& card) {
                    card.scale().SetAppliedWeight(load);
                    // Prompts count sensors from 1 and the scale from 0, so sensor 3 becomes index
                    // 2. Without a sensor the position is cleared, or a load placed over a corner
                    // would stay there in later steps.
                    card.scale().PlaceOver(sensor > 0 ? std::optional<size_t>(sensor - 1)
                                                      : std::nullopt);
                  });
                },
                answers);
    std::istream in(&op);
    env.in = &in;
    std::vector<std::string> line{"test-weights"};
    line.insert(line.end(), args.begin(), args.end());
    const int code = Run(line);
    // The stream is local to this call, so the pointer must not outlive it; tests call Run again
    // afterwards.
    env.in = nullptr;
    return code;
  }

  // The result lines, without the prompts.
  std::vector<std::string> Results() const {
    std::vector<std::string> results;
    for (const std::string& line : Lines()) {
      if (line.find("press Enter") == std::string::npos) results.push_back(line);
    }
    return results;
  }
};

// Five loads going up and four coming back, with the 1000 visited once, make nine steps.
const std::vector<std::string> kClassIII{"--class",  "III",   "--interval",
                                         "0.5",      "--max", "1000",
                                         "--loads",  "0,250,500,750,1000"};

TEST_F(CliTestWeights, ATrueScalePassesEveryStepAndTheTest) {
  EXPECT_EQ(RunTest(kClassIII), kExitOk) << err.str();
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Empty the scale, then press Enter");
  EXPECT_EQ(lines[3], "Place 250.000 lbs, then press Enter");
  // 250 lb is 500 intervals of 0.5 lb. Up to there class III allows half an interval, hence 0.250.
  EXPECT_EQ(lines[4],
            "increasing 250.000 lbs: reading 250.000 lbs, error 0.000 lbs, mpe 0.250 lbs, PASS");
  EXPECT_EQ(lines[lines.size() - 2], "Verdict: PASS");
  EXPECT_EQ(lines.back(), "Kept in the change history, as found");
}

TEST_F(CliTestWeights, ATestAfterACalibrationOfTheCardIsAsLeftAndOneWithoutIsAsFound) {
  const auto phase = [&] {
    RunTest({"--class", "III", "--interval", "0.5", "--loads", "0,1000", "--json"});
    return Json::parse(out.str()).value("phase", "");
  };
  EXPECT_EQ(phase(), "as found");
  EXPECT_EQ(phase(), "as found");
  module::HistoryLog log(settings::HistoryFilePath());
  std::vector<module::HistoryLine> lines;
  ASSERT_TRUE(log.Read(lines).ok());
  ASSERT_FALSE(lines.empty());
  // Taken from the line the last run wrote, so the calibrations appended below carry the serial of
  // the card under test.
  const module::HistoryRecord serial = lines.back().record["serial"];
  // Another card's calibration leaves this one as found.
  ASSERT_TRUE(log.Append({{"kind", "calibration"}, {"serial", 1}, {"outcome", "done"}}).ok());
  EXPECT_EQ(phase(), "as found");
  // Nor does a calibration step the card refused.
  ASSERT_TRUE(log.Append({{"kind", "calibration"}, {"serial", serial}, {"outcome", "refused"}}).ok());
  EXPECT_EQ(phase(), "as found");
  ASSERT_TRUE(log.Append({{"kind", "calibration"}, {"serial", serial}, {"outcome", "done"}}).ok());
  EXPECT_EQ(phase(), "as left");
  // The test just logged now stands after the calibration, so one calibration makes a single test
  // as left.
  EXPECT_EQ(phase(), "as found");
  // Records appended here and those written by the runs must still verify as one log.
  EXPECT_TRUE(log.Verify().whole());
}

TEST_F(CliTestWeights, ALinearityErrorFailsTheLoadsWhereItPassesTheMpe) {
  // 1 lb at 1000 lb, with the square of the load: 0.0625 at 250, 0.25 at 500, 0.5625 at 750.
  WithCard([](sim::Card& card) { card.scale().SetLinearityError(1.0); });
  std::vector<std::string> args = kClassIII;
  args.push_back("--json");
  EXPECT_EQ(RunTest(args), kExitRefused) << err.str();
  const Json result = Json::parse(out.str());
  EXPECT_EQ(result["verdict"], "FAIL");
  EXPECT_FALSE(result["ok"]);
  std::vector<std::string> failed;
  for (const Json& step : result["steps"]) {
    if (!step["pass"].get<bool>()) {
      failed.push_back(step["kind"].get<std::string>() + " " +
                       std::to_string(step["load"].get<int>()));
    }
  }
  // Above 500 and up to 2000 intervals class III allows one interval, 0.5 lb. The 0.25 at 500
  // passes in both directions, while 0.5625 at 750 and 1 at 1000 do not.
  EXPECT_EQ(failed, (std::vector<std::string>{"increasing 750", "increasing 1000", "decreasing 750"}));
  EXPECT_NEAR(result["steps"][3]["error"].get<double>(), 0.5625, 0.01);
}

// The history lists the test among the changes, with its verdict and loads, and its kind
// selects it.
TEST_F(CliTestWeights, TheHistoryListsATestWithItsVerdictAndLoads) {
  WithCard([](sim::Card& card) { card.scale().SetLinearityError(1.0); });
  ASSERT_EQ(RunTest(kClassIII), kExitRefused) << err.str();
  // Adds a second entry after the test, so the order of the list can be checked too.
  ASSERT_EQ(Run({"zero"}), kExitOk);

  ASSERT_EQ(Run({"history"}), kExitOk) << err.str();
  const std::string text = out.str();
  const size_t test = text.find("  weight test as found  card 44100123  FAIL\n");
  ASSERT_NE(test, std::string::npos) << text;
  // Searching from the test's heading onwards ties the step, its FAIL and the later zero entry to
  // that order in the text.
  EXPECT_NE(text.find("    increasing 750.000 lbs: reading 750.", test), std::string::npos) << text;
  EXPECT_NE(text.find(", FAIL\n", test), std::string::npos) << text;
  EXPECT_NE(text.find("  zero  card 44100123  done", test), std::string::npos) << text;

  ASSERT_EQ(Run({"history", "--json"}), kExitOk);
  const Json listed = Json::parse(out.str());
  std::vector<std::string> kinds;
  for (const Json& change : listed["changes"]) kinds.push_back(change["kind"]);
  EXPECT_EQ(kinds, (std::vector<std::string>{"weight test", "zero"}));
  const Json& entry = listed["changes"][0];
  EXPECT_EQ(entry["step"], "as found");
  EXPECT_EQ(entry["verdict"], "FAIL");
  EXPECT_EQ(entry["unit"], "lbs");
  std::vector<std::string> failed;
  for (const Json& load : entry["loads"]) {
    if (!load["pass"].get<bool>()) failed.push_back(load["step"].get<std::string>() + " " +
                                                    std::to_string(load["load"].get<int>()));
  }
  EXPECT_EQ(failed, (std::vector<std::string>{"increasing 750", "increasing 1000", "decreasing 750"}));
  // Counted neither as a configuration change nor as a calibration.
  EXPECT_EQ(listed["counters"][0]["configurationChanges"], 0);
  EXPECT_EQ(listed["counters"][0]["calibrations"], 0);
}

TEST_F(CliTestWeights, ACornerErrorFailsTheEccentricityStepOverThatSensorOnly) {
  // Index 2 is sensor 3 in the prompts and results.
  WithCard([](sim::Card& card) { card.scale().sensors()[2].errorPercent = 0.3; });
  std::vector<std::string> args{"--tolerance-weight", "0.5", "--interval", "0.5", "--max", "1000",
                                "--loads", "0,500", "--eccentricity", "333.5", "--sensors", "4",
                                "--repeatability", "500", "--test-weight", "500:C-1001"};
  EXPECT_EQ(RunTest(args), kExitRefused) << err.str();
  std::vector<std::string> failed;
  for (const std::string& line : Results()) {
    // The verdict line ends in FAIL as well and is left out, so that only failed steps are
    // counted.
    if (line.ends_with("FAIL") && !line.starts_with("Verdict")) failed.push_back(line);
  }
  // Centred, sensor 3 carries a quarter: 0.375 lb at 500. Over it, 70 %: 0.7 lb.
  ASSERT_EQ(failed.size(), 1u) << out.str();
  // With a tolerance of 0.5 lb, the 0.375 passes at the centred 500 and the 0.7 over the corner
  // fails.
  EXPECT_TRUE(failed[0].starts_with("eccentricity sensor 3 333.500 lbs")) << failed[0];
  EXPECT_NE(out.str().find("Test weight 500.000 lbs, certificate C-1001"), std::string::npos);
  EXPECT_NE(out.str().find("repeatability 500.000 lbs: spread"), std::string::npos);
}

TEST_F(CliTestWeights, InputEndingBeforeTheLastStepIsAFileErrorNotAVerdict) {
  // Three answers cover zero, 250 and 500, so the input ends at the prompt for 750.
  EXPECT_EQ(RunTest(kClassIII, 3), kExitUsage);
  EXPECT_EQ(out.str().find("Verdict"), std::string::npos);
  EXPECT_NE(out.str().find("standard input ended before step 4 of 9"), std::string::npos);
}

TEST_F(CliTestWeights, ASetUpThatMakesNoTestIsRefusedBeforeAnyPrompt) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases{
      {{"--class", "III"}, "test-weights needs --interval E"},
      {{"--interval", "0.5"}, "needs one of --class, --tolerance-percent and --tolerance-weight"},
      {{"--class", "III", "--tolerance-percent", "0.1", "--interval", "0.5"}, "needs one of"},
      {{"--class", "II", "--interval", "0.5"}, "--class takes III or IIII"},
      {{"--tolerance-weight", "1", "--in-service", "--interval", "0.5"}, "--in-service goes with --class only"},
      {{"--class", "III", "--interval", "0.5", "--loads", "0,x"}, "--loads takes weights"},
      {{"--class", "III", "--interval", "0.5", "--max", "1000", "--loads", "0,1200"},
       "every load must be from 0 to Max"},
      {{"--class", "III", "--interval", "0.5", "--test-weight", "500"}, "NOMINAL:CERTIFICATE"},
  };
  for (const Case& c : cases) {
    // The operator would answer up to 1000 prompts here, so a set-up accepted by mistake would run
    // on and show its prompts in the output.
    EXPECT_EQ(RunTest(c.args), kExitUsage) << c.error;
    EXPECT_NE((out.str() + err.str()).find(c.error), std::string::npos) << out.str() << err.str();
    EXPECT_EQ(out.str().find("press Enter"), std::string::npos) << c.error;
  }
  EXPECT_EQ(Run({"weight", "--interval", "0.5"}), kExitUsage);
}

TEST_F(CliTestWeights, AScaleThatNeverSettlesFailsWithoutAReadingTakenInMotion) {
  // An hour of motion outlasts the 60 s the command waits for a steady reading.
  WithCard([](sim::Card& card) { card.scale().StartMotion(std::chrono::hours(1), 5.0); });
  EXPECT_EQ(RunTest(kClassIII), kExitRefused);
  EXPECT_NE(out.str().find("the reading did not settle within 60 s"), std::string::npos) << out.str();
  // No result line may appear even for the first step, although its load of 0 was placed.
  EXPECT_EQ(out.str().find("zero 0.000 lbs: reading"), std::string::npos);
}

TEST_F(CliTestWeights, MaxIsTheCardsCapacityUnlessGiven) {
  // Neither --max nor --loads is given, so the loads have to come from the card's own capacity.
  EXPECT_EQ(RunTest({"--class", "III", "--interval", "0.5"}), kExitOk) << err.str();
  // 25 % of the virtual card's 1000 lb.
  EXPECT_NE(out.str().find("Place 250.000 lbs, then press Enter"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace vesmer::cli::testing
