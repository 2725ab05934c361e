/*
 * Makes the simulated card answer single command codes with a non-zero result or a wrong response
 * length, then checks how the command line reports it. Each row of the table sets one fault, runs
 * one command and compares exit code, last output line and cause. The card's saved image and the
 * output files show afterwards that no refused command left a trace.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"
#include "sim/parameter_image.h"

namespace vesmer::cli {
namespace {

using Strings = std::vector<std::string>;

class CliRefusedAnswersTest : public testing::CliFixture {};

// A card that answers but refuses (result code not 0) exits 3, one that answers with another
// length than asked exits 1; either way the designed text comes with the cause, and nothing
// of the answer is shown or written as the card's.
TEST_F(CliRefusedAnswersTest, RefusalsAndWrongLengthsNeverCountAsSuccess) {
  // Taken while the card still answers properly, because the restore rows need a valid file to
  // send.
  const std::string backup = folder.File("card.backup");
  ASSERT_EQ(Run({"backup", backup}), 0);
  WithCard([](sim::Card& card) {
    // Changed after the backup in both images, so a restore that got as far as saving would
    // overwrite the 55 checked at the end.
    card.image().SetFloat(sim::image::kTareWeight, 55.0f);
    card.savedImage() = card.image();
  });

  // The code names the command whose answer is forced. A row sets either result, which leads to
  // exit code 3, or length, which leads to 1.
  struct Case {
    Strings args;
    uint16_t code;
    std::optional<int16_t> result;
    std::optional<uint16_t> length;
    int exitCode;
    std::string message;
    std::string cause;
  };
  const std::string written = folder.File("written.backup");
  // Any result but 0 is a refusal, 1 as well as -1, and a length of 200 is rejected just like 2
  // where 32 bytes are needed. Restore is stopped once at its chunk command 104 and once at its
  // save command 4.
  const Case cases[] = {
      {{"backup", written}, 105, -1, {}, 3, "Communication Failure!",
       "card: command 105 at offset 0 refused: result -1"},
      {{"backup", written}, 105, {}, 2, 1, "Communication Failure!",
       "card: command 105 at offset 0: response length 2, needs 32"},
      {{"params"}, 105, {}, 200, 1, "Communication Failure!",
       "card: command 105 at offset 0: response length 200, needs 32"},
      {{"restore", backup}, 104, -1, {}, 3, "Save Failed!        ",
       "card: command 104 at offset 0 refused: result -1"},
      {{"restore", backup}, 4, -1, {}, 3, "Save Failed!        ",
       "card: command 4 refused: result -1"},
      {{"version"}, 149, -32768, {}, 3, "Communication Failure!",
       "card: command 149 refused: result -32768"},
      {{"weight"}, 107, 1, {}, 3, "Communication Failure!", "card: command 107 refused: result 1"},
      {{"weight"}, 107, {}, 0, 1, "Communication Failure!",
       "card: command 107: response length 0, needs 24"},
      {{"report", folder.File("report.html")}, 147, -1, {}, 3, "Communication Failure!",
       "card: command 147 refused: result -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    WithCard([&c](sim::Card& card) {
      // Faults stay on the card between runs, so the previous row's must go before this row's are
      // set.
      card.faults() = {};
      if (c.result) card.faults().forcedResults[c.code] = *c.result;
      if (c.length) card.faults().forcedLengths[c.code] = *c.length;
    });
    EXPECT_EQ(Run(c.args), c.exitCode);
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back(), c.message);
    // Compared as a whole, so nothing else may be written to the error stream.
    EXPECT_EQ(err.str(), "vesmer-cli: cause: " + c.cause + "\n");
    EXPECT_FALSE(std::filesystem::exists(written));
    EXPECT_FALSE(std::filesystem::exists(folder.File("report.html")));
  }
  // The refused restores had the card keep nothing.
  WithCard([](sim::Card& card) {
    card.faults() = {};
    // The saved image is the one to check: where only command 4 was refused, the chunks had
    // already been sent.
    EXPECT_EQ(card.savedImage().Float(sim::image::kTareWeight), 55.0f);
  });
}

TEST_F(CliRefusedAnswersTest, JsonNamesTheRefusalAsTheCause) {
  WithCard([](sim::Card& card) { card.faults().forcedResults[149] = -32768; });
  EXPECT_EQ(Run({"--json", "version"}), 3);
  // The cause's code 10 is neither the exit code 3 nor the card's result, which appears in the
  // text only.
  EXPECT_EQ(out.str(),
            "{\"command\":\"version\",\"ok\":false,\"message\":\"Communication Failure!\","
            "\"cause\":{\"layer\":\"card\",\"code\":10,\"text\":\"command 149 refused: result "
            "-32768\"}}\n");
}

}  // namespace
}  // namespace vesmer::cli
