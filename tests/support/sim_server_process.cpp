#include "support/sim_server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

extern char** environ;

namespace vesmer::test_support {
namespace {

// Generous: only a broken program takes this long to answer.
constexpr std::chrono::seconds kAnswerBound{10};

}  // namespace

SimServerProcess::SimServerProcess(const std::vector<std::string>& options) {
  // A child that died must fail the test or show in the counts, not end the caller when a
  // command is written.
  signal(SIGPIPE, SIG_IGN);
  int input[2];
  int output[2];
  if (pipe2(input, O_CLOEXEC) != 0) return;
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

  std::vector<std::string> args{VESMER_SIM_PATH, "--listen", std::string(kHost) + ":0"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, VESMER_SIM_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  toChild_ = input[1];
  fromChild_ = output[0];
  if (spawned != 0) {
    pid_ = -1;
    return;
  }

  greeting_ = ReadLine(kAnswerBound);
  std::string listening = greeting_;
  // Serving a serial line as well, the program prints the line's path first.
  if (std::find(options.begin(), options.end(), "--df1") != options.end()) {
    df1Path_ = greeting_;
    listening = ReadLine(kAnswerBound);
  }
  const std::string prefix = std::string("listening ") + kHost + ":";
  if (listening.rfind(prefix, 0) != 0) return;
  const char* first = listening.data() + prefix.size();
  const char* last = listening.data() + listening.size();
  uint16_t port = 0;
  const auto [end, error] = std::from_chars(first, last, port);
  if (error == std::errc{} && end == last) port_ = port;
}

SimServerProcess::~SimServerProcess() {
  if (toChild_ >= 0) close(toChild_);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (fromChild_ >= 0) close(fromChild_);
}

bool SimServerProcess::running() {
  if (port_ == 0 || pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  pid_ = -1;
  return false;
}

int SimServerProcess::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  const pid_t ended = waitpid(pid_, &status, 0);
  pid_ = -1;
  return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string SimServerProcess::Command(const std::string& line) {
  const std::string text = line + "\n";
  if (write(toChild_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "";
  return ReadLine(kAnswerBound);
}

std::string SimServerProcess::ReadLine(std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (true) {
    if (const size_t end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "";
    pollfd fd{fromChild_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(fromChild_, buffer, sizeof buffer);
    if (n <= 0) return "";
    pending_.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace vesmer::test_support
