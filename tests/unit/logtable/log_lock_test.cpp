#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "factory/calibration_log.h"
#include "log_test_support.h"
#include "platform/clock.h"
#include "support/lock_holder.h"

namespace vesmer::factory {
namespace {

using test_support::LockHolder;

const std::string kInUse = "4410.dbf is in use by another program";

// Simulated time whose sleeps also run `onSleep`, so that a test can act while an operation
// waits for a lock.
class SleepHookClock final : public platform::Clock {
 public:
  TimePoint Now() const override { return clock_.Now(); }
  WallTime WallNow() const override { return clock_.WallNow(); }
  bool WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, Duration timeout,
               const std::function<bool()>& ready) override {
    return clock_.WaitFor(cv, lock, timeout, ready);
  }
  bool WaitOutside(Duration timeout, const std::function<bool(Duration real)>& wait) override {
    return clock_.WaitOutside(timeout, wait);
  }
  void SleepFor(Duration d) override {
    clock_.SleepFor(d);
    if (onSleep) onSleep();
  }

  std::function<void()> onSleep;

 private:
  platform::ManualClock clock_;
};

class LogLockTest : public ::testing::Test, protected testing::LogTableTest {
 protected:
  LockNotice Recording() {
    return [this](const std::string& text) { notices.push_back(text); };
  }
  std::chrono::milliseconds Waited(platform::Clock::TimePoint since) const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now() - since);
  }

  SleepHookClock clock;
  std::vector<std::string> notices;
};

// Another program keeps the table locked: each operation says so, waits its patience on the
// clock, and is refused with that message; the file stays as it was.
TEST_F(LogLockTest, TableKeptLockedIsRefusedAfterAFewSeconds) {
  platform::Result<std::unique_ptr<LogFile>> opened = LogFile::Open(path, clock, Recording());
  ASSERT_TRUE(opened.ok()) << opened.status().text();
  LogFile& file = *opened.value();
  const std::vector<unsigned char> before = Bytes();

  const struct {
    const char* name;
    int held;  // the other program's lock
    std::function<platform::Status()> operation;
  } cases[] = {
      {"append under a writer's lock", LOCK_EX, [&] { return file.Append({}).status(); }},
      {"append under a reader's lock", LOCK_SH, [&] { return file.Append({}).status(); }},
      {"read under a writer's lock", LOCK_EX, [&] { return file.ReadAll().status(); }},
      {"open under a writer's lock", LOCK_EX,
       [&] { return LogFile::Open(path, clock, Recording()).status(); }},
      {"log-init of the table under a writer's lock", LOCK_EX,
       [&] { return LogFile::Create(path, clock, Recording()); }},
  };
  for (const auto& c : cases) {
    LockHolder other(path, c.held);
    ASSERT_TRUE(other.holding()) << c.name;
    notices.clear();
    const auto start = clock.Now();
    const std::string refusal = c.operation().text();
    EXPECT_NE(refusal.find(kInUse), std::string::npos) << c.name << ": " << refusal;
    EXPECT_EQ(notices, (std::vector<std::string>{kInUse, ""})) << c.name;
    EXPECT_GE(Waited(start), LogFile::kLockPatience) << c.name;
    EXPECT_LT(Waited(start), LogFile::kLockPatience + std::chrono::seconds(1)) << c.name;
  }
  EXPECT_EQ(Bytes(), before);
}

// A reader's lock lets another reader in at once.
TEST_F(LogLockTest, ReadingBesideAnotherReaderDoesNotWait) {
  LockHolder other(path, LOCK_SH);
  ASSERT_TRUE(other.holding());
  platform::Result<std::unique_ptr<LogFile>> file = LogFile::Open(path, clock, Recording());
  ASSERT_TRUE(file.ok()) << file.status().text();
  EXPECT_EQ(file.value()->ReadAll().status().text(), "");
  EXPECT_TRUE(notices.empty());
}

// The other program lets go while the append waits: the record goes in and the notice is
// taken back.
TEST_F(LogLockTest, AppendWaitsForALockThatIsLetGo) {
  std::string error;
  std::unique_ptr<LogDataset> log = testing::OpenLogOrNull(path, error, clock);
  ASSERT_NE(log, nullptr) << error;
  LockHolder other(path, LOCK_EX);
  ASSERT_TRUE(other.holding());
  log->SetLockNotice([&](const std::string& text) {
    notices.push_back(text);
    if (!text.empty()) other.Release();
  });
  EXPECT_EQ(AppendLogRecord(*log, testing::SampleEntry()).text(), "");
  EXPECT_EQ(notices, (std::vector<std::string>{kInUse, ""}));
  EXPECT_EQ(Records().size(), 1u);
}

// A program that holds the lock while it goes on changing the table is at work, not stuck:
// the wait lasts past the patience for as long as the table changes.
TEST_F(LogLockTest, HolderThatKeepsChangingTheTableIsWaitedFor) {
  platform::Result<std::unique_ptr<LogFile>> file = LogFile::Open(path, clock, Recording());
  ASSERT_TRUE(file.ok()) << file.status().text();
  LockHolder other(path, LOCK_EX);
  ASSERT_TRUE(other.holding());
  const auto start = clock.Now();
  long changes = 0;
  clock.onSleep = [&] {
    // Its change time moves on, as an append of the other program moves it.
    ++changes;
    const timespec times[2] = {{0, UTIME_OMIT}, {changes, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    if (Waited(start) > 3 * LogFile::kLockPatience) other.Release();
  };
  EXPECT_EQ(file.value()->Append({}).status().text(), "");
  EXPECT_GT(Waited(start), 3 * LogFile::kLockPatience);
  EXPECT_EQ(Records().size(), 1u);
}

}  // namespace
}  // namespace vesmer::factory
