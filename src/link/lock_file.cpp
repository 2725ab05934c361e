#include "link/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "settings/config_location.h"

namespace vesmer::link {
namespace {

// Far more than a record takes; a file that says more is no record of ours.
constexpr size_t kLongestRecord = 512;

platform::Status SystemFailure(const std::string& what, const std::string& path, int error) {
  return {platform::Layer::kCard, kCauseLockUnusable,
          what + " " + path + ": " + std::strerror(error)};
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder of this user's alone: made when missing, refused when it is a link, someone else's
// or open to others.
platform::Status PrivateFolder(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return SystemFailure("cannot look at the card lock folder", path, errno);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
      return SystemFailure("cannot make the card lock folder", path, errno);
    }
    if (::lstat(path.c_str(), &info) != 0) {
      return SystemFailure("cannot look at the card lock folder", path, errno);
    }
  }
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
    return {platform::Layer::kCard, kCauseLockUnusable,
            "the card lock folder " + path + " is not a folder of this user's alone"};
  }
  return {};
}

}  // namespace

std::string HolderRecord::Text() const {
  return "program=" + program + "\npid=" + std::to_string(pid) + "\ntoken=" + token +
         "\nmailbox=" + (mailboxInDoubt ? "in-doubt" : "clean") + "\n";
}

std::optional<HolderRecord> HolderRecord::Parse(const std::string& text) {
  HolderRecord record;
  bool program = false, pid = false, token = false, mailbox = false;
  const std::string_view all(text);
  for (size_t start = 0; start < all.size();) {
    const size_t end = std::min(all.find('\n', start), all.size());
    const std::string_view line = all.substr(start, end - start);
    start = end + 1;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (key == "program" && !value.empty()) {
      record.program = value;
      program = true;
    } else if (key == "pid") {
      const auto [last, error] =
          std::from_chars(value.data(), value.data() + value.size(), record.pid);
      if (error != std::errc{} || last != value.data() + value.size() || record.pid <= 0) {
        return std::nullopt;
      }
      pid = true;
    } else if (key == "token" && !value.empty()) {
      record.token = value;
      token = true;
    } else if (key == "mailbox" && (value == "clean" || value == "in-doubt")) {
      record.mailboxInDoubt = value == "in-doubt";
      mailbox = true;
    } else {
      return std::nullopt;
    }
  }
  if (!program || !pid || !token || !mailbox) return std::nullopt;
  return record;
}

platform::Message WaitingText(const std::optional<HolderRecord>& holder) {
  if (!holder) return platform::Message{"waiting for another program", {}};
  return platform::Message{"waiting for %1, pid %2",
                           {holder->program, std::to_string(holder->pid)}};
}

LockFile::~LockFile() {
  if (fd_ >= 0) ::close(fd_);
}

LockFile::LockFile(LockFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      locked_(std::exchange(other.locked_, false)),
      length_(other.length_) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    locked_ = std::exchange(other.locked_, false);
    length_ = other.length_;
  }
  return *this;
}

platform::Status LockFile::Open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  locked_ = false;
  length_ = kUnknownLength;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0664);
  if (fd_ >= 0) {
    // Beside Talvo.ini every operator of the machine takes the same file, whatever the umask
    // of the one who made it.
    ::fchmod(fd_, 0664);
    return {};
  }
  if (errno == EEXIST) fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) return SystemFailure("cannot open the card lock", path, errno);
  return {};
}

bool LockFile::TryLock() {
  if (fd_ < 0) return false;
  if (!locked_) {
    int r;
    do {
      r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    locked_ = r == 0;
  }
  return locked_;
}

void LockFile::Unlock() {
  if (fd_ >= 0 && locked_) ::flock(fd_, LOCK_UN);
  locked_ = false;
}

std::optional<HolderRecord> LockFile::Read() {
  if (fd_ < 0) return std::nullopt;
  char buffer[kLongestRecord + 1];
  const ssize_t n = ::pread(fd_, buffer, sizeof buffer, 0);
  length_ = n >= 0 && static_cast<size_t>(n) <= kLongestRecord ? static_cast<size_t>(n)
                                                               : kUnknownLength;
  if (n <= 0 || static_cast<size_t>(n) > kLongestRecord) return std::nullopt;
  return HolderRecord::Parse(std::string(buffer, static_cast<size_t>(n)));
}

bool LockFile::Empty() const {
  struct stat info {};
  return fd_ >= 0 && ::fstat(fd_, &info) == 0 && info.st_size == 0;
}

bool LockFile::Linked() const {
  struct stat info {};
  return fd_ >= 0 && ::fstat(fd_, &info) == 0 && info.st_nlink > 0;
}

void LockFile::Write(const HolderRecord& record) {
  if (fd_ < 0) return;
  const std::string text = record.Text();
  // Written over the old one and then cut to length: a holder that ends halfway leaves no
  // record, and the next one takes the mailbox as in doubt. Only the holder writes, so the
  // length last read or written is the file's: a record no shorter needs no cut.
  if (::pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
    length_ = kUnknownLength;
    return;
  }
  if (text.size() < length_ &&
      ::ftruncate(fd_, static_cast<off_t>(text.size())) != 0) {
    length_ = kUnknownLength;
    return;
  }
  length_ = text.size();
}

platform::Status LockFolder(std::string& folder) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      runtime != nullptr && *runtime != '\0' && IsDirectory(runtime)) {
    folder = std::string(runtime) + "/vesmer";
    return PrivateFolder(folder);
  }
  const std::string config = settings::ConfigDir();
  if (IsDirectory(config) && ::access(config.c_str(), W_OK) == 0) {
    folder = config;
    return {};
  }
  folder = "/tmp/vesmer-" + std::to_string(::getuid());
  return PrivateFolder(folder);
}

}  // namespace vesmer::link
