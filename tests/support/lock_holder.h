#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace vesmer::test_support {

// Another program holding the lock the calibration log takes: a child process that opens the
// file itself and holds flock `operation` (LOCK_EX or LOCK_SH) on it until told to let go.
class LockHolder {
 public:
  LockHolder(const std::string& path, int operation) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0) return;
    if (::pipe(release) != 0) {
      ::close(ready[0]);
      ::close(ready[1]);
      return;
    }
    const char* file = path.c_str();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only calls a forked child of a threaded program may make.
      ::close(ready[0]);
      ::close(release[1]);
      const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
      if (fd < 0 || ::flock(fd, operation) != 0) ::_exit(1);
      const char held = 'h';
      if (::write(ready[1], &held, 1) != 1) ::_exit(1);
      char go = 0;
      while (::read(release[0], &go, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char held = 0;
    holding_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
  }
  ~LockHolder() { Release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // True once the child holds the lock.
  bool holding() const { return holding_; }

  // Lets go of the lock and waits until the child has ended.
  void Release() {
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    holding_ = false;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

}  // namespace vesmer::test_support
