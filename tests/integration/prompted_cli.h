#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/sim_server_process.h"

namespace vesmer::integration {

struct PromptedRun {
  int exitCode = -1;
  std::string output;  // standard output and error, as they came
};

// vesmer-sim answering at once, and vesmer-cli run against it from a settings folder of its own
// whose drivers.ini names the simulator. Each "Place X ..., then press Enter" prompt is answered
// as an operator answers it: the load goes on the simulated scale, then Enter.
class PromptedCliBench : public ::testing::Test {
 protected:
  explicit PromptedCliBench(const std::vector<std::string>& serverOptions = {})
      : server(serverOptions) {}
  void SetUp() override;
  void TearDown() override;

  // `args` without the program's name.
  PromptedRun RunCli(const std::vector<std::string>& args);

  test_support::SimServerProcess server;
  std::filesystem::path folder;
};

}  // namespace vesmer::integration
