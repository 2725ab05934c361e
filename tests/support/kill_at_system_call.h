#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

namespace vesmer::test_support {

// How a child run by RunTraced ended.
struct TracedEnd {
  bool killed = false;      // by SIGKILL, at the system call asked for
  int exitCode = -1;        // when it ended by itself; -1 when a signal ended it
  int64_t systemCalls = 0;  // the calls it began
};

// Runs `work` in a child process, its system calls followed, and kills it with SIGKILL as it
// begins its `killAt`th system call (counted from the start of `work`; 0: never), so that it
// dies between that call and the one before: where a crash or a power cut may leave a file.
// Unlike a kill after a pause, the same `killAt` lands in the same place on every machine.
inline TracedEnd RunTraced(const std::function<void()>& work, int64_t killAt) {
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    work();
    ::_exit(0);
  }
  TracedEnd end;
  int status = 0;
  ::waitpid(pid, &status, 0);  // stopped by its own SIGSTOP
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  bool entering = true;
  int pass = 0;  // a signal the child was sent, handed on to it
  while (true) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(pass)));
    pass = 0;
    if (::waitpid(pid, &status, 0) != pid) break;
    if (WIFEXITED(status)) {
      end.exitCode = WEXITSTATUS(status);
      return end;
    }
    if (WIFSIGNALED(status)) return end;
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      pass = WSTOPSIG(status);
      continue;
    }
    if (entering && ++end.systemCalls == killAt) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      return end;
    }
    entering = !entering;
  }
  return end;
}

}  // namespace vesmer::test_support
