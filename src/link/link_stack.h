#pragma once

#include "dtl/dtl_api.h"
#include "link/command_transaction.h"
#include "link/link_session.h"
#include "link/mailbox.h"
#include "link/mailbox_frames.h"
#include "link/progress.h"
#include "platform/timer_queue.h"
#include "settings/address_record.h"
#include "settings/connection_settings.h"

namespace vesmer::link {

// The link's run-wide state and its three layers, wired together: connection settings and
// destination record, the mailbox blocks, tick clock, progress, session, frames, transaction.
struct LinkStack {
  LinkStack(dtl::DtlApi& dtl, platform::TimerQueue& timers)
      : progress(timers.clock()),
        session(dtl, timers, destination),
        frames(session, settings, mailbox, progress, timers),
        transaction(frames, mailbox, timers, ticks, progress) {}
  LinkStack(const LinkStack&) = delete;
  LinkStack& operator=(const LinkStack&) = delete;

  settings::ConnectionSettings settings;
  settings::AddressRecord destination;
  Mailbox mailbox;
  TickClock ticks;
  Progress progress;
  LinkSession session;
  MailboxFrames frames;
  CommandTransaction transaction;
};

}  // namespace vesmer::link
