#include "settings/atomic_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace vesmer::settings {
namespace {

namespace fs = std::filesystem;

// The file to replace: the target of a symbolic link, else `path` itself.
fs::path ReplacedFile(const std::string& path) {
  std::error_code error;
  const fs::path target = fs::canonical(path, error);
  return error ? fs::path(path) : target;
}

// Root may write anything, so the permission bits are checked as well as access().
bool MayReplace(const fs::path& file, const struct stat& existing) {
  return S_ISREG(existing.st_mode) && (existing.st_mode & 0222) != 0 &&
         ::access(file.c_str(), W_OK) == 0;
}

// Each returns 0 or errno for the step that failed.
int WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int synced = ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && synced == 0) return errno;
  return synced;
}

// Creates a file next to `file` that no one else uses; -1 when the folder refuses.
int CreateTemporary(const fs::path& file, fs::path& temporary) {
  static std::atomic<unsigned> counter{0};
  for (;;) {
    temporary = file;
    temporary += "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// A folder with the set-group-ID bit is shared by its group (the operators of one machine):
// a new file there stays writable by the group whatever the creator's umask, so the next
// operator can save too.
bool SharedByGroup(const fs::path& folder) {
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && (info.st_mode & S_ISGID) != 0;
}

int Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode) == 0 ? 0 : errno; }

}  // namespace

FileWritten WriteFileAtomically(const std::string& path, std::string_view content) {
  const fs::path file = ReplacedFile(path);
  struct stat existing {};
  const bool exists = ::stat(file.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return {errno};
  if (exists && S_ISDIR(existing.st_mode)) return {EISDIR};
  if (exists && !MayReplace(file, existing)) return {EACCES};

  fs::path temporary;
  const int fd = CreateTemporary(file, temporary);
  if (fd < 0) return {errno};
  int error = WriteAll(fd, content);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (error == 0 && exists) error = Fchmod(fd, existing.st_mode & 07777);
  if (error == 0 && !exists && SharedByGroup(folder)) {
    struct stat created {};
    error = ::fstat(fd, &created) == 0
                ? Fchmod(fd, (created.st_mode & 07777) | S_IRGRP | S_IWGRP)
                : errno;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return {error};
  }
  return {SyncFolder(folder)};
}

}  // namespace vesmer::settings
