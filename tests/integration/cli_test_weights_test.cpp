// vesmer-cli test-weights against vesmer-sim, the loads placed through the simulator's console
// as the prompts ask for them, the prompts answered as an operator answers them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "prompted_cli.h"

namespace vesmer::integration {
namespace {

struct TestRun {
  int exitCode = -1;
  std::vector<std::string> failed;  // the steps judged FAIL
  std::string output;
};

class CliTestWeightsAgainstSim : public PromptedCliBench {
 protected:
  TestRun RunTest() {
    const PromptedRun prompted = RunCli({"test-weights", "--class", "III", "--interval", "0.5",
                                         "--max", "1000", "--loads", "0,500,750,1000"});
    TestRun run{prompted.exitCode, {}, prompted.output};
    std::istringstream lines(prompted.output);
    for (std::string line; std::getline(lines, line);) {
      if (line.find(", FAIL") != std::string::npos)
        run.failed.push_back(line.substr(0, line.find(':')));
    }
    return run;
  }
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
  EXPECT_EQ(run.failed,
            (std::vector<std::string>{"increasing 750.000 lbs", "increasing 1000.000 lbs",
                                      "decreasing 750.000 lbs"}))
      << run.output;
  EXPECT_NE(run.output.find("Verdict: FAIL"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace vesmer::integration
