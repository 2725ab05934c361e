#include "link/wait_watch.h"

namespace vesmer::link {

void WaitWatch::Begin() {
  if (depth_++ == 0) {
    since_ = clock_.Now();
    code_.reset();
    cancel_ = false;
  }
}

void WaitWatch::End() {
  if (--depth_ > 0) return;
  code_.reset();
  HolderGone();
  cancel_ = false;
  if (display_) display_->WaitEnded();
}

void WaitWatch::NameCommand(uint16_t code, int boundSeconds) {
  code_ = code;
  boundSeconds_ = boundSeconds;
  commandSince_ = clock_.Now();
}

void WaitWatch::WaitingFor(const std::optional<HolderRecord>& holder) {
  held_ = true;
  holder_ = holder;
}

void WaitWatch::HolderGone() {
  held_ = false;
  holder_.reset();
}

platform::Clock::Duration WaitWatch::Age() const {
  return Open() ? clock_.Now() - since_ : platform::Clock::Duration::zero();
}

bool WaitWatch::ShowsBar() const {
  if (!Open()) return false;
  if (code_) return clock_.Now() - commandSince_ >= kShowAfter;
  return held_ && Age() >= kShowAfter;
}

platform::Message WaitWatch::Text() const {
  if (!ShowsBar()) return {};
  const auto seconds = [](platform::Clock::Duration age) {
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(age).count());
  };
  if (!code_) {
    if (!holder_) return platform::Message{"Waiting for another program: %1 s", {seconds(Age())}};
    return platform::Message{"Waiting for %1, pid %2: %3 s",
                             {holder_->program, std::to_string(holder_->pid), seconds(Age())}};
  }
  const std::string code = std::to_string(*code_);
  const std::string waited = seconds(clock_.Now() - commandSince_);
  const std::string bound = std::to_string(boundSeconds_);
  if (!held_) {
    return platform::Message{"Waiting for the card: command %1, %2 s of %3", {code, waited, bound}};
  }
  if (!holder_) {
    return platform::Message{"Waiting for another program: command %1, %2 s of %3",
                             {code, waited, bound}};
  }
  return platform::Message{"Waiting for %1, pid %2: command %3, %4 s of %5",
                           {holder_->program, std::to_string(holder_->pid), code, waited, bound}};
}

void WaitWatch::RequestCancel() {
  if (ShowsBar()) cancel_ = true;
}

void WaitWatch::DuringWait() {
  if (Open() && display_) display_->DuringWait();
}

}  // namespace vesmer::link
