#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>

namespace vesmer::bench {

// CPU time a process has used so far, user and system, from /proc; zero when it is gone.
std::chrono::microseconds ProcessCpuTime(pid_t pid);
// This process's own CPU time, all threads, from getrusage.
std::chrono::microseconds OwnCpuTime();

// Context switches of all the process's present threads so far, voluntary and not.
uint64_t ContextSwitches(pid_t pid);

struct ProcessMemory {
  uint64_t residentKb = 0;  // VmRSS
  uint64_t peakKb = 0;      // VmHWM
};
ProcessMemory MemoryOf(pid_t pid);

// CPU used between two samples, as a share of one core over the wall time between them.
class CpuShare {
 public:
  explicit CpuShare(pid_t pid);
  // The share since construction or the last call, and starts a new span.
  double Take();

 private:
  pid_t pid_;
  std::chrono::microseconds cpu_;
  std::chrono::steady_clock::time_point wall_;
};

}  // namespace vesmer::bench
