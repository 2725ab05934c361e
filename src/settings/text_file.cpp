#include "settings/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vesmer::settings {
namespace {

// Appends everything left in `fd` to `content`; false on a read error (EISDIR for a folder
// in the file's place, an I/O fault).
bool ReadAll(int fd, std::string& content) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

TextFile ReadTextFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return {TextFile::State::kMissing, {}};
    return {TextFile::State::kUnreadable, {}, error};
  }
  TextFile file{TextFile::State::kRead, {}};
  if (!ReadAll(fd, file.content)) file = {TextFile::State::kUnreadable, {}, errno};
  ::close(fd);
  return file;
}

}  // namespace vesmer::settings
