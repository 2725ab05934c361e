#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vesmer::test_support {

// vesmer-sim as a child process on an ephemeral loopback port: started with `options` (and
// --listen 127.0.0.1:0), its standard input and output in our hands for console commands,
// stopped when this object goes.
class SimServerProcess {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  explicit SimServerProcess(const std::vector<std::string>& options = {});
  ~SimServerProcess();
  SimServerProcess(const SimServerProcess&) = delete;
  SimServerProcess& operator=(const SimServerProcess&) = delete;

  // False when the program did not start or did not print its port, and once it has ended.
  bool running();
  // 0 when the program did not start listening.
  uint16_t port() const { return port_; }
  pid_t pid() const { return pid_; }
  // The first line the program printed.
  const std::string& greeting() const { return greeting_; }
  // With --df1: the path of the serial line the rack is served on.
  const std::string& df1Path() const { return df1Path_; }

  // Waits for the program to end by itself; its exit code, -1 when it did not exit normally.
  int Wait();

  // One console command; returns its answer ("ok" or "error: ..."), empty when none came.
  std::string Command(const std::string& line);

 private:
  std::string ReadLine(std::chrono::milliseconds within);

  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string pending_;
  std::string greeting_;
  std::string df1Path_;
  uint16_t port_ = 0;
};

}  // namespace vesmer::test_support
