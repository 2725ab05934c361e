#include "factory/dbf_file_hooks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

namespace vesmer::factory {
namespace {

// What shapelib holds as its file.
struct DurableFile {
  int fd = -1;
  bool writable = false;
  std::string failure;

  void Fail(const char* what) {
    if (failure.empty()) failure = std::string(what) + ": " + std::strerror(errno);
  }
};

thread_local std::string libraryMessage;
thread_local std::string closeFailure;

DurableFile* FileOf(SAFile file) { return reinterpret_cast<DurableFile*>(file); }

SAFile Open(const char* path, const char* access) {
  const std::string_view mode(access);
  int flags = O_RDONLY;
  bool writable = false;
  if (mode == "rb+" || mode == "r+b" || mode == "r+") {
    flags = O_RDWR;
    writable = true;
  } else if (mode == "wb" || mode == "w") {
    flags = O_RDWR | O_CREAT | O_TRUNC;
    writable = true;
  } else if (mode != "rb" && mode != "r") {
    return nullptr;
  }
  const int fd = ::open(path, flags | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return reinterpret_cast<SAFile>(new DurableFile{fd, writable, {}});
}

SAOffset Read(void* buffer, SAOffset size, SAOffset count, SAFile file) {
  DurableFile* f = FileOf(file);
  const size_t wanted = size * count;
  size_t done = 0;
  while (done < wanted) {
    const ssize_t n = ::read(f->fd, static_cast<char*>(buffer) + done, wanted - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) f->Fail("read");
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return size == 0 ? 0 : done / size;
}

SAOffset Write(void* buffer, SAOffset size, SAOffset count, SAFile file) {
  DurableFile* f = FileOf(file);
  const size_t wanted = size * count;
  size_t done = 0;
  while (done < wanted) {
    const ssize_t n = ::write(f->fd, static_cast<const char*>(buffer) + done, wanted - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      f->Fail("write");
      break;
    }
    done += static_cast<size_t>(n);
  }
  return size == 0 ? 0 : done / size;
}

SAOffset Seek(SAFile file, SAOffset offset, int whence) {
  DurableFile* f = FileOf(file);
  if (::lseek(f->fd, static_cast<off_t>(offset), whence) < 0) {
    f->Fail("seek");
    return static_cast<SAOffset>(-1);
  }
  return 0;
}

SAOffset Tell(SAFile file) {
  const off_t at = ::lseek(FileOf(file)->fd, 0, SEEK_CUR);
  return at < 0 ? static_cast<SAOffset>(-1) : static_cast<SAOffset>(at);
}

int Flush(SAFile file) {
  DurableFile* f = FileOf(file);
  if (f->writable && ::fsync(f->fd) != 0) {
    f->Fail("fsync");
    return -1;
  }
  return 0;
}

int Close(SAFile file) {
  DurableFile* f = FileOf(file);
  if (f->writable && ::fsync(f->fd) != 0) f->Fail("fsync");
  if (::close(f->fd) != 0) f->Fail("close");
  closeFailure = f->failure;
  delete f;
  return closeFailure.empty() ? 0 : -1;
}

int Remove(const char* path) { return ::unlink(path); }

void Error(const char* message) { libraryMessage = message; }

// Independent of the process locale, unlike atof.
double Atof(const char* text) {
  std::string_view s(text);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0;
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}

platform::Status Failure(const std::string& text) {
  return text.empty() ? platform::Status() : platform::Status(platform::Layer::kFile, 0, text);
}

}  // namespace

SAHooks DurableFileHooks() {
  SAHooks hooks{};
  hooks.FOpen = Open;
  hooks.FRead = Read;
  hooks.FWrite = Write;
  hooks.FSeek = Seek;
  hooks.FTell = Tell;
  hooks.FFlush = Flush;
  hooks.FClose = Close;
  hooks.Remove = Remove;
  hooks.Error = Error;
  hooks.Atof = Atof;
  return hooks;
}

platform::Status FileFailure(DBFHandle handle) { return Failure(FileOf(handle->fp)->failure); }

std::string TakeLibraryMessage() { return std::exchange(libraryMessage, {}); }

platform::Status CloseTable(DBFHandle handle) {
  closeFailure.clear();
  DBFClose(handle);
  return Failure(closeFailure);
}

}  // namespace vesmer::factory
