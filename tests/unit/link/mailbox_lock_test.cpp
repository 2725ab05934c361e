#include "link/mailbox_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fake_dtl.h"
#include "link/lock_file.h"

namespace vesmer::link {
namespace {

using namespace std::chrono_literals;

std::string ThisProgram() { return program_invocation_short_name; }

std::string ThisWaiting() {
  return "waiting for " + ThisProgram() + ", pid " + std::to_string(::getpid());
}

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/vesmer-lock-test-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

TEST(HolderRecord, ReadsBackWhatItWroteAndNothingElse) {
  const HolderRecord record{.program = "vesmer-cli", .pid = 4242, .token = "ab12",
                            .mailboxInDoubt = false};
  EXPECT_EQ(HolderRecord::Parse(record.Text()), record);
  HolderRecord inDoubt = record;
  inDoubt.mailboxInDoubt = true;
  EXPECT_EQ(HolderRecord::Parse(inDoubt.Text()), inDoubt);

  for (const char* text : {"", "program=vesmer\npid=1\ntoken=t\n",
                           "program=vesmer\npid=0\ntoken=t\nmailbox=clean\n",
                           "program=vesmer\npid=12x\ntoken=t\nmailbox=clean\n",
                           "program=vesmer\npid=1\ntoken=t\nmailbox=maybe\n",
                           "program=vesmer\npid=1\ntoken=t\nmailbox=clean\nextra=1\n",
                           "program=vesmer\npid=1\ntoken=t\nmailbox=clean\ngarbage\n",
                           "program=\npid=1\ntoken=t\nmailbox=clean\n"}) {
    EXPECT_EQ(HolderRecord::Parse(text), std::nullopt) << text;
  }
}

TEST(HolderRecord, TheWaiterSaysForWhom) {
  EXPECT_EQ(WaitingText(HolderRecord{.program = "vesmer-cli", .pid = 4242, .token = "t"}).English(),
            "waiting for vesmer-cli, pid 4242");
  EXPECT_EQ(WaitingText(std::nullopt).English(), "waiting for another program");
}

TEST(LockFile, TwoOpenFilesOfOneProcessExcludeEachOther) {
  TempFolder folder;
  LockFile a, b;
  ASSERT_TRUE(a.Open(folder.File("card.lock")).ok());
  ASSERT_TRUE(b.Open(folder.File("card.lock")).ok());
  EXPECT_TRUE(a.TryLock());
  EXPECT_FALSE(b.TryLock());
  a.Write({.program = "first", .pid = 1, .token = "a"});
  EXPECT_EQ(b.Read()->program, "first");
  a.Unlock();
  EXPECT_TRUE(b.TryLock());
  EXPECT_FALSE(a.TryLock());
}

TEST(LockFile, AHolderInAnotherProcessIsNamedAndReleasesWhenItDies) {
  TempFolder folder;
  const std::string path = folder.File("card.lock");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LockFile held;
    if (!held.Open(path).ok() || !held.TryLock()) _exit(1);
    held.Write({.program = "vesmer-cli", .pid = ::getpid(), .token = "child"});
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();  // until killed, still holding
    _exit(0);
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);

  LockFile waiter;
  ASSERT_TRUE(waiter.Open(path).ok());
  EXPECT_FALSE(waiter.TryLock());
  EXPECT_EQ(WaitingText(waiter.Read()).English(), "waiting for vesmer-cli, pid " + std::to_string(child));

  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(waiter.TryLock());
}

TEST(LockFile, AFileThatCannotBeOpenedNamesItself) {
  LockFile file;
  const platform::Status r = file.Open("/nonexistent-vesmer-folder/card.lock");
  EXPECT_EQ(r.code(), kCauseLockUnusable);
  EXPECT_NE(r.text().find("/nonexistent-vesmer-folder/card.lock"), std::string::npos) << r.text();
  EXPECT_FALSE(file.TryLock());
}

class RecordingWaits : public ProgressDisplay {
 public:
  std::vector<std::string> waiting;
  bool visible = false;
  void ShowProgress(int) override { visible = true; }
  void ShowBusy(int) override { visible = true; }
  void HideProgress() override { visible = false; }
  void ShowWaiting(const platform::Message& forWhom, int) override {
    waiting.push_back(forWhom.English());
    visible = true;
  }
};

// Two programs at one card: each with its own settings and lock, their files in one folder.
class MailboxLockTest : public ::testing::Test {
 protected:
  struct Program {
    Program(MailboxLockTest& test, const std::string& station)
        : progress(test.clock),
          wait(test.clock),
          lock(dtl, settings, destination, test.timers, progress, wait) {
      dtl.stationKey = station;
      lock.SetFolder(test.folder.path());
      progress.AttachDisplay(&display);
    }
    testing::FakeDtl dtl;
    settings::ConnectionSettings settings;
    settings::AddressRecord destination;
    RecordingWaits display;
    Progress progress;
    WaitWatch wait;
    MailboxLock lock;
  };

  static constexpr const char* kStation = "ethernet 10.0.0.5:44818";
  TempFolder folder;
  platform::ManualClock clock;
  platform::TimerQueue timers{clock};
  Program first{*this, kStation};
  Program second{*this, kStation};
};

TEST_F(MailboxLockTest, TheSecondWaitsUpToItsBoundThenFailsSayingForWhom) {
  const MailboxLock::Hold held = first.lock.Take(30s);
  ASSERT_TRUE(held.ok()) << held.status().Text();
  const auto start = clock.Now();
  const MailboxLock::Hold refused = second.lock.Take(3s);
  EXPECT_EQ(refused.status().code(), kCauseMailboxInUse);
  EXPECT_EQ(refused.status().text(), ThisWaiting() + ": the card still in use after 3 s");
  EXPECT_GE(clock.Now() - start, 3s);
  EXPECT_LT(clock.Now() - start, 3s + 50ms);
  ASSERT_FALSE(second.display.waiting.empty());
  EXPECT_EQ(second.display.waiting.front(), ThisWaiting());
  EXPECT_FALSE(second.display.visible);
}

TEST_F(MailboxLockTest, TheWaitEndsWhenTheHolderLetsGoAndRunsTimersMeanwhile) {
  std::optional<MailboxLock::Hold> held(first.lock.Take(30s));
  ASSERT_TRUE(held->ok());
  int ticks = 0;
  std::string barText;
  timers.Add(250ms, true, [&] {
    ++ticks;
    if (ticks == 5) barText = second.wait.Text().English();
    if (ticks == 6) held.reset();
  });
  const auto start = clock.Now();
  const MailboxLock::Hold taken = second.lock.Take(30s);
  EXPECT_TRUE(taken.ok()) << taken.status().Text();
  EXPECT_GE(clock.Now() - start, 1500ms);
  EXPECT_LT(clock.Now() - start, 1550ms);
  EXPECT_FALSE(second.display.visible);
  // The window's wait bar, with its Cancel, says for whom too.
  EXPECT_EQ(barText, "W" + ThisWaiting().substr(1) + ": 1 s");
  EXPECT_EQ(second.wait.Text().English(), "");
}

TEST_F(MailboxLockTest, TheOperatorsCancelEndsTheWait) {
  const MailboxLock::Hold held = first.lock.Take(30s);
  timers.Add(1500ms, true, [&] { second.wait.RequestCancel(); });
  const MailboxLock::Hold refused = second.lock.Take(30s);
  EXPECT_EQ(refused.status(), WaitWatch::Cancelled());
  EXPECT_TRUE(held.ok());
}

TEST_F(MailboxLockTest, OnlyFramesToTheSameMailboxOrAreaWaitForEachOther) {
  using Settings = settings::ConnectionSettings;
  const Settings module{.Slot = 3};
  const Settings integer{.Slot = 3, .USEN7 = 1};
  const Settings remote{.Slot = 3, .RemoteUnit = 1};
  struct Case {
    const char* name;
    Settings a;
    Settings b;
    const char* stationB;
    bool wait;
  };
  const Case cases[] = {
      {"one slot", module, module, kStation, true},
      {"two slots", module, Settings{.Slot = 5}, kStation, false},
      {"one slot, module and integer frames", module, integer, kStation, true},
      {"one slot, module and remote frames", module, remote, kStation, true},
      {"two slots through one integer-file area", integer, Settings{.Slot = 5, .USEN7 = 1},
       kStation, true},
      {"two slots through two areas", integer,
       Settings{.Slot = 5, .USEN7 = 1, .N7OFFSET = 20}, kStation, false},
      {"the slot's low byte", module, Settings{.Slot = 259}, kStation, true},
      {"another processor", module, module, "ethernet 10.0.0.6:44818", false},
  };
  for (const Case& c : cases) {
    first.settings = c.a;
    second.settings = c.b;
    second.dtl.stationKey = c.stationB;
    const MailboxLock::Hold held = first.lock.Take(0s);
    ASSERT_TRUE(held.ok()) << c.name;
    const MailboxLock::Hold other = second.lock.Take(0s);
    EXPECT_EQ(!other.ok(), c.wait) << c.name << ": " << other.status().Text();
  }
}

TEST_F(MailboxLockTest, ReentrantWithinOneProgram) {
  std::optional<MailboxLock::Hold> outer(first.lock.Take(0s));
  ASSERT_TRUE(outer->ok());
  {
    const MailboxLock::Hold inner = first.lock.Take(0s);
    EXPECT_TRUE(inner.ok());
  }
  EXPECT_FALSE(second.lock.Take(0s).ok()) << "the inner hold let the outer one's lock go";
  outer.reset();
  EXPECT_TRUE(second.lock.Take(0s).ok());
}

TEST_F(MailboxLockTest, TellsWhatOtherProgramsLeftInTheMailbox) {
  // The first take of a new file: nobody's record, but another program may have been there.
  { const MailboxLock::Hold h = first.lock.Take(0s); }
  EXPECT_EQ(first.lock.TakeNews(), MailboxLock::News::kOtherProgramUsedIt);

  struct Case {
    const char* name;
    std::optional<bool> otherLeftInDoubt;  // none: the other program did not come
    MailboxLock::News news;
  };
  const Case cases[] = {
      {"nobody else", std::nullopt, MailboxLock::News::kNone},
      {"another program, clean", false, MailboxLock::News::kOtherProgramUsedIt},
      {"another program, in doubt", true, MailboxLock::News::kLeftInDoubt},
  };
  for (const Case& c : cases) {
    if (c.otherLeftInDoubt) {
      second.lock.NoteMailboxInDoubt(*c.otherLeftInDoubt);
      const MailboxLock::Hold h = second.lock.Take(0s);
      ASSERT_TRUE(h.ok());
    }
    { const MailboxLock::Hold h = first.lock.Take(0s); }
    EXPECT_EQ(first.lock.TakeNews(), c.news) << c.name;
  }
}

TEST_F(MailboxLockTest, AHolderThatEndsWithoutLettingGoLeavesTheMailboxInDoubt) {
  { const MailboxLock::Hold h = first.lock.Take(0s); }
  first.lock.TakeNews();
  const std::vector<std::string> names = first.lock.FileNames();
  ASSERT_EQ(names.size(), 1u);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Takes the lock and ends at once, as a program that crashed in a transaction.
    const MailboxLock::Hold h = second.lock.Take(0s);
    _exit(h.ok() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  { const MailboxLock::Hold h = first.lock.Take(0s); }
  // The child's hold went with it, let go only by its exit: its record says in doubt.
  EXPECT_EQ(first.lock.TakeNews(), MailboxLock::News::kLeftInDoubt);
}

// Between holds a program keeps its file open; a file removed meanwhile is opened again by
// name, or the two programs would lock two files and both go in.
TEST_F(MailboxLockTest, AFileRemovedBetweenHoldsStillExcludesTheOtherProgram) {
  { const MailboxLock::Hold h = first.lock.Take(0s); }
  const std::vector<std::string> names = first.lock.FileNames();
  ASSERT_EQ(names.size(), 1u);
  ASSERT_TRUE(std::filesystem::remove(folder.File(names.front())));
  const MailboxLock::Hold held = second.lock.Take(0s);
  ASSERT_TRUE(held.ok()) << held.status().Text();
  EXPECT_EQ(first.lock.Take(0s).status().code(), kCauseMailboxInUse);
}

TEST_F(MailboxLockTest, AStationOfThisProgramsOwnTakesNoLock) {
  first.dtl.stationKey.clear();
  second.dtl.stationKey.clear();
  const MailboxLock::Hold a = first.lock.Take(0s);
  const MailboxLock::Hold b = second.lock.Take(0s);
  EXPECT_TRUE(a.ok() && b.ok());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(MailboxLockTest, ALockFolderThatCannotBeUsedFailsTheTakeWithItsCause) {
  first.lock.SetFolder("/nonexistent-vesmer-folder");
  const MailboxLock::Hold h = first.lock.Take(0s);
  EXPECT_EQ(h.status().code(), kCauseLockUnusable);
  EXPECT_NE(h.status().text().find("/nonexistent-vesmer-folder/"), std::string::npos);
}

}  // namespace
}  // namespace vesmer::link
