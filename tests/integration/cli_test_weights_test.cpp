// vesmer-cli test-weights against vesmer-sim, the loads placed through the simulator's console
// as the prompts ask for them, the prompts answered as an operator answers them.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;
namespace fs = std::filesystem;

struct TestRun {
  int exitCode = -1;
  std::vector<std::string> failed;  // the steps judged FAIL
  std::string output;
};

class CliTestWeightsAgainstSim : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.greeting();
    ASSERT_EQ(server.Command("at-once on"), "ok");
    char pattern[] = "/tmp/vesmer-testweights-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::ofstream(folder / "drivers.ini") << "[vesmer-sim]\ntype=ethernet\nhost=" << server.kHost
                                          << "\nport=" << server.port() << "\n";
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the test; each prompt's load goes on the simulated scale before its Enter.
  TestRun RunTest() {
    int toCli[2], fromCli[2];
    EXPECT_EQ(pipe(toCli), 0);
    EXPECT_EQ(pipe(fromCli), 0);
    const pid_t cli = fork();
    if (cli == 0) {
      setenv("VESMER_CONFIG_DIR", folder.c_str(), 1);
      dup2(toCli[0], 0);
      dup2(fromCli[1], 1);
      close(toCli[1]);
      close(fromCli[0]);
      execl(VESMER_CLI_PATH, "vesmer-cli", "test-weights", "--class", "III", "--interval", "0.5",
            "--max", "1000", "--loads", "0,500,750,1000", nullptr);
      _exit(127);
    }
    close(toCli[0]);
    close(fromCli[1]);
    FILE* out = fdopen(fromCli[0], "r");
    TestRun run;
    char buffer[512];
    // Each line is either a prompt, answered after its load is placed, or a result.
    while (fgets(buffer, sizeof buffer, out) != nullptr) {
      const std::string line = buffer;
      run.output += line;
      if (line.find("press Enter") != std::string::npos) {
        const size_t place = line.find("Place ");
        const double load = place == std::string::npos ? 0 : std::strtod(line.c_str() + place + 6, nullptr);
        EXPECT_EQ(server.Command("weight " + std::to_string(load)), "ok");
        EXPECT_EQ(write(toCli[1], "\n", 1), 1);
      } else if (line.find(", FAIL") != std::string::npos) {
        run.failed.push_back(line.substr(0, line.find(':')));
      }
    }
    fclose(out);
    close(toCli[1]);
    int status = 0;
    waitpid(cli, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  SimServerProcess server;
  fs::path folder;
};

TEST_F(CliTestWeightsAgainstSim, ATrueScalePasses) {
  const TestRun run = RunTest();
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.failed.empty()) << run.output;
  EXPECT_NE(run.output.find("Verdict: PASS"), std::string::npos) << run.output;
}

TEST_F(CliTestWeightsAgainstSim, ALinearityErrorFailsFromTheLoadWhereItPassesTheMpe) {
  // 1 lb at 1000 lb with the square of the load: 0.25 at 500 passes, 0.5625 at 750 does not.
  ASSERT_EQ(server.Command("linearity 1"), "ok");
  const TestRun run = RunTest();
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_EQ(run.failed, (std::vector<std::string>{"increasing 750.000 lbs", "increasing 1000.000 lbs",
                                                  "decreasing 750.000 lbs"}))
      << run.output;
  EXPECT_NE(run.output.find("Verdict: FAIL"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace vesmer::integration
