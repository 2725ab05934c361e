#include "link/wait_watch.h"

#include <utility>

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
  holder_.clear();
  cancel_ = false;
  if (display_) display_->WaitEnded();
}

void WaitWatch::NameCommand(uint16_t code, int boundSeconds) {
  code_ = code;
  boundSeconds_ = boundSeconds;
  commandSince_ = clock_.Now();
}

void WaitWatch::NameHolder(std::string waitingFor) { holder_ = std::move(waitingFor); }

platform::Clock::Duration WaitWatch::Age() const {
  return Open() ? clock_.Now() - since_ : platform::Clock::Duration::zero();
}

bool WaitWatch::ShowsBar() const {
  if (!Open()) return false;
  if (code_) return clock_.Now() - commandSince_ >= kShowAfter;
  return !holder_.empty() && Age() >= kShowAfter;
}

std::string WaitWatch::Text() const {
  if (!ShowsBar()) return {};
  std::string text = "Waiting for the card";
  if (!holder_.empty()) text = "W" + holder_.substr(1);
  if (!code_) {
    return text + ": " +
           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(Age()).count()) + " s";
  }
  const auto waited =
      std::chrono::duration_cast<std::chrono::seconds>(clock_.Now() - commandSince_).count();
  return text + ": command " + std::to_string(*code_) + ", " + std::to_string(waited) + " s of " +
         std::to_string(boundSeconds_);
}

void WaitWatch::RequestCancel() {
  if (ShowsBar()) cancel_ = true;
}

void WaitWatch::DuringWait() {
  if (Open() && display_) display_->DuringWait();
}

}  // namespace vesmer::link
