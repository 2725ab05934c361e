#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "dtl/library.h"
#include "platform/clock.h"
#include "settings/station_address_file.h"

namespace vesmer::cli {

// What the program gives the tool: its output, the clock the waits and timers run on, and
// the communication library, which tells why a driver did not open. The settings file is the
// one of the configuration folder.
struct CliEnvironment {
  std::ostream& out;
  std::ostream& err;
  platform::Clock& clock;
  dtl::Library& dtl;
  std::string dtsaPath = settings::kStationAddressFile;
  // Where the operator answers a test's prompts; none: the test cannot run.
  std::istream* in = nullptr;
  // Drops what was typed while the test waited, so that no step is answered before its prompt.
  std::function<void()> dropTypedAhead = [] {};
  // Polled by --watch; true ends it.
  std::function<bool()> interrupted = [] { return false; };
};

// Runs one command line (without the program name); returns the exit code.
int RunCli(const std::vector<std::string>& args, CliEnvironment& env);

}  // namespace vesmer::cli
