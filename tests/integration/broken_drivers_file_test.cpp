// vesmer-cli with a drivers.ini that cannot stand as written: reported, and the virtual rack
// never answers in place of the drivers the file meant.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/shell_output.h"

namespace vesmer::integration {
namespace {

using test_support::Shell;
using test_support::ShellOutput;

// One way a drivers.ini can be unusable. The name becomes the suffix of the test's name, and the
// problem is the tail of the expected message, after the file's path. The text is a std::string
// because one case holds zero bytes, which a plain C string would end at.
struct BrokenFile {
  const char* name;
  std::string text;  // empty: a folder in the file's place
  std::string problem;
};

class BrokenDriversFile : public ::testing::TestWithParam<BrokenFile> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vesmer-drivers-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    const std::filesystem::path file = folder / "drivers.ini";
    if (GetParam().text.empty()) {
      // A folder under the file's name exists but cannot be read as a file, which gives a read
      // error rather than a missing file.
      std::filesystem::create_directory(file);
    } else {
      // The temporary stream closes at the end of this statement, so the bytes are on disk before
      // vesmer-cli starts.
      std::ofstream(file, std::ios::binary) << GetParam().text;
    }
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Standard output and standard error apart.
  ShellOutput Cli(const std::string& args, std::string& err) {
    const std::string errFile = (folder / "err.txt").string();
    ShellOutput out = Shell("cd '" + folder.string() + "' && VESMER_CONFIG_DIR='" +
                            folder.string() + "' " + VESMER_CLI_PATH + " " + args + " 2>'" +
                            errFile + "'");
    std::ifstream in(errFile);
    // The assignment replaces what an earlier call left in err, so one string serves several runs.
    err.assign(std::istreambuf_iterator<char>(in), {});
    return out;
  }

  std::filesystem::path folder;
};

TEST_P(BrokenDriversFile, IsReportedAndNoDriverAnswersInItsPlace) {
  const std::string path = (folder / "drivers.ini").string();
  // The folder case alone has the words "cannot read" before the path; the others go straight from
  // the path to the problem.
  const std::string reason = "vesmer-cli: driver drivers.ini: " +
                             (GetParam().text.empty() ? "cannot read " + path : path) + ": " +
                             GetParam().problem + "\n";
  std::string err;
  ShellOutput version = Cli("version", err);
  EXPECT_EQ(version.exitCode, 1);
  EXPECT_EQ(version.text, "Could not open RSLINX driver!\n");
  EXPECT_EQ(err, reason);

  ShellOutput listing = Cli("drivers", err);
  EXPECT_EQ(listing.exitCode, 0);
  // The file itself takes place 0 in the listing, and listing succeeds although that entry cannot
  // be opened.
  EXPECT_EQ(listing.text, "0  drivers.ini  (selected)\n");
  EXPECT_EQ(err, reason);

  // Where the virtual rack stands when the file is sound, nothing answers.
  ShellOutput other = Cli("--driver 1 version", err);
  EXPECT_NE(other.exitCode, 0);
  EXPECT_EQ(other.text.find("Version"), std::string::npos) << other.text;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BrokenDriversFile,
    ::testing::Values(
        BrokenFile{"Folder", "", "Is a directory"},
        BrokenFile{"NulBytes", std::string("[plant]\0\0", 9), "not text: byte 0x00 at offset 7"},
        BrokenFile{"TwoOfOneName", "[plant]\ntype=ethernet\nhost=a\n[plant]\nhost=b\n",
                   "line 4: a second section named \"plant\" (the first is on line 1)"},
        BrokenFile{"NoName", "[]\ntype=ethernet\nhost=a\n", "line 1: a section with no name"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

}  // namespace
}  // namespace vesmer::integration
