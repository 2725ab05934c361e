#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_fixture.h"
#include "sim/parameter_image.h"

namespace vesmer::cli {
namespace {

using settings::testing::ReadText;

class CliReportTest : public testing::CliFixture {
 protected:
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(CliReportTest, OneSelfContainedFileWithEveryPartAndTheCardsTextsEscaped) {
  WithCard([](sim::Card& card) {
    card.factory().serialNumber = 44100777;
    card.image().SetI16(sim::image::kJboxType, 5);
    card.image().SetI16(sim::image::kSensorCount, 2);
    card.image().SetU16(sim::image::kCalInitials, '<' | '&' << 8);
    auto& sensors = card.scale().sensors();
    sensors.resize(2);
    sensors[0].serial = "<script>x</script>";
    sensors[1].serial = "A\"B'C";
  });
  const std::string file = folder.File("report.html");
  ASSERT_EQ(Run({"report", file}), 0) << err.str();
  EXPECT_EQ(out.str(), "Report written to " + file + "\n");
  const std::string html = ReadText(file);

  for (const char* part : {"Date and time", "Connection", "Version 2.4", "44100777", "Tare weight",
                           "Set points", "Setpoint 2", "Last calibration", "Onboard Inspector",
                           "sensor 2", "Y4 load sensors", "2 sensors, "}) {
    EXPECT_NE(html.find(part), std::string::npos) << part;
  }
  // An empty scale: the combined signal and both sensors return to zero, within the limit.
  EXPECT_EQ(Count(html, ">PASS<"), 3u);
  EXPECT_NE(html.find("zero tolerance"), std::string::npos);

  EXPECT_NE(html.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("A&quot;B&#39;C"), std::string::npos);
  EXPECT_NE(
      html.find(
          "<td style=\"border:1px solid #999;padding:3px 8px;text-align:left\">&lt;&amp;</td>"),
      std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  for (const char* outside : {"http:", "https:", "<link", "src=", "url(", "@import"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

TEST_F(CliReportTest, ACardThatFallsSilentWritesNoReport) {
  WithCard([](sim::Card& card) {
    card.SetHandler(112, [](sim::CardState& state, const sim::CardCommand&) {
      state.faults.silent = true;
      return sim::CardAnswer{};
    });
  });
  const std::string file = folder.File("report.html");
  EXPECT_EQ(Run({"report", file}), 1);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(CliReportTest, ConverterFailureIsReportedInsteadOfVerdicts) {
  WithCard([](sim::Card& card) {
    card.SetHandler(109, [](sim::CardState&, const sim::CardCommand&) {
      sim::CardAnswer answer;
      answer.result = 2;
      return answer;
    });
  });
  const std::string file = folder.File("report.html");
  ASSERT_EQ(Run({"report", file}), 0);
  const std::string html = ReadText(file);
  EXPECT_NE(html.find("A/D convertor failure, unable to do test!"), std::string::npos);
  EXPECT_EQ(html.find("PASS"), std::string::npos);
}

}  // namespace
}  // namespace vesmer::cli
