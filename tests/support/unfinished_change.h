#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>

#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/run_state.h"
#include "sim/card.h"
#include "sim/parameter_image.h"
#include "sim/rack.h"

namespace vesmer::test_support {

// What a program killed between the chunks and the save leaves: the change recorded as about
// to go out by a process that then died, and its chunks in the card's working memory, not
// saved. `state` has read the block whole and records to a history; `edit` makes the change.
// Then the card is to be reached afresh, as by the next run. False when that could not be done.
inline bool LeaveUnfinishedChange(module::RunState& state,
                                  const std::function<void(module::ParameterBlock&)>& edit) {
  edit(state.block);
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    module::ParameterImage target{};
    module::MemoryToWire(state.block, target);
    // Never finished: the process dies with the change open.
    auto* change = new module::CardChange(state, module::change_kind::kParameters,
                                          {{"changes", module::ChangedFields(state.image, target)}});
    ::_exit(change->opened().ok() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return false;
  }
  if (!module::WriteParameterBlock(state, module::kPageWriteTail).ok()) return false;
  state.parametersRead = false;
  state.historyCardSerial.reset();
  return true;
}

// The motion tolerance the rack's card works with, and the one it keeps over a power-up: the
// field the tests change.
inline std::pair<float, float> CardMotionTolerance(sim::Rack& rack) {
  return rack.WithCard([](sim::Card& c) {
    return std::pair{c.image().Float(sim::image::kMotionTolerance),
                     c.savedImage().Float(sim::image::kMotionTolerance)};
  });
}

}  // namespace vesmer::test_support
