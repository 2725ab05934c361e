/*
 * Tests a log whose lines are chained by hashes: each record carries in prev the hash of the line
 * before it. The tests append through HistoryLog, alter the file's text behind its back, and check
 * which line Verify then names as broken. A last line cut off in mid-write is treated apart from
 * tampering: it is reported, and the next append acknowledges it. Appends from several processes
 * must still form one chain.
 */
#include "module/history_log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "../settings/temp_folder.h"

namespace vesmer::module {
namespace {

using settings::testing::ReadText;
using settings::testing::TempFolder;
using settings::testing::WriteText;

class HistoryLogTest : public ::testing::Test {
 protected:
  void AppendKinds(std::initializer_list<const char*> kinds) {
    // A failed ASSERT leaves just this helper, not the test that called it. Lines below uses
    // EXPECT because ASSERT needs a function that returns void.
    for (const char* kind : kinds) ASSERT_TRUE(log_.Append({{"kind", kind}}).ok());
  }
  std::vector<HistoryLine> Lines() const {
    std::vector<HistoryLine> lines;
    EXPECT_TRUE(log_.Read(lines).ok());
    return lines;
  }

  TempFolder folder_;
  HistoryLog log_{folder_.File("history.log")};
};

TEST_F(HistoryLogTest, AppendedLinesChainAndTheHeadIsTheLastLinesHash) {
  EXPECT_TRUE(log_.Verify().whole());  // no file yet
  AppendKinds({"tare", "zero", "restore"});
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // The first line has no predecessor, so its prev is 64 zeros.
  EXPECT_EQ(lines[0].record["prev"], std::string(64, '0'));
  EXPECT_EQ(lines[1].record["prev"], HistoryLineHash(lines[0].text));
  EXPECT_EQ(lines[2].record["kind"], "restore");
  const HistoryCheck check = log_.Verify();
  EXPECT_TRUE(check.whole()) << check.problem;
  EXPECT_EQ(check.lines, 3);
  EXPECT_EQ(check.head, HistoryLineHash(lines[2].text));
  // LineWithHead answers with a line number counted from 1, and 0 means that no line has this
  // head.
  EXPECT_EQ(LineWithHead(lines, check.head), 3);
  EXPECT_EQ(LineWithHead(lines, HistoryLineHash(lines[0].text)), 1);
  EXPECT_EQ(LineWithHead(lines, std::string(64, 'a')), 0);
}

// Any one character changed, at any place of any line, is named at that line.
TEST_F(HistoryLogTest, OneCharacterEditedNamesThatLine) {
  AppendKinds({"tare", "zero", "restore"});
  const std::string original = ReadText(log_.path());
  const auto lines = Lines();
  size_t lineStart = 0;
  for (const HistoryLine& line : lines) {
    for (size_t at = 0; at < line.text.size(); ++at) {
      std::string edited = original;
      char& c = edited[lineStart + at];
      // Picks a letter that differs from the present one, so every pass is a real change of the
      // same length.
      c = c == 'a' ? 'b' : 'a';
      WriteText(log_.path(), edited);
      const HistoryCheck check = log_.Verify();
      // The edited line itself must be named, not the next one, whose prev stops matching. This
      // includes the last line, which has no successor to give it away.
      ASSERT_EQ(check.brokenLine, line.number) << "edit at " << at << ": " << edited;
    }
    lineStart += line.text.size() + 1;
  }
  // A head taken before the edit no longer stands once its line or one before it changed.
  const std::string head = HistoryLineHash(lines[2].text);
  std::string edited = original;
  edited[5] = edited[5] == 'a' ? 'b' : 'a';
  WriteText(log_.path(), edited);
  EXPECT_EQ(LineWithHead(Lines(), head), 0);
}

TEST_F(HistoryLogTest, LinesRemovedOrSwappedBreakTheChain) {
  AppendKinds({"tare", "zero", "restore"});
  const auto lines = Lines();
  struct Case {
    std::string text;
    int broken;
  } cases[] = {
      {lines[0].text + "\n" + lines[2].text + "\n", 2},
      {lines[1].text + "\n" + lines[2].text + "\n", 1},
      {lines[1].text + "\n" + lines[0].text + "\n" + lines[2].text + "\n", 1},
      {lines[0].text + "\n\n" + lines[1].text + "\n", 2},
  };
  for (const Case& c : cases) {
    WriteText(log_.path(), c.text);
    EXPECT_EQ(log_.Verify().brokenLine, c.broken) << c.text;
  }
}

TEST_F(HistoryLogTest, ATornLastLineIsReportedAndTheNextAppendStartsAfterIt) {
  AppendKinds({"tare", "zero"});
  const std::string whole = ReadText(log_.path());
  WriteText(log_.path(), whole + "{\"prev\":\"12");  // a writer killed mid-line
  HistoryCheck check = log_.Verify();
  EXPECT_TRUE(check.whole());
  EXPECT_EQ(check.tornLines, std::vector<int>{3});

  std::string notice;
  ASSERT_TRUE(log_.Append({{"kind", "restore"}}, &notice).ok());
  EXPECT_NE(notice.find("line 3"), std::string::npos) << notice;
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].text, "{\"prev\":\"12");
  EXPECT_EQ(lines[3].record["kind"], "restore");
  check = log_.Verify();
  EXPECT_TRUE(check.whole()) << check.problem;
  EXPECT_EQ(check.tornLines, std::vector<int>{3});

  // The torn line is anchored by the one after it: changing it is found.
  std::string text = ReadText(log_.path());
  // The torn line starts at whole.size(), and offset 3 in it is the r of "prev"; the next step
  // puts that r back.
  text[whole.size() + 3] = 'x';
  WriteText(log_.path(), text);
  EXPECT_EQ(log_.Verify().brokenLine, 3);

  // So is the acknowledgement edited into another type.
  text = ReadText(log_.path());
  text[whole.size() + 3] = 'r';
  const size_t flag = text.find("\"tornBefore\":true");
  ASSERT_NE(flag, std::string::npos) << text;
  // Both strings are 17 characters long, so nothing else moves. Without the value true in the line
  // after it, the torn line is no longer excused and counts as broken.
  WriteText(log_.path(), text.replace(flag, 17, "\"tornBefore\":1   "));
  EXPECT_EQ(log_.Verify().brokenLine, 3);
}

TEST_F(HistoryLogTest, AnUnterminatedLineInTheMiddleIsBroken) {
  AppendKinds({"tare"});
  // The newline makes this a finished line and not a torn one, so the later append does not excuse
  // it.
  WriteText(log_.path(), ReadText(log_.path()) + "garbage\n");
  AppendKinds({"zero"});
  EXPECT_EQ(log_.Verify().brokenLine, 2);
}

TEST_F(HistoryLogTest, ProgramsAppendingAtOnceKeepEveryRecord) {
  constexpr int kWriters = 4, kEach = 50;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child reports through its exit status, as the parent would not see a failed check made
    // here. _exit ends it without running the fixture's cleanup, which belongs to the parent.
    if (pid == 0) {
      HistoryLog log(log_.path());
      for (int i = 0; i < kEach; ++i) {
        if (!log.Append({{"writer", w}, {"n", i}}).ok()) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::pair<int, int>> seen;
  for (const HistoryLine& line : Lines()) {
    seen.insert({line.record["writer"].get<int>(), line.record["n"].get<int>()});
  }
  // A lost record would leave fewer than 4 * 50 = 200 pairs. The whole chain below shows in
  // addition that no two writers followed on from the same line.
  EXPECT_EQ(seen.size(), static_cast<size_t>(kWriters * kEach));
  const HistoryCheck check = log_.Verify();
  EXPECT_TRUE(check.whole()) << check.brokenLine << ": " << check.problem;
}

TEST_F(HistoryLogTest, AnUnwritableFolderFailsTheAppendWithItsPath) {
  // Append does not create the missing folder; it fails, and the status text names the path.
  HistoryLog log(folder_.File("missing/history.log"));
  const platform::Status status = log.Append({{"kind", "tare"}});
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.text().find("missing/history.log"), std::string::npos) << status.text();
}

}  // namespace
}  // namespace vesmer::module
