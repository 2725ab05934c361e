/*
 * Runs vesmer-cli as a child process with pipes for its input and output, and plays the operator
 * at its prompts. SetUp writes the settings folder that leads the child to the simulator, RunCli
 * answers each prompt as its line arrives, and TearDown removes the folder.
 */
#include "prompted_cli.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace vesmer::integration {

void PromptedCliBench::SetUp() {
  ASSERT_TRUE(server.running()) << server.greeting();
  ASSERT_EQ(server.Command("at-once on"), "ok");
  char pattern[] = "/tmp/vesmer-prompted-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder = pattern;
  std::ofstream(folder / "drivers.ini")
      << "[vesmer-sim]\ntype=ethernet\nhost=" << server.kHost << "\nport=" << server.port() << "\n";
}

void PromptedCliBench::TearDown() { std::filesystem::remove_all(folder); }

PromptedRun PromptedCliBench::RunCli(const std::vector<std::string>& args) {
  std::vector<std::string> line{"vesmer-cli"};
  line.insert(line.end(), args.begin(), args.end());
  int toCli[2], fromCli[2];
  EXPECT_EQ(pipe(toCli), 0);
  EXPECT_EQ(pipe(fromCli), 0);
  const pid_t cli = fork();
  if (cli == 0) {
    setenv("VESMER_CONFIG_DIR", folder.c_str(), 1);
    dup2(toCli[0], 0);
    dup2(fromCli[1], 1);
    dup2(fromCli[1], 2);
    close(toCli[1]);
    close(fromCli[0]);
    std::vector<char*> argv;
    for (std::string& arg : line) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(VESMER_CLI_PATH, argv.data());
    // Reached only when execv fails. _exit leaves without running the exit handlers copied from
    // the test process.
    _exit(127);
  }
  close(toCli[0]);
  // While the parent held this write end open, the loop below would never see the end of the
  // output.
  close(fromCli[1]);
  FILE* out = fdopen(fromCli[0], "r");
  PromptedRun run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, out) != nullptr) {
    const std::string text = buffer;
    run.output += text;
    if (text.find("press Enter") == std::string::npos) continue;
    const size_t place = text.find("Place ");
    // Skips the six characters of "Place " and reads the number: "Place 500 lbs" gives 500. A
    // prompt without it empties the scale.
    const double load =
        place == std::string::npos ? 0 : std::strtod(text.c_str() + place + 6, nullptr);
    // The load must be on the scale before Enter, since the program may read the weight as soon as
    // it goes on.
    EXPECT_EQ(server.Command("weight " + std::to_string(load)), "ok");
    EXPECT_EQ(write(toCli[1], "\n", 1), 1);
  }
  fclose(out);
  close(toCli[1]);
  int status = 0;
  waitpid(cli, &status, 0);
  // A child ended by a signal has no exit code and is reported as -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace vesmer::integration
