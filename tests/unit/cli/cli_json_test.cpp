#include <gtest/gtest.h>

#include <limits>

#include "cli/json_output.h"
#include "cli_fixture.h"
#include "sim/parameter_image.h"

namespace vesmer::cli {
namespace {

using Strings = std::vector<std::string>;

TEST(JsonOutput, EscapesAndNumbers) {
  const Json object = {{"text", "a\"b\\c\n\x01"},
                       {"float", JsonNumber(0.1f)},
                       {"nan", JsonNumber(std::numeric_limits<float>::quiet_NaN())},
                       {"int", -7},
                       {"list", Json::array({{{"b", false}}})}};
  EXPECT_EQ(JsonText(object),
            "{\"text\":\"a\\\"b\\\\c\\n\\u0001\",\"float\":0.1,\"nan\":null,\"int\":-7,"
            "\"list\":[{\"b\":false}]}");
}

TEST(JsonOutput, FloatsInTheirShortestForm) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {4.535924f, "4.535924"},
      {120.0f, "120"},
      {-3.0f, "-3"},
      {0.0045f, "0.0045"},
      {1e20f, "1e+20"},
      {std::numeric_limits<float>::infinity(), "null"},
      {-std::numeric_limits<float>::infinity(), "null"},
  };
  for (const auto& c : cases) {
    const std::string text = JsonText(JsonNumber(c.value));
    EXPECT_EQ(text, c.text) << c.value;
    if (Json::parse(text).is_number()) {
      EXPECT_EQ(Json::parse(text).get<float>(), c.value) << text;
    }
  }
}

// Well-formed UTF-8 stays as it is; every byte that is not part of a well-formed sequence is
// shown as the text output shows it.
TEST(JsonOutput, CardBytesThatAreNoUtf8AreEscaped) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"QS-01", "QS-01"},
      {"QS\xE9-01", "QS\\xE9-01"},            // Latin-1 e acute
      {"QS\xC3\xA9-01", "QS\xC3\xA9-01"},      // the same letter in UTF-8
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},        // three bytes
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
      {"ab\xC3", "ab\\xC3"},                   // cut short at the end
      {"\xE2\x82-", "\\xE2\\x82-"},            // cut short in the middle
      {"\xC0\xAF", "\\xC0\\xAF"},              // overlong
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},     // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
      {"\xFF\x80", "\\xFF\\x80"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8Text(c.bytes), c.text) << c.text;
    // Keys and strings at any depth come out parseable.
    const std::string text = JsonText({{c.bytes, Json::array({{{"v", c.bytes}}})}});
    EXPECT_TRUE(Json::accept(text)) << text;
  }
}

// A card text with bytes above 0x7F: every command's JSON output parses with a strict UTF-8
// parser, and the bytes come out escaped.
class CliJsonTest : public testing::CliFixture {
 protected:
  CliJsonTest() {
    WithCard([](sim::Card& card) {
      card.scale().sensors()[0].serial = "QS\xE9-01";
      card.image().SetU16(sim::image::kCalInitials, 0xE9E9);
    });
  }

  Json RunJson(const Strings& args) {
    Strings withJson{"--json"};
    withJson.insert(withJson.end(), args.begin(), args.end());
    Run(withJson);
    const Strings lines = Lines();
    EXPECT_EQ(lines.size(), 1u) << out.str();
    Json parsed;
    EXPECT_NO_THROW(parsed = Json::parse(out.str())) << out.str();
    return parsed;
  }
};

TEST_F(CliJsonTest, SerialWithALatinByteIsEscaped) {
  const Json serials = RunJson({"serials"});
  ASSERT_TRUE(serials["serials"].is_array()) << out.str();
  EXPECT_EQ(serials["serials"][0]["serial"], "QS\\xE9-01");
  EXPECT_EQ(RunJson({"params"})["fields"]["calInitials[0]"], "\\xE9");
}

TEST_F(CliJsonTest, EveryCommandWritesStrictJson) {
  const std::string backup = folder.File("card.backup");
  const std::string report = folder.File("card.html");
  const Strings commands[] = {
      {"drivers"},  {"version"},          {"weight"},
      {"params"},   {"serials"},          {"tare"},
      {"zero"},     {"inspect"},          {"backup", backup},
      {"compare", backup}, {"compare", backup, backup}, {"restore", backup, "--dry-run"}, {"report", report},
      {"probe"},    {"rack"},             {"--slot", "4", "version"},
      {"explain", "pccc 0x06F0"},
  };
  for (const Strings& command : commands) {
    const Json json = RunJson(command);
    EXPECT_TRUE(json.is_object()) << command[0];
    EXPECT_TRUE(json.contains("ok")) << command[0] << ": " << out.str();
  }
}

}  // namespace
}  // namespace vesmer::cli
