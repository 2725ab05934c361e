#include "dtl/io_pump.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace vesmer::dtl {

platform::Result<IoPump> IoPump::Open() {
  const int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wake < 0) {
    return platform::Status(platform::Layer::kDriver, errno,
                            std::string("cannot open the driver: ") + std::strerror(errno));
  }
  return IoPump(wake);
}

IoPump::IoPump(int wake) : wake_(wake), queue_(std::make_unique<Queue>()) {}

IoPump::IoPump(IoPump&& other) noexcept
    : wake_(std::exchange(other.wake_, -1)), queue_(std::move(other.queue_)) {}

IoPump::~IoPump() {
  if (wake_ >= 0) ::close(wake_);
}

void IoPump::Post(std::function<void()> work) {
  {
    std::lock_guard guard(queue_->mutex);
    queue_->work.push_back(std::move(work));
  }
  // After the work is queued, so that the turn this wakes finds it.
  Wake();
}

void IoPump::Wake() {
  const uint64_t one = 1;
  // Fails only when the count would overflow, and then the wake-up is there already.
  [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
}

short IoPump::Wait(int socket, short events, std::optional<std::chrono::nanoseconds> within) {
  timespec timeout{};
  if (within) {
    const auto left = std::max(*within, std::chrono::nanoseconds::zero());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    timeout = {static_cast<time_t>(seconds.count()),
               static_cast<long>((left - seconds) / std::chrono::nanoseconds(1))};
  }
  // poll leaves out a negative descriptor: with no socket only the wake-up is watched.
  pollfd watched[2] = {{wake_, POLLIN, 0}, {socket, events, 0}};
  if (::ppoll(watched, 2, within ? &timeout : nullptr, nullptr) <= 0) return 0;
  if (watched[0].revents != 0) {
    // The work it announced is queued already; RunPosted takes it.
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t drained = ::read(wake_, &count, sizeof count);
  }
  return watched[1].revents;
}

bool IoPump::RunPosted() {
  std::deque<std::function<void()>> work;
  {
    std::lock_guard guard(queue_->mutex);
    work.swap(queue_->work);
  }
  for (std::function<void()>& next : work) next();
  return !work.empty();
}

}  // namespace vesmer::dtl
