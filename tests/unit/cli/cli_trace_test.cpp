#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"

namespace vesmer::cli {
namespace {

using settings::testing::ReadText;

class CliTraceTest : public testing::CliFixture {};

TEST_F(CliTraceTest, TheTextTraceIsWrittenAlsoWhenTheCommandFails) {
  const std::string ok = folder.File("ok.txt");
  EXPECT_EQ(Run({"--trace", ok, "version"}), 0);
  EXPECT_EQ(err.str(), "");
  const std::string text = ReadText(ok);
  EXPECT_TRUE(text.starts_with("Vesmer communication trace begun ")) << text;
  EXPECT_NE(text.find("sent  simulator  "), std::string::npos) << text;
  // First contact reads the response block from module file 9 of slot 3.
  EXPECT_NE(text.find("CMD 0F FNC A2 typed read  file 9 type C0 elem 3 sub 0 size 42"),
            std::string::npos);
  EXPECT_NE(text.find("CMD 4F reply to CMD 0F FNC A2 typed read size 42"), std::string::npos);

  drivers.simulator->SetFaults({.neverComplete = true});
  const std::string failed = folder.File("failed.txt");
  EXPECT_EQ(Run({"--trace=" + failed, "version"}), 1);
  EXPECT_EQ(out.str(), "Communication Failure!\n");
  EXPECT_NE(ReadText(failed).find("no reply in time: stopped waiting"), std::string::npos);

  // A line that makes no command runs nothing, and writes no trace.
  const std::string none = folder.File("none.txt");
  EXPECT_EQ(Run({"--trace", none, "frobnicate"}), 2);
  EXPECT_FALSE(std::filesystem::exists(none));
}

TEST_F(CliTraceTest, AnUnwritableTraceTurnsOnlyASuccessIntoAFileError) {
  const std::string path = folder.File("no such folder/trace.txt");
  const std::string complaint =
      "vesmer-cli: cannot write " + path + ": No such file or directory\n";
  EXPECT_EQ(Run({"--trace", path, "version"}), 2);
  EXPECT_EQ(out.str(), "Version 2.4\n");
  EXPECT_EQ(err.str(), complaint);

  drivers.simulator->SetFaults({.neverComplete = true});
  EXPECT_EQ(Run({"--trace", path, "version"}), 1);
  EXPECT_EQ(err.str(),
            "vesmer-cli: cause: link: no completion from the driver within 1000 ms\n" + complaint);
}

// The built-in driver carries no encapsulation: a capture of it holds no packets.
TEST_F(CliTraceTest, ACaptureNamesTheFramesItLeavesOut) {
  const std::string path = folder.File("run.PCAPNG");
  EXPECT_EQ(Run({"--trace", path, "version"}), 0);
  EXPECT_TRUE(ReadText(path).starts_with("\x0A\x0D\x0D\x0A"));
  EXPECT_TRUE(err.str().starts_with("vesmer-cli: " + path + " leaves out "));
  EXPECT_TRUE(
      err.str().ends_with(" frames of drivers other than ethernet; a text trace shows them\n"))
      << err.str();
}

}  // namespace
}  // namespace vesmer::cli
