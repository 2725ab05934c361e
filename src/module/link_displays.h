#pragma once

#include "link/progress.h"
#include "link/wait_watch.h"

namespace vesmer::module {

// Where the window and the command-line tool show a transaction's progress and the link's
// waits, and the watch over those waits.
using ProgressDisplay = link::ProgressDisplay;
using WaitDisplay = link::WaitDisplay;
using WaitWatch = link::WaitWatch;

}  // namespace vesmer::module
