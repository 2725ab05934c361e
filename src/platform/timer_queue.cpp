#include "platform/timer_queue.h"

#include <algorithm>


namespace vesmer::platform {

TimerQueue::TimerId TimerQueue::Add(std::chrono::milliseconds interval, bool enabled,
                                    Handler handler) {
  timers_.push_back(Timer{interval, enabled, clock_.Now() + interval,
                          std::make_shared<Handler>(std::move(handler))});
  if (enabled && observer_) observer_();
  return static_cast<TimerId>(timers_.size() - 1);
}

void TimerQueue::SetEnabled(TimerId id, bool enabled) {
  Timer& timer = timers_.at(static_cast<size_t>(id));
  if (timer.enabled == enabled) return;
  timer.enabled = enabled;
  if (enabled) {
    timer.due = clock_.Now() + timer.interval;
    if (observer_) observer_();
  }
}

bool TimerQueue::IsEnabled(TimerId id) const { return timers_.at(static_cast<size_t>(id)).enabled; }

std::chrono::milliseconds TimerQueue::Interval(TimerId id) const {
  return timers_.at(static_cast<size_t>(id)).interval;
}

TimerQueue::Timer* TimerQueue::Pending(Clock::TimePoint now) {
  Timer* earliest = nullptr;
  for (Timer& timer : timers_) {
    if (timer.enabled && timer.due <= now && (!earliest || timer.due < earliest->due)) {
      earliest = &timer;
    }
  }
  return earliest;
}

void TimerQueue::Run(Timer& timer, Clock::TimePoint now) {
  // One expiry stands for every interval that has passed: the next one is a whole interval away.
  timer.due += timer.interval;
  if (timer.due <= now) timer.due = now + timer.interval;
  const std::shared_ptr<Handler> handler = timer.handler;  // the handler may add timers
  (*handler)();
}

bool TimerQueue::DispatchOne() {
  const Clock::TimePoint now = clock_.Now();
  Timer* timer = Pending(now);
  if (!timer) return false;
  Run(*timer, now);
  return true;
}

void TimerQueue::LookedAtTheQueue() {
  if (waitObserver_) waitObserver_();
}

bool TimerQueue::DispatchOnePendingTimer() {
  const bool ran = DispatchOne();
  LookedAtTheQueue();
  return ran;
}

bool TimerQueue::WaitAndDispatchOnePendingTimer(Clock::Duration maxWait) {
  const Clock::TimePoint now = clock_.Now();
  Clock::Duration sleep = maxWait;
  if (const std::optional<Clock::TimePoint> due = NextDue()) {
    sleep = std::min(sleep, std::max(Clock::Duration::zero(), *due - now));
  }
  if (sleep > Clock::Duration::zero()) clock_.SleepFor(sleep);
  return DispatchOnePendingTimer();
}

int TimerQueue::DispatchPendingTimers() {
  const Clock::TimePoint now = clock_.Now();
  int ran = 0;
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].enabled && timers_[i].due <= now) {
      Run(timers_[i], now);
      ++ran;
    }
  }
  return ran;
}

std::optional<Clock::TimePoint> TimerQueue::NextDue() const {
  std::optional<Clock::TimePoint> next;
  for (const Timer& timer : timers_) {
    if (timer.enabled && (!next || timer.due < *next)) next = timer.due;
  }
  return next;
}

}  // namespace vesmer::platform
