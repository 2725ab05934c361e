#include "process_usage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vesmer::bench {
namespace {

std::chrono::microseconds Of(const timeval& t) {
  return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
}

}  // namespace

std::chrono::microseconds ProcessCpuTime(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return {};
  // The command name may hold blanks; the fields after it are counted from its ')'.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long user = 0;
  unsigned long long system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  const long ticks = ::sysconf(_SC_CLK_TCK);
  return std::chrono::microseconds((user + system) * 1000000ULL /
                                   static_cast<unsigned long long>(ticks));
}

std::chrono::microseconds OwnCpuTime() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return Of(usage.ru_utime) + Of(usage.ru_stime);
}

uint64_t ContextSwitches(pid_t pid) {
  uint64_t switches = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream status(task.path() / "status");
    for (std::string key; status >> key;) {
      uint64_t count = 0;
      if (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:") {
        status >> count;
        switches += count;
      }
    }
  }
  return switches;
}

ProcessMemory MemoryOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  ProcessMemory memory;
  for (std::string key; status >> key;) {
    if (key == "VmRSS:") status >> memory.residentKb;
    if (key == "VmHWM:") status >> memory.peakKb;
  }
  return memory;
}

CpuShare::CpuShare(pid_t pid)
    : pid_(pid), cpu_(ProcessCpuTime(pid)), wall_(std::chrono::steady_clock::now()) {}

double CpuShare::Take() {
  const std::chrono::microseconds cpu = ProcessCpuTime(pid_);
  const auto wall = std::chrono::steady_clock::now();
  const double share = std::chrono::duration<double>(cpu - cpu_).count() /
                       std::chrono::duration<double>(wall - wall_).count();
  cpu_ = cpu;
  wall_ = wall;
  return share;
}

}  // namespace vesmer::bench
