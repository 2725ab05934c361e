#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../settings/temp_folder.h"
#include "cli/cli.h"
#include "platform/clock.h"
#include "settings/config_location.h"
#include "sim/card.h"
#include "sim/rack.h"
#include "simdriver/simulated_drivers.h"

namespace vesmer::cli::testing {

// vesmer-cli run in-process against the virtual rack on simulated time, with its own
// configuration folder.
class CliFixture : public ::testing::Test {
 protected:
  explicit CliFixture(sim::RackConfig config = {},
                      std::vector<settings::IniSection> driverSections = {})
      : rack(std::make_shared<sim::Rack>(config)),
        drivers(simdriver::SetUpDrivers(driverSections, clock,
                                        {rack, simdriver::SimulatorTransport::Delivery::kInline})) {
    ::setenv(settings::kConfigDirVariable, folder.Path().c_str(), 1);
    env.dtsaPath = folder.File("dtsa.txt");
  }
  ~CliFixture() override { ::unsetenv(settings::kConfigDirVariable); }

  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return RunCli(args, env);
  }

  template <typename Fn>
  auto WithCard(Fn&& fn) {
    return rack->WithCard(std::forward<Fn>(fn));
  }

  // The output's lines.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  settings::testing::TempFolder folder;
  platform::ManualClock clock;
  std::shared_ptr<sim::Rack> rack;
  simdriver::SimulatedDrivers drivers;
  std::ostringstream out;
  std::ostringstream err;
  CliEnvironment env{out, err, clock, *drivers.library};
};

}  // namespace vesmer::cli::testing
