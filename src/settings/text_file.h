#pragma once

#include <string>

namespace vesmer::settings {

// A whole file read into memory. A missing file is told apart from one that exists but
// cannot be read, because only the latter must stop a rewrite that would lose its content.
struct TextFile {
  enum class State { kRead, kMissing, kUnreadable };

  State state = State::kMissing;
  std::string content;
  int error = 0;  // kUnreadable: the system's error number (EISDIR for a folder, EACCES, ...)
};

TextFile ReadTextFile(const std::string& path);

}  // namespace vesmer::settings
