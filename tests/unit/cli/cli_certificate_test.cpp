/*
 * Runs the certificate command against a history log prepared on disk and looks for the expected
 * texts in the HTML it writes. The fixture fills that log before each test with a failed weight
 * test, a calibration and a passed weight test, so a test only has to run commands and read files.
 * Section cuts the page at its headings, which tells a FAIL in one part from a FAIL in another.
 * Identification given in one run is kept for the next, so the order of runs within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/json_output.h"
#include "cli/reporter.h"
#include "cli_fixture.h"
#include "module/history_log.h"
#include "settings/config_location.h"

namespace vesmer::cli::testing {
namespace {

using settings::testing::ReadText;
using settings::testing::WriteText;

constexpr int32_t kSerial = 44100123;

// The pass flag follows from the error, which may reach mpe on either side: 750.5625 on a load of
// 750 is off by 0.5625 and fails at 0.5, while 749.8 is off by -0.2 and passes.
module::HistoryRecord Step(const char* kind, double load, double reading, double mpe) {
  const double error = reading - load;
  return {{"kind", kind}, {"number", 0},   {"load", load},
          {"reading", reading}, {"error", error}, {"mpe", mpe},
          {"pass", error <= mpe && -error <= mpe}};
}

// The verdict is passed in and not derived from the steps, so the caller has to keep the two in
// agreement. The certificate name holds markup, which the page must escape.
module::HistoryRecord WeightTest(const char* phase, std::vector<module::HistoryRecord> steps,
                           const char* verdict) {
  return {{"kind", "weight test"},
          {"phase", phase},
          {"serial", kSerial},
          {"time", "2027-01-01T03:00:00Z"},
          {"localTime", "2027-01-01T04:00:00+01:00"},
          {"user", "tech"},
          {"unit", "lbs"},
          {"tolerance", "class III, initial verification"},
          {"interval", 0.5},
          {"max", 1000},
          {"sensors", 4},
          {"testWeights", {{{"nominal", 500}, {"certificate", "<script>W-17</script>"}}}},
          {"steps", steps},
          {"verdict", verdict}};
}

class CliCertificateTest : public CliFixture {
 protected:
  void SetUp() override {
    module::HistoryLog log(settings::HistoryFilePath());
    // The order is part of the data: the weight test ahead of the calibration is the one expected
    // as found, the one behind it as left.
    const module::HistoryRecord lines[] = {
        WeightTest("as found", {Step("increasing", 500, 500.25, 0.5), Step("increasing", 750, 750.5625, 0.5)},
             "FAIL"),
        {{"change", "c"}, {"phase", "about to change"}, {"kind", "calibration"},
         {"step", "hard, span"}, {"serial", kSerial}, {"localTime", "2027-01-01T04:10:00+01:00"}},
        {{"change", "c"}, {"phase", "outcome"}, {"kind", "calibration"}, {"outcome", "done"}},
        WeightTest("as left", {Step("increasing", 500, 499.75, 0.5), Step("increasing", 750, 749.8, 0.5)},
             "PASS"),
    };
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // half-written log.
    for (const module::HistoryRecord& line : lines) ASSERT_TRUE(log.Append(line).ok());
  }

  // The document's text from `heading` to the next heading.
  static std::string Section(const std::string& html, const std::string& heading) {
    // For the last section the search for a next heading gives npos, and the huge length that
    // results makes substr run to the end of the page.
    const size_t at = html.find(">" + heading + "</h2>");
    if (at == std::string::npos) return "no section " + heading;
    return html.substr(at, html.find("<h2", at) - at);
  }
};

TEST_F(CliCertificateTest, HoldsBothTestsTheCalibrationAndTheHeadWithEveryTextEscaped) {
  ASSERT_EQ(Run({"history", "--verify"}), kExitOk);
  // The head is the last word of the output; taking 64 characters drops the line end behind it.
  const std::string head = out.str().substr(out.str().rfind(' ') + 1, 64);
  const std::string file = folder.File("certificate.html");
  ASSERT_EQ(Run({"certificate", file, "--site", "Plant <1> & \"Dock\"", "--tag", "S-4",
                 "--customer", "Ölmühle", "--technician", "J. O'Neil"}),
            kExitOk)
      << err.str();
  const std::string html = ReadText(file);

  const std::string found = Section(html, "As found, before the calibration");
  // 750.5625 lies halfway between two values of three decimals, so only two are compared and
  // either rounding matches.
  EXPECT_NE(found.find("750.56"), std::string::npos) << found;
  EXPECT_NE(found.find("FAIL"), std::string::npos) << found;
  EXPECT_NE(found.find("Verdict: FAIL"), std::string::npos) << found;
  const std::string left = Section(html, "As left, after the calibration");
  EXPECT_NE(left.find("749.800"), std::string::npos) << left;
  // Section's text for a missing heading would satisfy this line as well; the verdict check below
  // shows that the section exists.
  EXPECT_EQ(left.find("FAIL"), std::string::npos) << left;
  EXPECT_NE(left.find("Verdict: PASS"), std::string::npos) << left;
  EXPECT_NE(Section(html, "Calibration").find("hard, span"), std::string::npos) << html;
  EXPECT_NE(Section(html, "Change history").find(head), std::string::npos) << html;

  EXPECT_NE(html.find("Plant &lt;1&gt; &amp; &quot;Dock&quot;"), std::string::npos);
  EXPECT_NE(html.find("J. O&#39;Neil"), std::string::npos);
  EXPECT_NE(html.find("Ölmühle"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;W-17&lt;/script&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
}

// Entered once for a card; what is given later replaces only what it names.
TEST_F(CliCertificateTest, TheIdentificationIsRememberedForTheCard) {
  const std::string file = folder.File("certificate.html");
  // The first run stores North and Mill, the second replaces the site and adds the tag, and the
  // third names nothing, so its page must show South, S-4 and Mill.
  ASSERT_EQ(Run({"certificate", file, "--site", "North", "--customer", "Mill"}), kExitOk);
  ASSERT_EQ(Run({"certificate", file, "--site", "South", "--tag", "S-4"}), kExitOk);
  ASSERT_EQ(Run({"certificate", file, "--json"}), kExitOk) << err.str();
  const std::string html = ReadText(file);
  for (const char* row : {">South<", ">S-4<", ">Mill<"}) {
    EXPECT_NE(html.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(html.find("North"), std::string::npos);
  const Json result = Json::parse(out.str());
  EXPECT_EQ(result["asFound"], "FAIL");
  EXPECT_EQ(result["asLeft"], "PASS");

  struct Case {
    std::vector<std::string> args;
    const char* says;
  } wrong[] = {
      {{"certificate", file, "--site", "two\nlines"}, "--site takes one line of text"},
      {{"report", file, "--tag", "S-4"}, "go with certificate only"},
      {{"certificate"}, "certificate needs one FILE"},
  };
  // Both streams are joined, so a case holds whichever of them carries the reason.
  for (const Case& c : wrong) {
    EXPECT_EQ(Run(c.args), kExitUsage) << c.says;
    EXPECT_NE((out.str() + err.str()).find(c.says), std::string::npos) << err.str();
  }
}

// A remembered file this program cannot read is neither overwritten nor taken for empty.
TEST_F(CliCertificateTest, AnUnreadableIdentificationFileIsKeptAndNamed) {
  const std::string path = settings::IdentificationFilePath();
  WriteText(path, "{not json");
  const std::string file = folder.File("certificate.html");
  // Storing the new site would mean rewriting the file, so the run has to stop before that.
  EXPECT_EQ(Run({"certificate", file, "--site", "North"}), kExitUsage);
  EXPECT_NE(out.str().find("identification.json holds no identification"), std::string::npos)
      << out.str();
  EXPECT_EQ(ReadText(path), "{not json");
}

}  // namespace
}  // namespace vesmer::cli::testing
