#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "figure_table.h"

namespace vesmer::bench {

struct DesktopRuns {
  int startups = 21;                       // start-up to first contact, median of this many
  std::chrono::seconds warmUp{5};          // before the CPU shares are measured
  std::chrono::seconds cpuSpan{30};        // polling over which each CPU share is measured
  int cpuWindows = 3;                      // spans one after the other, each to meet the goal
  std::chrono::seconds peakAt{100};        // polling time at which the peak memory is taken
  std::chrono::seconds growthSpan{120};    // memory growth measured from peakAt on this long
};

// The desktop tool as a whole process on the offscreen platform, talking to vesmer-sim over
// its ethernet driver: start-up to first contact, and the live-weight poll's CPU share (its
// own and the server's) and memory.
std::vector<Figure> MeasureDesktop(const std::string& folder, const DesktopRuns& runs);

}  // namespace vesmer::bench
