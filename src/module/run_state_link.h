#pragma once

#include "link/link_stack.h"
#include "module/run_state.h"

namespace vesmer::module {

// The link behind the run-wide state, for module's own files (scripts/check-layers keeps it
// so): above module, the state's face is all of the link there is.
struct RunStateLink {
  static link::LinkStack& Of(RunState& state) { return state.link_; }
  static const link::LinkStack& Of(const RunState& state) { return state.link_; }
};

inline link::LinkStack& LinkOf(RunState& state) { return RunStateLink::Of(state); }
inline const link::LinkStack& LinkOf(const RunState& state) { return RunStateLink::Of(state); }

}  // namespace vesmer::module
