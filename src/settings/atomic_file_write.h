#pragma once

#include <string>
#include <string_view>

namespace vesmer::settings {

// Replaces the file at `path` with `content` so that, whatever fails, the file holds either
// its old content or the new one in full: the content goes to a new file in the same folder,
// is flushed to the disk, renamed over `path`, and the folder is flushed so that the rename
// lasts. A symbolic link at `path` is followed and its target replaced. An existing file
// that is not writable (no write permission bit, or access refused) is not replaced; a new
// file is created with the usual permissions (0666 less the umask). Fails when the content is
// not known to be on the disk; the file is then unchanged unless the final flush of the
// folder failed after the rename.
struct [[nodiscard]] FileWritten {
  int error = 0;  // the system's error number for the step that failed (errno)
  bool ok() const { return error == 0; }
};
FileWritten WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace vesmer::settings
