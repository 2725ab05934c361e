#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/clock.h"

namespace vesmer::platform {

// An event that wakes one waiter and then resets itself. Set may be called from any thread.
class AutoResetEvent {
 public:
  explicit AutoResetEvent(Clock& clock) : clock_(clock) {}

  void Set();
  void Reset();
  // True when the event was signalled within `timeout`; the signal is consumed.
  bool Wait(std::chrono::milliseconds timeout);

 private:
  Clock& clock_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool signalled_ = false;
};

}  // namespace vesmer::platform
