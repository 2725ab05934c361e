#pragma once

#include "dtl/dtl_api.h"
#include "link/command_transaction.h"
#include "link/link_session.h"
#include "link/mailbox.h"
#include "link/mailbox_frames.h"
#include "link/mailbox_lock.h"
#include "link/progress.h"
#include "link/wait_watch.h"
#include "platform/timer_queue.h"
#include "settings/address_record.h"
#include "settings/connection_settings.h"

namespace vesmer::link {

// The link's run-wide state and its three layers, wired together: connection settings and
// destination record, the mailbox blocks, tick clock, progress, the watch over the waits,
// session, frames, the card's lock, transaction.
// Timer1 on `timers`, enabled from the start, advances the tick clock and does nothing else;
// `timers` must outlive the stack.
struct LinkStack {
  LinkStack(dtl::DtlApi& dtl, platform::TimerQueue& timers)
      : progress(timers.clock()),
        wait(timers.clock()),
        session(dtl, timers, destination),
        frames(session, settings, mailbox, progress, timers),
        lock(dtl, settings, destination, timers, progress, wait),
        transaction(frames, mailbox, timers, ticks, progress, wait, lock),
        timers(timers),
        timer1(timers.Add(TickClock::kInterval, true, [this] { Timer1Timer(); })) {
    session.SetWaitWatch(&wait);
    timers.SetWaitObserver([this] { wait.DuringWait(); });
  }
  // The queue has no removal: a timer that stays disabled never calls into a stack that is gone.
  ~LinkStack() {
    timers.SetWaitObserver({});
    timers.SetEnabled(timer1, false);
  }
  LinkStack(const LinkStack&) = delete;
  LinkStack& operator=(const LinkStack&) = delete;

  void Timer1Timer() { ticks.Advance(); }

  settings::ConnectionSettings settings;
  settings::AddressRecord destination;
  Mailbox mailbox;
  TickClock ticks;
  Progress progress;
  WaitWatch wait;
  LinkSession session;
  MailboxFrames frames;
  MailboxLock lock;
  CommandTransaction transaction;
  platform::TimerQueue& timers;
  const platform::TimerQueue::TimerId timer1;
};

}  // namespace vesmer::link
