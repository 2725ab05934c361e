#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace vesmer::platform {

// Names in the program's files (sections, keys, driver types) match without regard to case.
inline bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The text without the blanks and tabs at either end.
inline std::string_view TrimmedBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace vesmer::platform
