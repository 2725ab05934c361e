#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "figure_table.h"

namespace vesmer::bench {

struct WatchRuns {
  std::chrono::seconds warmUp{5};    // before the CPU share is measured
  std::chrono::seconds cpuSpan{30};  // recording over which the CPU share and the bytes count
  int syncedLines = 200;             // event lines timed with and without their sync
};

// vesmer-cli watch recording vesmer-sim: its CPU share and the bytes it writes per hour; and
// what putting an event line on the disk costs the recorder.
std::vector<Figure> MeasureWatch(const std::string& folder, const WatchRuns& runs);

}  // namespace vesmer::bench
