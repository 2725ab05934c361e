#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "vesmer_version.h"

namespace vesmer::cli {
namespace {

using Strings = std::vector<std::string>;
using settings::testing::WriteText;

class CliLineTest : public testing::CliFixture {};

TEST_F(CliLineTest, UsageErrorsExitTwoWithTheReason) {
  struct Case {
    Strings args;
    const char* error;
  };
  const Case cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command frobnicate"},
      {{"backup"}, "backup needs one FILE"},
      {{"restore", "a", "b"}, "restore needs one FILE"},
      {{"version", "extra"}, "version takes no arguments"},
      {{"version", "--watch"}, "--watch goes with weight only"},
      {{"backup", "f", "--dry-run"}, "--dry-run goes with restore only"},
      {{"weight", "--csv"}, "--csv goes with weight --watch only"},
      {{"weight", "--count", "3"}, "--count goes with weight --watch only"},
      {{"--json", "weight", "--watch", "--csv"}, "--csv and --json do not go together"},
      {{"weight", "--watch", "--count", "0"}, "--count takes a number of readings from 1"},
      {{"weight", "--watch", "--count=x"}, "--count takes a number of readings from 1"},
      {{"weight", "--watch", "--count"}, "--count needs a value"},
      {{"weight", "--watch", "--csv=1"}, "--csv takes no value"},
      {{"--slot", "0", "version"}, "--slot takes a number from 1 to 254"},
      {{"--slot=x", "version"}, "--slot takes a number from 1 to 254"},
      {{"--driver", "16", "version"}, "--driver takes a number from 0 to 15"},
      {{"--frames", "serial", "version"}, "--frames takes module, integer or remote"},
      {{"version", "--frames"}, "--frames needs a value"},
      {{"version", "--trace"}, "--trace needs a value"},
      {{"--trace=", "version"}, "--trace takes a file name"},
      {{"--json=1", "version"}, "--json takes no value"},
      {{"-x", "version"}, "unknown option -x"},
      {{"watch"}, "watch needs one DIR"},
      {{"watch", "a", "b"}, "watch needs one DIR"},
      {{"watch", "rec", "--hours", "0"}, "--hours takes a number of hours above 0"},
      {{"watch", "rec", "--hours=-1"}, "--hours takes a number of hours above 0"},
      {{"watch", "rec", "--hours=2h"}, "--hours takes a number of hours above 0"},
      {{"watch", "rec", "--max-mb", "0"}, "--max-mb takes a number of MB from 1 to 1000000"},
      {{"weight", "--hours", "1"}, "--hours, --max-mb and --summary go with watch only"},
      {{"weight", "--summary"}, "--hours, --max-mb and --summary go with watch only"},
      {{"watch", "--summary", "rec", "--max-mb=5"},
       "--summary reads a recording; --hours and --max-mb make one"},
      {{"--json", "watch", "rec"}, "--json does not go with watch"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.error;
    EXPECT_TRUE(err.str().starts_with("vesmer-cli: " + std::string(c.error) + "\n\nUsage:"))
        << err.str();
    EXPECT_EQ(out.str(), "") << c.error;
  }
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_TRUE(out.str().starts_with("Usage: vesmer-cli"));
  // The program's version, not the card's firmware version that the version command reads.
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out.str(), std::string("vesmer-cli ") + kProgramVersion + "\n");
}

// The card sits in slot 5; the ladder serves integer file 7 from word 0.
class CliSlotFiveTest : public testing::CliFixture {
 protected:
  CliSlotFiveTest() : CliFixture(sim::RackConfig{.cardSlot = 5}) {}
};

TEST_F(CliSlotFiveTest, SettingsFileAndOneRunOverrides) {
  struct Case {
    std::string ini;
    Strings args;
    int exitCode;
  };
  const Case cases[] = {
      {"", {"version"}, 1},
      {"[CommSettings]\nSlot=5\n", {"version"}, 0},
      {"", {"--slot", "5", "version"}, 0},
      {"", {"--slot=5", "--frames", "integer", "version"}, 0},
      {"", {"version", "--slot", "5", "--frames=remote"}, 0},
      {"[CommSettings]\nSlot=5\nUSEN7=1\n", {"version", "--frames", "module"}, 0},
      {"[CommSettings]\nSlot=5\n", {"--driver", "1", "version"}, 1},
  };
  for (const Case& c : cases) {
    WriteText(folder.File("Talvo.ini"), c.ini);
    EXPECT_EQ(Run(c.args), c.exitCode) << c.ini << " " << c.args[0] << " " << c.args.back();
  }
}

TEST_F(CliLineTest, DriversListsTheLibrary) {
  WriteText(folder.File("Talvo.ini"), "[CommSettings]\nDriverIndex=0\n");
  EXPECT_EQ(Run({"drivers"}), 0);
  EXPECT_EQ(out.str(), "0  simulator  (selected)\n");
  EXPECT_EQ(Run({"--json", "drivers"}), 0);
  EXPECT_EQ(out.str(),
            "{\"command\":\"drivers\",\"ok\":true,\"drivers\":[{\"index\":0,\"name\":\"simulator\","
            "\"selected\":true}]}\n");
  EXPECT_EQ(err.str(), "");
}

// A drivers.ini section that cannot be used keeps its index: the virtual rack after it is
// never reached in its place, and the reason goes to the error stream. It stops no other
// driver: the listing shows them all, and the virtual rack answers at its own index.
class CliUnusableDriverTest : public testing::CliFixture {
 protected:
  CliUnusableDriverTest()
      : CliFixture({},
                   {{"plant", {{"type", "ethernet"}, {"host", "127.0.0.1"}, {"port", "99999"}}}}) {}
};

TEST_F(CliUnusableDriverTest, ItsCommandsFailWithTheDesignedTextAndTheReason) {
  const std::string reason = "vesmer-cli: driver plant: port=99999 is not a port from 1 to 65535\n";
  EXPECT_EQ(Run({"version"}), 1);
  EXPECT_EQ(out.str(), "Could not open RSLINX driver!\n");
  EXPECT_EQ(err.str(), reason);

  EXPECT_EQ(Run({"drivers"}), 0);
  EXPECT_EQ(out.str(), "0  plant  (selected)\n1  simulator\n");
  EXPECT_EQ(err.str(), reason);

  EXPECT_EQ(Run({"--driver", "1", "version"}), 0);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace vesmer::cli
