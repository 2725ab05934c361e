#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "cli/reporter.h"
#include "simdriver/built_in_rack.h"
#include "simdriver/simulated_drivers.h"

namespace {

volatile std::sig_atomic_t interruptedFlag = 0;

extern "C" void OnInterrupt(int) { interruptedFlag = 1; }

}  // namespace

int main(int argc, char** argv) {
  using namespace vesmer;
  platform::Clock& clock = platform::SystemClock();
  // The built-in virtual rack is the last driver, as in the desktop tool.
  const simdriver::BuiltInRack builtIn = simdriver::BuiltInRackFromEnvironment();
  if (!builtIn.ok()) {
    std::cerr << "vesmer-cli: " << builtIn.status().text() << "\n";
    return cli::kExitUsage;
  }
  simdriver::SimulatedDrivers drivers =
      simdriver::SetUpConfiguredDrivers(clock, {std::make_shared<sim::Rack>(builtIn.value())});
  cli::CliEnvironment env{std::cout, std::cerr, clock, *drivers.library};
  env.in = &std::cin;
  // An Enter pressed twice at a terminal must not answer the next step unseen.
  env.dropTypedAhead = [] {
    if (::isatty(STDIN_FILENO)) ::tcflush(STDIN_FILENO, TCIFLUSH);
  };
  // Only the watch asks; until then an interrupt ends the program as usual.
  env.interrupted = [] {
    static const auto previous = std::signal(SIGINT, OnInterrupt);
    // A recording left running on a plant PC ends with its summary when the system stops it.
    static const auto previousTerm = std::signal(SIGTERM, OnInterrupt);
    (void)previous;
    (void)previousTerm;
    return interruptedFlag != 0;
  };
  return cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), env);
}
