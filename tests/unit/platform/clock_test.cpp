#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "../../support/time_zone.h"

namespace vesmer::platform {
namespace {

using namespace std::chrono_literals;

// `hour` o'clock of a day in the local time zone.
Clock::WallTime LocalTime(int year, int month, int day, int hour) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_isdst = -1;
  return std::chrono::time_point_cast<Clock::Duration>(
      std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

// What is dated takes the test's date, and the date turns with the simulated time.
TEST(ManualClockTest, WallClockStandsWhereSetAndMovesWithTheClock) {
  ManualClock clock;
  const Clock::WallTime lateEvening = LocalTime(2024, 2, 28, 23) + 59min + 50s;
  clock.SetWallTime(lateEvening);
  EXPECT_EQ(clock.WallNow(), lateEvening);
  EXPECT_EQ(LocalDate(clock.WallNow()), (CalendarDate{2024, 2, 28}));
  clock.Advance(20s);
  EXPECT_EQ(clock.WallNow(), lateEvening + 20s);
  EXPECT_EQ(LocalDate(clock.WallNow()), (CalendarDate{2024, 2, 29}));
}

// The whole second a time falls in, shown in the zone the process runs in: a time just before
// a second (or the epoch) belongs to the second before it, never to the one it is near.
struct LocalCase {
  const char* zone;
  Clock::WallTime time;
  int year, month, day, hour, minute, second;
  long offsetSeconds;
};

class LocalTimeTest : public ::testing::TestWithParam<LocalCase> {
 protected:
  void SetUp() override { zone_.emplace(GetParam().zone); }
  void TearDown() override { zone_.reset(); }

 private:
  std::optional<vesmer::testing::TimeZone> zone_;
};

TEST_P(LocalTimeTest, TakesTheWholeSecondTheTimeFallsIn) {
  const LocalCase& c = GetParam();
  const std::tm local = platform::LocalTime(c.time);
  EXPECT_EQ(local.tm_year + 1900, c.year);
  EXPECT_EQ(local.tm_mon + 1, c.month);
  EXPECT_EQ(local.tm_mday, c.day);
  EXPECT_EQ(local.tm_hour, c.hour);
  EXPECT_EQ(local.tm_min, c.minute);
  EXPECT_EQ(local.tm_sec, c.second);
  EXPECT_EQ(local.tm_gmtoff, c.offsetSeconds);
}

// 2026-12-16 11:05:03 UTC.
const Clock::WallTime kMorning{std::chrono::seconds(1797419103)};

INSTANTIATE_TEST_SUITE_P(
    Zones, LocalTimeTest,
    ::testing::Values(LocalCase{"UTC0", kMorning + 999ms, 2026, 12, 16, 11, 5, 3, 0},
                      LocalCase{"UTC0", Clock::WallTime{} - 1ms, 1969, 12, 31, 23, 59, 59, 0},
                      LocalCase{"EST5", kMorning, 2026, 12, 16, 6, 5, 3, -5 * 3600},
                      LocalCase{"IST-5:30", kMorning - 1ns, 2026, 12, 16, 16, 35, 2, 19800}));

// Work another thread owes a wait, finished only once the wait has looked, found nothing and
// looked again: as late as a loaded machine may make a reply.
struct LateWork {
  const char* name;
  bool delivers;  // the work ends the wait, or the thread finishes it in silence
  bool ended;
  Clock::Duration costs;
};

class ManualClockLateWork : public ::testing::TestWithParam<LateWork> {};

TEST_P(ManualClockLateWork, AWaitLastsAsLongAsWorkIsOwedAndCostsItsRoundTripOrItsBound) {
  ManualClock clock(2ms);
  std::mutex mutex;
  std::condition_variable cv;
  std::condition_variable lookedAgain;
  int looks = 0;
  bool delivered = false;
  clock.WorkTaken();
  std::thread worker([&] {
    std::unique_lock lock(mutex);
    lookedAgain.wait(lock, [&] { return looks >= 2; });
    delivered = GetParam().delivers;
    lock.unlock();
    cv.notify_all();
    clock.WorkDone();
  });
  const Clock::TimePoint before = clock.Now();
  bool ended;
  {
    std::unique_lock lock(mutex);
    ended = clock.WaitFor(cv, lock, 100ms, [&] {
      if (++looks == 2) lookedAgain.notify_one();
      return delivered;
    });
  }
  worker.join();
  EXPECT_EQ(ended, GetParam().ended);
  EXPECT_EQ(clock.Now() - before, GetParam().costs);

  // Nothing owed any more: the next wait passes its bound at once.
  std::unique_lock lock(mutex);
  delivered = false;
  EXPECT_FALSE(clock.WaitFor(cv, lock, 30s, [&] { return delivered; }));
  EXPECT_EQ(clock.Now() - before, GetParam().costs + 30s);
}

INSTANTIATE_TEST_SUITE_P(
    OwedWork, ManualClockLateWork,
    ::testing::Values(LateWork{"ALateReplyEndsTheWait", true, true, 2ms},
                      LateWork{"WorkFinishedInSilenceLetsTheBoundPass", false, false, 100ms}),
    [](const ::testing::TestParamInfo<LateWork>& info) { return info.param.name; });

TEST(SteadyClockTest, WallClockIsTheSystemClock) {
  const auto before = std::chrono::system_clock::now();
  const Clock::WallTime now = SystemClock().WallNow();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::chrono::system_clock::now());
}

}  // namespace
}  // namespace vesmer::platform
