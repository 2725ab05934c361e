#include "platform/auto_reset_event.h"

#include <gtest/gtest.h>

#include <thread>

namespace vesmer::platform {
namespace {

using std::chrono::milliseconds;

TEST(AutoResetEventTest, SignalWakesOneWaitAndResetsItself) {
  ManualClock clock;
  AutoResetEvent event(clock);
  event.Set();
  EXPECT_TRUE(event.Wait(milliseconds(100)));
  EXPECT_FALSE(event.Wait(milliseconds(100)));
}

TEST(AutoResetEventTest, ResetClearsAnEarlierSignal) {
  ManualClock clock;
  AutoResetEvent event(clock);
  event.Set();
  event.Reset();
  EXPECT_FALSE(event.Wait(milliseconds(100)));
}

TEST(AutoResetEventTest, TimeoutPassesOnTheTestClockNotInRealTime) {
  ManualClock clock;
  AutoResetEvent event(clock);
  const auto before = clock.Now();
  for (int i = 0; i < 300; ++i) EXPECT_FALSE(event.Wait(milliseconds(100)));
  EXPECT_EQ(clock.Now() - before, std::chrono::seconds(30));
}

TEST(AutoResetEventTest, SetFromAnotherThreadEndsTheWait) {
  AutoResetEvent event(SystemClock());  // the other thread signals at once
  std::thread setter([&] { event.Set(); });
  EXPECT_TRUE(event.Wait(milliseconds(5000)));
  setter.join();
}

}  // namespace
}  // namespace vesmer::platform
