#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simserver/command_line.h"

namespace vesmer::simserver {
namespace {

platform::Result<CommandLine> Parse(const std::vector<std::string>& args) {
  return ParseCommandLine(args);
}

TEST(SimCommandLine, HelpAndVersionAreAnsweredWhateverElseIsGiven) {
  struct Case {
    std::vector<std::string> args;
    bool help;
    bool version;
  };
  const Case cases[] = {
      {{"--version"}, false, true}, {{"--listen", "127.0.0.1:0", "--version"}, false, true},
      {{"--help"}, true, false},    {{"-h"}, true, false},
      {{}, false, false},
  };
  for (const Case& c : cases) {
    const platform::Result<CommandLine> parsed = Parse(c.args);
    ASSERT_TRUE(parsed.ok()) << parsed.status().text();
    EXPECT_EQ(parsed->help, c.help) << c.args.size();
    EXPECT_EQ(parsed->version, c.version) << c.args.size();
  }
  EXPECT_NE(Usage().find("  --version "), std::string::npos);
}

TEST(SimCommandLine, WordsItDoesNotKnowAreRefusedByName) {
  for (const std::string word : {"--versions", "-v", "version"}) {
    const platform::Result<CommandLine> parsed = Parse({word});
    EXPECT_FALSE(parsed.ok()) << word;
    EXPECT_EQ(parsed.status().text(), "unknown option \"" + word + "\"");
  }
}

}  // namespace
}  // namespace vesmer::simserver
