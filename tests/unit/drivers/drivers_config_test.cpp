#include "drivers/drivers_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "drivers/driver_setup.h"
#include "temp_folder.h"

namespace vesmer::drivers {
namespace {

using settings::testing::TempFolder;
using settings::testing::WriteText;

// The sections a configuration hands the driver table: none when it has a problem.
std::vector<settings::IniSection> SectionsOf(const DriversConfig& config) {
  return config.ok() ? config.value() : std::vector<settings::IniSection>();
}

// Why the configuration cannot be used; empty when it can.
std::string ProblemOf(const DriversConfig& config) { return config.status().text(); }

std::string Sections(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "[line " + std::to_string(i) + "]\ntype=ethernet\nhost=10.0.0." + std::to_string(i) +
            "\n";
  }
  return text;
}

// Text whose sections would land in other places than the file meant, or that is no text at
// all: a problem of the whole file, never a shorter list.
TEST(DriversConfig, TextThatCannotStandAsWrittenIsAProblem) {
  struct Case {
    const char* name;
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"nul byte", std::string("[plant]\ntype=ethernet\0host=x\n", 29),
       "not text: byte 0x00 at offset 21"},
      {"binary", "\x7F" "ELF\x02\x01\x01", "not text: byte 0x7F at offset 0"},
      {"sixteen sections", Sections(16),
       "16 sections, and the driver table holds 15 drivers of drivers.ini"},
      {"no name", "[plant]\ntype=ethernet\nhost=a\n[ ]\ntype=df1\ndevice=/dev/ttyS0\n",
       "line 4: a section with no name"},
      {"two of one name", "[Plant]\ntype=ethernet\nhost=a\n\n[line]\n[PLANT]\nhost=b\n",
       "line 6: a second section named \"PLANT\" (the first is on line 1)"},
  };
  for (const Case& c : cases) {
    const DriversConfig config = ParseDriversConfig(c.text);
    EXPECT_EQ(ProblemOf(config), c.problem) << c.name;
    EXPECT_TRUE(SectionsOf(config).empty()) << c.name;
  }
}

TEST(DriversConfig, FifteenSectionsWithTabsAndCarriageReturnsAreRead) {
  std::string text = Sections(15);
  text.insert(0, "; tabs\tand\r\nCRLF lines\r\n");
  const DriversConfig config = ParseDriversConfig(text);
  EXPECT_EQ(ProblemOf(config), "");
  ASSERT_EQ(SectionsOf(config).size(), 15u);
  EXPECT_EQ(SectionsOf(config)[14].name, "line 14");
}

TEST(DriversConfig, FileThatCannotBeReadIsAProblemAndAMissingOneIsNone) {
  TempFolder folder;
  const std::string path = folder.File("drivers.ini");
  EXPECT_EQ(ProblemOf(ReadDriversConfig(path)), "");
  EXPECT_TRUE(SectionsOf(ReadDriversConfig(path)).empty());

  std::filesystem::create_directory(path);
  EXPECT_EQ(ProblemOf(ReadDriversConfig(path)), "cannot read " + path + ": Is a directory");
  std::filesystem::remove(path);

  WriteText(path, std::string("[a]\0", 4));
  EXPECT_EQ(ProblemOf(ReadDriversConfig(path)), path + ": not text: byte 0x00 at offset 3");
  if (::geteuid() != 0) {  // the superuser reads every file
    WriteText(path, "[a]\ntype=df1\n");
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(ProblemOf(ReadDriversConfig(path)), "cannot read " + path + ": Permission denied");
  }
}

// A broken file is one driver that never opens, named after the file, at the first index the
// settings name; the built-in driver stays out until the file is mended, so that no index
// reaches it in place of a driver the file meant.
TEST(DriversConfig, BrokenFileKeepsTheBuiltInDriverOutUntilItIsMended) {
  platform::ManualClock clock;
  class BuiltIn final : public dtl::Transport {
   public:
    std::string Name() const override { return "built-in"; }
    platform::Status Open() override { return {}; }
    void Close() override {}
    int Submit(uint8_t, std::vector<uint8_t>, int, dtl::DeliverReply) override {
      return dtl::kDtlTransportRefused;
    }
  };
  auto builtIn = std::make_unique<BuiltIn>();
  dtl::Transport* const kept = builtIn.get();
  DriverSetup setup =
      SetUpDriversFrom(platform::Status(platform::Layer::kSettings, 0, "cannot read x: Is a directory"),
                       clock, std::move(builtIn));
  dtl::Library& library = *setup.library;
  ASSERT_EQ(library.DriverCount(), 1u);
  EXPECT_EQ(library.driver(0).Name(), "drivers.ini");
  ASSERT_EQ(library.Start(), dtl::kDtlOk);
  EXPECT_EQ(library.OpenDriver(0, "drivers.ini", 0), dtl::kDtlDriverOpenFailed);
  EXPECT_EQ(DriverOpenFailures(library),
            std::vector<std::string>{"drivers.ini: cannot read x: Is a directory"});
  ASSERT_EQ(library.Stop(0), dtl::kDtlOk);

  ASSERT_EQ(RebuildDrivers(setup, ParseDriversConfig("[plant]\ntype=ethernet\nhost=a\n")).code(),
            dtl::kDtlOk);
  ASSERT_EQ(library.DriverCount(), 2u);
  EXPECT_EQ(library.driver(0).Name(), "plant");
  EXPECT_EQ(&library.driver(1), kept);

  ASSERT_EQ(RebuildDrivers(setup, ParseDriversConfig(Sections(16))).code(), dtl::kDtlOk);
  ASSERT_EQ(library.DriverCount(), 1u);
  ASSERT_EQ(RebuildDrivers(setup, DriversConfig(std::vector<settings::IniSection>())).code(),
            dtl::kDtlOk);
  ASSERT_EQ(library.DriverCount(), 1u);
  EXPECT_EQ(&library.driver(0), kept);
}

}  // namespace
}  // namespace vesmer::drivers
