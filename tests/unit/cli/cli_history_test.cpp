/*
 * Checks that the history log records what the commands do to the card, that a later edit of the
 * log is noticed and that the report quotes the log. The tests let real commands write the log,
 * take the head that history --verify prints, and then alter or extend the file. The head stands
 * for the log up to that moment, so it has to be taken before the step under test.
 */
#include <gtest/gtest.h>

#include "cli/reporter.h"
#include "cli_fixture.h"
#include "module/history_log.h"
#include "sim/card_commands.h"

namespace vesmer::cli {
namespace {

using settings::testing::ReadText;
using settings::testing::WriteText;

class CliHistoryTest : public testing::CliFixture {
 protected:
  std::string LogPath() const { return folder.File("history.log"); }
};

TEST_F(CliHistoryTest, VerifyAndHeadExitCodes) {
  ASSERT_EQ(Run({"history", "--verify"}), kExitOk) << err.str();  // no log yet: nothing broken
  WithCard([](sim::Card& card) {
    // Command 2 is tare. Answering it with -1 gives the log a refused change beside the zero that
    // succeeds.
    card.SetHandler(2, [](sim::CardState&, const sim::CardCommand&) {
      return sim::CardAnswer{-1, {}};
    });
  });
  ASSERT_EQ(Run({"tare"}), kExitRefused);
  ASSERT_EQ(Run({"zero"}), kExitOk);
  ASSERT_EQ(Run({"history", "--verify"}), kExitOk) << out.str();
  // Two commands make four lines, because a change is logged once before it is sent and once with
  // its outcome, also when it is refused.
  EXPECT_NE(out.str().find("chain whole, 4 lines, head "), std::string::npos) << out.str();
  const std::string head = out.str().substr(out.str().rfind(' ') + 1, 64);

  ASSERT_EQ(Run({"history"}), kExitOk);
  EXPECT_NE(out.str().find("  tare  card 44100123  refused (result code "), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("  zero  card 44100123  done"), std::string::npos) << out.str();

  const std::string whole = ReadText(LogPath());
  const size_t secondLine = whole.find('\n') + 1;
  std::string edited = whole;
  edited[secondLine + 20] = edited[secondLine + 20] == '0' ? '1' : '0';
  WriteText(LogPath(), edited);
  // A plain listing still exits with 0 and only mentions the break; the runs that ask for a check
  // fail on it.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* says;
  } cases[] = {
      {{"history", "--verify"}, kExitCommunicationFailure, "line 2 breaks the chain"},
      {{"history", "--head", head}, kExitCommunicationFailure, "no unchanged line"},
      {{"history"}, kExitOk, "line 2 breaks the chain"},
      {{"history", "--verify", "--json"}, kExitCommunicationFailure, "\"brokenLine\":2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), c.exitCode) << c.args.back() << "\n" << out.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
  }

  // Appended to, the log still holds the head unchanged.
  WriteText(LogPath(), whole);
  // This adds lines behind the fourth, so the old head is no longer the last one and has to be
  // found inside the log.
  ASSERT_EQ(Run({"zero"}), kExitOk);
  EXPECT_EQ(Run({"history", "--head", head}), kExitOk) << out.str();
  EXPECT_NE(out.str().find("line 4 holds " + head + " unchanged"), std::string::npos) << out.str();
}

// The report anchors the log: this card's counters and the head as the report was made.
TEST_F(CliHistoryTest, TheReportPrintsTheCountersAndTheHead) {
  const std::string file = folder.File("card.backup");
  ASSERT_EQ(Run({"backup", file}), kExitOk);
  ASSERT_EQ(Run({"restore", file}), kExitOk);
  ASSERT_EQ(Run({"history", "--verify"}), kExitOk);
  const std::string head = out.str().substr(out.str().rfind(' ') + 1, 64);
  ASSERT_EQ(Run({"report", folder.File("report.html")}), kExitOk) << err.str();
  const std::string html = ReadText(folder.File("report.html"));
  // Returns the text of the cell that follows the one ending in the given label. A missing label
  // gives a text naming it, which then shows up in the failed comparison.
  const auto value = [&html](const std::string& row) {
    const size_t at = html.find(row + "</td>");
    if (at == std::string::npos) return std::string("no row ") + row;
    const size_t start = html.find('>', html.find("<td", at)) + 1;
    return html.substr(start, html.find('<', start) - start);
  };
  // The restore is the one change counted; the backup only reads the card.
  EXPECT_EQ(value("Configuration changes recorded"), "1");
  EXPECT_EQ(value("Calibrations recorded"), "0");
  EXPECT_NE(html.find(head), std::string::npos) << html;
}

TEST_F(CliHistoryTest, CardFilterAndWrongLines) {
  ASSERT_EQ(Run({"zero"}), kExitOk);
  ASSERT_EQ(Run({"history", "--card", "44100123", "--json"}), kExitOk);
  EXPECT_NE(out.str().find("\"kind\":\"zero\""), std::string::npos) << out.str();
  // A card without entries gives an empty result, not an error.
  ASSERT_EQ(Run({"history", "--card", "7", "--json"}), kExitOk);
  EXPECT_EQ(out.str().find("\"kind\":\"zero\""), std::string::npos) << out.str();

  const std::vector<std::string> wrong[] = {
      {"tare", "--verify"},
      {"weight", "--card", "7"},
      {"history", "--head", "abc"},
      {"history", "--card", "x"},
  };
  for (const auto& args : wrong) EXPECT_EQ(Run(args), kExitUsage) << args.back();
}

}  // namespace
}  // namespace vesmer::cli
