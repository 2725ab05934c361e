#include "platform/clock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace vesmer::platform {
namespace {

// Only reached when a thread took work on and never finished it.
constexpr auto kStuckWork = std::chrono::seconds(30);
// WorkDone wakes a wait without the caller's lock, so its wake-up can fall just before the
// wait begins, and a wait in the kernel hears nothing of it: such a wait looks again after
// this long.
constexpr auto kLookAgain = std::chrono::milliseconds(2);

}  // namespace

Clock::TimePoint SteadyClock::Now() const {
  return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

Clock::WallTime SteadyClock::WallNow() const {
  return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

bool SteadyClock::WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                          Duration timeout, const std::function<bool()>& ready) {
  return cv.wait_for(lock, timeout, ready);
}

void SteadyClock::SleepFor(Duration d) { std::this_thread::sleep_for(d); }

bool SteadyClock::WaitOutside(Duration timeout, const std::function<bool(Duration real)>& wait) {
  return wait(timeout);
}

OwedWork::OwedWork(Clock& clock, size_t units) : clock_(&clock), units_(units) {
  clock_->WorkTaken(units_);
}

OwedWork::OwedWork(OwedWork&& other) noexcept
    : clock_(std::exchange(other.clock_, nullptr)), units_(std::exchange(other.units_, 0)) {}

OwedWork& OwedWork::operator=(OwedWork&& other) noexcept {
  if (this != &other) {
    Done();
    clock_ = std::exchange(other.clock_, nullptr);
    units_ = std::exchange(other.units_, 0);
  }
  return *this;
}

void OwedWork::Done() {
  if (clock_) std::exchange(clock_, nullptr)->WorkDone(std::exchange(units_, 0));
}

Clock& SystemClock() {
  static SteadyClock clock;
  return clock;
}

ManualClock::ManualClock(Duration satisfiedWaitCost) : satisfiedWaitCost_(satisfiedWaitCost) {}

Clock::TimePoint ManualClock::Now() const {
  std::lock_guard guard(mutex_);
  return TimePoint(now_);
}

Clock::WallTime ManualClock::WallNow() const {
  std::lock_guard guard(mutex_);
  return WallTime(now_ + wallOffset_);
}

void ManualClock::SetWallTime(WallTime now) {
  std::lock_guard guard(mutex_);
  wallOffset_ = now.time_since_epoch() - now_;
}

bool ManualClock::WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                          Duration timeout, const std::function<bool()>& ready) {
  {
    std::lock_guard guard(mutex_);
    waiting_.push_back(&cv);
  }
  const auto giveUp = std::chrono::steady_clock::now() + kStuckWork;
  bool done = false;
  while (true) {
    // Work finished before this look has had its effect on ready().
    const bool quiet = !Owed();
    done = ready();
    if (done || quiet || std::chrono::steady_clock::now() >= giveUp) break;
    cv.wait_for(lock, kLookAgain);
  }
  {
    std::lock_guard guard(mutex_);
    waiting_.erase(std::find(waiting_.begin(), waiting_.end(), &cv));
  }
  Waited(timeout, done);
  return done;
}

bool ManualClock::WaitOutside(Duration timeout, const std::function<bool(Duration real)>& wait) {
  const auto giveUp = std::chrono::steady_clock::now() + kStuckWork;
  bool done = false;
  while (true) {
    const bool quiet = !Owed();
    done = wait(quiet ? Duration::zero() : Duration(kLookAgain));
    if (done || quiet || std::chrono::steady_clock::now() >= giveUp) break;
  }
  Waited(timeout, done);
  return done;
}

void ManualClock::Waited(Duration timeout, bool done) {
  std::lock_guard guard(mutex_);
  now_ += done ? std::min(satisfiedWaitCost_, timeout) : timeout;
}

void ManualClock::WorkTaken(size_t units) {
  std::lock_guard guard(mutex_);
  owed_ += units;
}

void ManualClock::WorkDone(size_t units) {
  std::lock_guard guard(mutex_);
  // Bytes from a writer that took nothing on must not wrap the account round.
  owed_ -= std::min(units, owed_);
  if (owed_ == 0) {
    for (std::condition_variable* cv : waiting_) cv->notify_all();
  }
}

bool ManualClock::Owed() const {
  std::lock_guard guard(mutex_);
  return owed_ > 0;
}

void ManualClock::Advance(Duration d) {
  std::lock_guard guard(mutex_);
  now_ += d;
}

void ManualClock::SetSatisfiedWaitCost(Duration cost) {
  std::lock_guard guard(mutex_);
  satisfiedWaitCost_ = cost;
}

std::tm LocalTime(Clock::WallTime time) {
  const auto seconds = static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

CalendarDate LocalDate(Clock::WallTime time) {
  const std::tm local = LocalTime(time);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace vesmer::platform
