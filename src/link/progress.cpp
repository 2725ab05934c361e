#include "link/progress.h"

#include <algorithm>

namespace vesmer::link {
namespace {

// The wait looks at the lock far more often than a marker needs to move.
constexpr std::chrono::milliseconds kWaitRepaint{100};

}  // namespace

void Progress::ResetAndShow() {
  value_ = 0;
  busySteps_ = 0;
  running_ = true;
  visible_ = showDelay_ <= platform::Clock::Duration::zero();
  start_ = clock_.Now();
  if (visible_) Paint();
}

void Progress::Advance() {
  if (running_ && value_ == kFull) ++busySteps_;
  value_ = std::min(kFull, value_ + kStep);
  if (!running_) return;
  if (!visible_ && clock_.Now() - start_ < showDelay_) return;
  visible_ = true;
  Paint();
}

void Progress::Paint() {
  if (!display_) return;
  if (busySteps_ > 0) {
    display_->ShowBusy(busySteps_);
  } else {
    display_->ShowProgress(value_);
  }
}

void Progress::Hide() {
  running_ = false;
  if (!visible_) return;
  visible_ = false;
  if (display_) display_->HideProgress();
}

void Progress::Waiting(const platform::Message& forWhom) {
  const platform::Clock::TimePoint now = clock_.Now();
  if (waitSteps_ > 0 && forWhom == waitingFor_ && now - waitShown_ < kWaitRepaint) return;
  ++waitSteps_;
  waitingFor_ = forWhom;
  waitShown_ = now;
  visible_ = true;
  if (display_) display_->ShowWaiting(forWhom, waitSteps_);
}

void Progress::WaitOver() {
  if (waitSteps_ == 0) return;
  waitSteps_ = 0;
  waitingFor_ = {};
  if (running_) {
    Paint();
    return;
  }
  visible_ = false;
  if (display_) display_->HideProgress();
}

}  // namespace vesmer::link
