#pragma once

#include <chrono>
#include <string>

#include "platform/clock.h"
#include "platform/message.h"

namespace vesmer::link {

// Where the transaction's progress is shown: the user interface's progress bar, repainted at
// once on every call because no paint events run during a transaction.
class ProgressDisplay {
 public:
  virtual ~ProgressDisplay() = default;
  virtual void ShowProgress(int percent) = 0;
  // The transaction waits on past a full bar: `step` counts its frame moves since it filled,
  // so that the display can move a busy marker.
  virtual void ShowBusy(int step) = 0;
  virtual void HideProgress() = 0;
  // Another program holds the card: `forWhom` says which ("waiting for vesmer-cli, pid 4242");
  // `step` counts the calls of this wait, so that the display can move a busy marker.
  virtual void ShowWaiting(const platform::Message& forWhom, int step) = 0;
};

// The progress of one transaction: reset at its start, advanced by 2 per frame move up to
// 100, hidden at its end. It reaches the display only once the transaction has run for
// `showDelay`: on a fast link a bar that flashes for a millisecond tells the operator nothing
// and costs a repaint per frame. From then on every frame move is shown at once.
class Progress {
 public:
  static constexpr int kStep = 2;
  static constexpr int kFull = 100;
  static constexpr std::chrono::milliseconds kShowDelay{150};

  explicit Progress(const platform::Clock& clock) : clock_(clock) {}

  void AttachDisplay(ProgressDisplay* display) { display_ = display; }
  void SetShowDelay(platform::Clock::Duration delay) { showDelay_ = delay; }
  void ResetAndShow();
  void Advance();
  void Hide();
  // The wait for another program's lock, shown at once, inside a transaction or before one.
  void Waiting(const platform::Message& forWhom);
  void WaitOver();
  int value() const { return value_; }
  // Frame moves since the bar filled.
  int busySteps() const { return busySteps_; }

 private:
  void Paint();

  const platform::Clock& clock_;
  ProgressDisplay* display_ = nullptr;
  platform::Clock::Duration showDelay_ = kShowDelay;
  platform::Clock::TimePoint start_{};
  int value_ = 0;
  int busySteps_ = 0;
  bool running_ = false;  // between ResetAndShow and Hide
  bool visible_ = false;  // the display has been told of this transaction
  int waitSteps_ = 0;     // times the wait going on was shown
  platform::Message waitingFor_;
  platform::Clock::TimePoint waitShown_{};
};

}  // namespace vesmer::link
