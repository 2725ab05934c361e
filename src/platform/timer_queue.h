#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"

namespace vesmer::platform {

// Periodic timers of the user-interface thread. An elapsed timer has one pending expiry, however
// many intervals have passed, until it is dispatched. The main loop dispatches all pending
// expiries; a waiting transaction dispatches at most one and runs nothing else. Handlers run on
// the dispatching thread and may start nested waits that dispatch again. Not thread-safe: it
// belongs to one thread.
class TimerQueue {
 public:
  using TimerId = int;
  using Handler = std::function<void()>;

  explicit TimerQueue(Clock& clock) : clock_(clock) {}

  TimerId Add(std::chrono::milliseconds interval, bool enabled, Handler handler);
  // Enabling starts a fresh interval; disabling drops a pending expiry.
  void SetEnabled(TimerId id, bool enabled);
  bool IsEnabled(TimerId id) const;
  std::chrono::milliseconds Interval(TimerId id) const;

  // Removes the earliest pending expiry, if any, and runs its handler. True when one ran.
  bool DispatchOnePendingTimer();
  // Sleeps until a timer is pending or `maxWait` has passed, whichever comes first, then
  // dispatches at most one pending expiry. Waits that would otherwise spin on the queue use it.
  bool WaitAndDispatchOnePendingTimer(Clock::Duration maxWait);
  // Runs each timer that is pending now once. Returns how many ran.
  int DispatchPendingTimers();
  // When the next enabled timer falls due, if any timer is enabled.
  std::optional<Clock::TimePoint> NextDue() const;
  // Called whenever NextDue may have moved earlier, so an event loop can re-arm itself.
  void SetScheduleObserver(std::function<void()> observer) { observer_ = std::move(observer); }
  // Called by the two waits' looks at the queue above, after the expiry they ran if any: the
  // user interface repaints there, and hears its Cancel.
  void SetWaitObserver(std::function<void()> observer) { waitObserver_ = std::move(observer); }

  Clock& clock() const { return clock_; }

 private:
  struct Timer {
    std::chrono::milliseconds interval;
    bool enabled;
    Clock::TimePoint due;
    std::shared_ptr<Handler> handler;
  };

  Timer* Pending(Clock::TimePoint now);
  bool DispatchOne();
  void LookedAtTheQueue();
  void Run(Timer& timer, Clock::TimePoint now);

  Clock& clock_;
  std::vector<Timer> timers_;
  std::function<void()> observer_;
  std::function<void()> waitObserver_;
};

}  // namespace vesmer::platform
