#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace vesmer::platform {

// Time source for every wait and timer of the link, and the wall clock for what is dated.
// Production code uses the steady and the system clock; tests use ManualClock so that a
// 30-second bound passes in milliseconds of real time and the date is the one they set.
class Clock {
 public:
  using Duration = std::chrono::nanoseconds;
  using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;
  using WallTime = std::chrono::time_point<std::chrono::system_clock, Duration>;

  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;
  // The date and time of day.
  virtual WallTime WallNow() const = 0;

  // Waits on `cv` (with `lock` held by the caller) until `ready()` is true or `timeout` has
  // passed on this clock. Returns ready().
  virtual bool WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                       Duration timeout, const std::function<bool()>& ready) = 0;

  // Blocks the calling thread for `d` on this clock.
  virtual void SleepFor(Duration d) = 0;

  // Work another thread has taken on that may end a wait on this clock: a reply it will
  // deliver, bytes on their way to a reader that will act on them. The thread that finishes
  // the work (after acting on it, and after taking on whatever it passes on) says so. The real
  // clock needs no account of it; the test clock passes a wait's whole bound only when
  // nothing is owed any more.
  virtual void WorkTaken(size_t units = 1) { (void)units; }
  virtual void WorkDone(size_t units = 1) { (void)units; }

  // Waits in the kernel (poll, an event loop) for what only the kernel can tell, for `timeout`
  // on this clock: `wait(real)` waits at most `real` of real time and says whether what it
  // waits for came. Returns what the last `wait` said.
  virtual bool WaitOutside(Duration timeout, const std::function<bool(Duration real)>& wait) = 0;
};

// Work taken on on `clock` for as long as it lives: a message from its acceptance until it is
// handed on.
class OwedWork {
 public:
  OwedWork() = default;
  OwedWork(Clock& clock, size_t units);
  OwedWork(OwedWork&& other) noexcept;
  OwedWork& operator=(OwedWork&& other) noexcept;
  ~OwedWork() { Done(); }

  void Done();

 private:
  Clock* clock_ = nullptr;
  size_t units_ = 0;
};

class SteadyClock final : public Clock {
 public:
  TimePoint Now() const override;
  WallTime WallNow() const override;
  bool WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
               Duration timeout, const std::function<bool()>& ready) override;
  void SleepFor(Duration d) override;
  bool WaitOutside(Duration timeout, const std::function<bool(Duration real)>& wait) override;
};

// The process-wide real clock.
Clock& SystemClock();

// A clock that moves only when told to, or when a wait needs it to. A wait that `ready()`
// ends costs `SatisfiedWaitCost()` of simulated time (a message's round trip). A wait that
// nothing has ended yet lasts, in real time, as long as other threads owe work (WorkTaken):
// if that work ends it, it costs the round trip; once nothing is owed, nothing can end it,
// and its whole timeout passes at once. A wait in the kernel goes the same way, looking again
// now and then while work is owed. Its wall clock stands where SetWallTime put it (the
// epoch until then) and moves on with the simulated time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(Duration satisfiedWaitCost = std::chrono::milliseconds(2));

  TimePoint Now() const override;
  WallTime WallNow() const override;
  void SetWallTime(WallTime now);
  bool WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
               Duration timeout, const std::function<bool()>& ready) override;
  // Sleeping moves simulated time on at once.
  void SleepFor(Duration d) override { Advance(d); }
  bool WaitOutside(Duration timeout, const std::function<bool(Duration real)>& wait) override;
  void WorkTaken(size_t units = 1) override;
  void WorkDone(size_t units = 1) override;

  void Advance(Duration d);
  void SetSatisfiedWaitCost(Duration cost);

 private:
  bool Owed() const;
  // Moves the time on by what a wait that ended (`done`) or ran out cost.
  void Waited(Duration timeout, bool done);

  mutable std::mutex mutex_;
  Duration now_{std::chrono::hours(1)};
  // The wall clock minus the simulated time.
  Duration wallOffset_{-now_};
  Duration satisfiedWaitCost_;
  size_t owed_ = 0;
  // The condition variables of the waits under way, woken when the last owed work is done.
  std::vector<std::condition_variable*> waiting_;
};

// A day of the calendar: year, month 1 to 12, day 1 to 31.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const CalendarDate&) const = default;
};

// The local date and time of day of the whole second `time` falls in (before the epoch too),
// in the process's time zone, with the zone's offset and name.
std::tm LocalTime(Clock::WallTime time);

// The local date at `time`, in the process's time zone.
CalendarDate LocalDate(Clock::WallTime time);

}  // namespace vesmer::platform
