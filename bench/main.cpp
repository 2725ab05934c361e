// vesmer-bench: the benchmark table. Each figure is the median of repeated runs; each speed
// figure is also given as a ratio to its physical limit, measured in the same runs.
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "desktop_figures.h"
#include "link_figures.h"
#include "watch_figures.h"

namespace {

using namespace vesmer::bench;

std::string Machine() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string model = "unknown CPU";
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("model name", 0) == 0) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  }
  utsname system{};
  ::uname(&system);
  std::string load;
  std::getline(std::ifstream("/proc/loadavg"), load);
  return model + ", " + std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " cores, " +
         system.sysname + " " + system.release + "; load average at the end " +
         load.substr(0, load.find(' '));
}

int Usage() {
  std::cerr << "usage: vesmer-bench [--long] [--link-only | --only link|watch|desktop]\n"
               "  --long       memory growth over ten minutes after the first (default: two)\n"
               "  --link-only  leave out the desktop tool's figures\n"
               "  --only PART  only the link's figures, vesmer-cli watch's or the desktop tool's\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  LinkRuns linkRuns;
  DesktopRuns desktopRuns;
  // The parts of the table to measure: the link, the watch, the desktop tool.
  bool link = true, watch = true, desktop = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--long") == 0) {
      desktopRuns.growthSpan = std::chrono::minutes(10);
    } else if (std::strcmp(argv[i], "--link-only") == 0) {
      desktop = false;
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      const std::string part = argv[++i];
      if (part != "link" && part != "watch" && part != "desktop") return Usage();
      link = part == "link";
      watch = part == "watch";
      desktop = part == "desktop";
    } else {
      return Usage();
    }
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vesmer-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  try {
    std::vector<Figure> figures;
    const auto add = [&figures](const std::vector<Figure>& more) {
      figures.insert(figures.end(), more.begin(), more.end());
    };
    if (link) add(MeasureLink(linkRuns));
    if (watch) add(MeasureWatch(folder, {}));
    if (desktop) add(MeasureDesktop(folder, desktopRuns));
    std::cout << "Machine: " << Machine() << "\n"
              << "Medians of " << linkRuns.runs << " runs (link), " << desktopRuns.startups
              << " starts; the desktop tool's CPU over " << desktopRuns.cpuWindows << " windows of "
              << desktopRuns.cpuSpan.count() << " s of polling.\n\n";
    PrintTable(std::cout, figures);
  } catch (const std::exception& error) {
    std::cerr << "vesmer-bench: " << error.what() << " (logs in " << folder.string() << ")\n";
    return 1;
  }
  std::filesystem::remove_all(folder);
  return 0;
}
