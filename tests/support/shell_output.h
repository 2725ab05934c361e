#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vesmer::test_support {

struct ShellOutput {
  int exitCode = -1;
  std::string text;
};

// Runs a shell command line; its standard output and exit code (-1 when it did not exit).
inline ShellOutput Shell(const std::string& command) {
  ShellOutput output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.text.append(buffer, n);
  const int status = pclose(pipe);
  output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

}  // namespace vesmer::test_support
