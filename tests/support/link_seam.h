#pragma once

#include "link/mailbox.h"
#include "module/run_state.h"
#include "module/run_state_link.h"
#include "platform/clock.h"
#include "platform/status.h"

// What the tests and benchmarks plant in, or read of, the link behind a run-wide state: the few
// things no command of the program does.
namespace vesmer::test_support {

inline void SetBusyFlag(module::RunState& state) {
  module::LinkOf(state).transaction.SetBusyFlag();
}

// The progress display is shown as soon as a transaction starts.
inline void ShowProgressAtOnce(module::RunState& state) {
  module::LinkOf(state).progress.SetShowDelay(platform::Clock::Duration::zero());
}

// One bare read of the response block, outside any transaction.
inline platform::Status ReadResponseFrame(module::RunState& state) {
  return module::LinkOf(state).frames.ReadResponseBlock();
}

// The mailbox blocks as the last frames left them.
inline link::Mailbox& MailboxOf(module::RunState& state) { return module::LinkOf(state).mailbox; }

// One transaction of what the command block holds, without a card command's answer rules.
inline platform::Status RunTransaction(module::RunState& state, int boundSeconds) {
  return module::LinkOf(state).transaction.RunCommand(boundSeconds);
}

}  // namespace vesmer::test_support
