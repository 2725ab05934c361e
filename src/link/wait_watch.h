#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/lock_file.h"
#include "platform/clock.h"
#include "platform/message.h"
#include "platform/status.h"

namespace vesmer::link {

// Where the window hears of the link's waits: between their looks at the timer queue, while
// one is open, and once the last one has ended.
class WaitDisplay {
 public:
  virtual ~WaitDisplay() = default;
  virtual void DuringWait() = 0;
  virtual void WaitEnded() = 0;
};

// What the program is waiting for while it talks to the card: a transaction with its command
// and bound, or a bare frame; since when; and whether the operator asked to stop waiting. A
// transaction's frames are waits within its own and count as one with it.
class WaitWatch {
 public:
  // A wait shorter than this is not worth a bar.
  static constexpr std::chrono::seconds kShowAfter{1};
  // From this age a wait lets the window repaint, and drops the input that came meanwhile
  // instead of having it acted on once the wait is over. Input that comes in a shorter wait
  // is taken when the wait ends, as after any command that answers at once.
  static constexpr std::chrono::milliseconds kTakeEventsAfter{250};
  // The cause of a transaction the operator cancelled (layer kCard).
  static constexpr int32_t kCauseCancelled = 5;
  static platform::Status Cancelled() {
    return {platform::Layer::kCard, kCauseCancelled, "cancelled"};
  }

  explicit WaitWatch(const platform::Clock& clock) : clock_(clock) {}

  void AttachDisplay(WaitDisplay* display) { display_ = display; }

  // Marks a wait for its lifetime: a transaction names its command and bound.
  class Scope {
   public:
    explicit Scope(WaitWatch* watch) : watch_(watch) {
      if (watch_) watch_->Begin();
    }
    ~Scope() {
      if (watch_) watch_->End();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    WaitWatch* watch_;
  };
  void NameCommand(uint16_t code, int boundSeconds);
  // While the card's lock is held by another program: its record, none when it has not
  // written one; until HolderGone.
  void WaitingFor(const std::optional<HolderRecord>& holder);
  void HolderGone();

  bool Open() const { return depth_ > 0; }
  // How long the outermost open wait has lasted; zero when none is open.
  platform::Clock::Duration Age() const;
  // A transaction has waited for its card, or a transfer for another program's hold of it, for a
  // second or more.
  bool ShowsBar() const;
  bool TakesEvents() const { return Open() && Age() >= kTakeEventsAfter; }
  // "Waiting for the card: command 105, 4 s of 30"; "Waiting for vesmer-cli, pid 4242: command
  // 105, 4 s of 30" while another program holds the card.
  // Empty while no bar is shown.
  platform::Message Text() const;

  // The operator's Cancel: the transaction waiting ends at its next frame boundary. Only
  // while a bar is shown; the request goes with the wait it was made in.
  void RequestCancel();
  bool CancelRequested() const { return cancel_; }

  // Called by the waits' looks at the timer queue.
  void DuringWait();

 private:
  void Begin();
  void End();

  const platform::Clock& clock_;
  WaitDisplay* display_ = nullptr;
  int depth_ = 0;
  platform::Clock::TimePoint since_{};
  std::optional<uint16_t> code_;
  bool held_ = false;  // by another program
  std::optional<HolderRecord> holder_;
  int boundSeconds_ = 0;
  platform::Clock::TimePoint commandSince_{};
  bool cancel_ = false;
};

}  // namespace vesmer::link
