#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesmer::platform {

// A sentence for the operator with its variable parts kept apart: the window says the
// pattern in the operator's language and fills in the same parts, the command line and the
// logs take English(). The pattern names its parts %1 to %9 and is a literal where the
// Message is made, for scripts/update-translations to find.
struct Message {
  std::string pattern;
  std::vector<std::string> args;
  // Begins a sentence here, though not where the pattern is used alone: the first letter is
  // upper case in every language.
  bool capitalized = false;

  std::string English() const;
  bool empty() const { return pattern.empty(); }
  bool operator==(const Message&) const = default;
};

// `pattern` with each %N replaced by the N-th of `args`, in one pass: a part that holds "%1"
// stays as it is. A %N without its part is kept.
std::string Filled(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace vesmer::platform
