#include "platform/message.h"

#include <cctype>

namespace vesmer::platform {

std::string Message::English() const {
  std::string text = Filled(pattern, args);
  if (capitalized && !text.empty()) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  }
  return text;
}

std::string Filled(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t part = static_cast<size_t>(pattern[i + 1] - '1');
      if (part < args.size()) {
        text += args[part];
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace vesmer::platform
