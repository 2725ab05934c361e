#pragma once

#include <cstdint>

#include "link/mailbox.h"
#include "link/mailbox_frames.h"
#include "link/mailbox_lock.h"
#include "link/progress.h"
#include "link/wait_watch.h"
#include "platform/status.h"
#include "platform/timer_queue.h"

namespace vesmer::link {

// The tick clock: a signed 32-bit count of Timer1's 250 ms ticks. Limits compare by signed
// difference, so a wrap does no harm.
class TickClock {
 public:
  static constexpr std::chrono::milliseconds kInterval{250};
  static constexpr int kTicksPerSecond = 4;

  int32_t Now() const { return ticks_; }
  // The clock `n` ticks from now, wrapping as the counter does.
  int32_t After(int32_t n) const { return Add(ticks_, n); }
  static int32_t Add(int32_t ticks, int32_t n) {
    return static_cast<int32_t>(static_cast<uint32_t>(ticks) + static_cast<uint32_t>(n));
  }
  void Advance() { ticks_ = Add(ticks_, 1); }
  void Set(int32_t ticks) { ticks_ = ticks; }
  // `limit` minus the clock, as a signed difference.
  int32_t Until(int32_t limit) const {
    return static_cast<int32_t>(static_cast<uint32_t>(limit) - static_cast<uint32_t>(ticks_));
  }

 private:
  int32_t ticks_ = 0;
};

// Runs one card command through the mailbox: write the command block with the card's last
// handshake word, then read the response block until the handshake word changes or the bound
// passes on the tick clock. Only one transaction runs at a time (busy flag), and none while
// another program of this computer has commands in flight to the same card (the card's lock).
class CommandTransaction {
 public:
  static constexpr int kStandardBound = 30;
  static constexpr int kWeightBound = 3;
  static constexpr int kDiagnosticBound = 60;
  static constexpr int32_t kBusyWaitTicks = 20;

  CommandTransaction(MailboxFrames& frames, Mailbox& mailbox, platform::TimerQueue& timers,
                     TickClock& ticks, Progress& progress, WaitWatch& wait, MailboxLock& lock)
      : frames_(frames),
        mailbox_(mailbox),
        timers_(timers),
        ticks_(ticks),
        progress_(progress),
        wait_(wait),
        lock_(lock) {}

  // Codes of the transaction's own causes (layer kCard).
  static constexpr int32_t kCauseNoAnswer = 1;
  static constexpr int32_t kCauseBusy = 2;

  // Success: the card answered (its result code is in the response block). Otherwise why not:
  // another transaction kept the flag, another program kept the card's lock for the bound, a
  // frame failed, the remote side could not take the command block, the card did not answer
  // within the bound, or the operator cancelled the wait (WaitWatch::Cancelled, at the first
  // frame boundary after the request).
  platform::Status RunCommand(int boundSeconds = kStandardBound);
  // One read of the response block outside a transaction, under the card's lock, so that the
  // card's latest handshake word is known before the next command.
  platform::Status ReadHandshake();
  // Returns once the tick clock has passed its value at the call plus n.
  void WaitTicks(int32_t n);

  bool Busy() const { return busy_; }
  void ClearBusyFlag() { busy_ = false; }
  // Test and recovery hook: leaves the flag set as a crashed handler would.
  void SetBusyFlag() { busy_ = true; }

 private:
  // Sleeps until the next timer falls due and runs it: the waits block instead of spinning.
  void WaitForNextTimer();
  // After a failed transaction: reads the response block until the card's handshake word
  // holds still, or until `deadline` on the tick clock.
  platform::Status SettleMailbox(int32_t deadline);
  platform::Status NoAnswer(int boundSeconds) const;
  platform::Status RunWhenFree(int boundSeconds);
  // What the card's lock tells of other programs' use of the mailbox since this one last held it.
  void HearLockNews();

  MailboxFrames& frames_;
  Mailbox& mailbox_;
  platform::TimerQueue& timers_;
  TickClock& ticks_;
  Progress& progress_;
  WaitWatch& wait_;
  MailboxLock& lock_;
  bool busy_ = false;
  // Set when a transaction failed after a message of its command left the computer, or when
  // another program left the mailbox so.
  bool mailboxInDoubt_ = false;
  // Another program's commands have moved the card's handshake word on since the last read.
  bool handshakeStale_ = false;
};

}  // namespace vesmer::link
