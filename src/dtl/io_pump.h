#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/result.h"

namespace vesmer::dtl {

// The one wait of a connection's I/O, whichever thread runs it: in the kernel, on the
// connection's socket and on a wake-up that work posted from any other thread writes to, so
// that posted work ends the wait as the socket does.
class IoPump {
 public:
  static platform::Result<IoPump> Open();
  IoPump(IoPump&& other) noexcept;
  IoPump& operator=(IoPump&&) = delete;
  ~IoPump();

  // From any thread: `work` runs on the thread that runs the pump, at its next turn.
  void Post(std::function<void()> work);
  // From any thread: ends the wait under way, or else the next one, at once.
  void Wake();

  // Waits until `socket` (none when negative) shows one of `events` or fails, or the wake-up
  // comes, for at most `within` of real time, for good without. Returns what the socket
  // showed (poll's revents; 0 when nothing).
  short Wait(int socket, short events, std::optional<std::chrono::nanoseconds> within);
  // Runs what was posted, in the order posted; true when there was any.
  bool RunPosted();

 private:
  struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
  };

  explicit IoPump(int wake);

  int wake_ = -1;
  std::unique_ptr<Queue> queue_;
};

}  // namespace vesmer::dtl
