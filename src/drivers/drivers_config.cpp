/*
 * Decides whether the text of drivers.ini can be used, and returns its sections or one reason why
 * not. The text passes a check for control characters, then a scan of its own for section headers,
 * whose line numbers serve the error texts, and only then the general section parser. The two
 * section counts must agree before the result is handed out. Reading from a path adds the file
 * states around this and puts the path before the reason.
 */
#include "drivers/drivers_config.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/text.h"
#include "settings/text_file.h"

namespace vesmer::drivers {
namespace {

// A section's name without the blanks around it, and its line counted from 1.
struct Header {
  std::string name;
  size_t line;
};

// Control characters other than the white space of text files.
std::optional<size_t> FirstNonText(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters;
    // the cast lets text beyond ASCII pass.
    const auto c = static_cast<unsigned char>(text[i]);
    const bool space = c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    if ((c < 0x20 && !space) || c == 0x7F) return i;
  }
  return std::nullopt;
}

// Removing '\r' makes lines that end in CR LF read like the others. Text of blanks alone gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Every section line whose name closes on the line, in file order.
std::vector<Header> Headers(std::string_view text) {
  std::vector<Header> headers;
  size_t line = 0;
  for (size_t start = 0; start <= text.size();) {
    // The last line may lack a newline: find then gives npos, and the minimum makes the end of the
    // text its end. `start` next moves past the size, which ends the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    ++line;
    const std::string_view content = Trimmed(text.substr(start, end - start));
    if (!content.empty() && content.front() == '[') {
      const size_t close = content.find(']');
      if (close != std::string_view::npos) {
        // For "[ plc ]" the bracket closes at 6, so 5 characters from index 1 are taken and
        // trimmed to "plc".
        headers.push_back({std::string(Trimmed(content.substr(1, close - 1))), line});
      }
    }
    start = end + 1;
  }
  return headers;
}

platform::Status Unusable(std::string text) {
  return {platform::Layer::kSettings, 0, std::move(text)};
}

// Reports the first problem in file order, after the number of sections. That limit comes first
// and keeps the comparison of every pair small: 15 sections make 105 pairs.
platform::Status CheckHeaders(const std::vector<Header>& headers) {
  if (headers.size() > kMostConfiguredDrivers) {
    return Unusable(std::to_string(headers.size()) + " sections, and the driver table holds " +
                    std::to_string(kMostConfiguredDrivers) + " drivers of drivers.ini");
  }
  for (size_t i = 0; i < headers.size(); ++i) {
    if (headers[i].name.empty()) {
      return Unusable("line " + std::to_string(headers[i].line) + ": a section with no name");
    }
    for (size_t j = 0; j < i; ++j) {
      if (platform::SameTextIgnoringCase(headers[j].name, headers[i].name)) {
        return Unusable("line " + std::to_string(headers[i].line) + ": a second section named \"" +
                        headers[i].name + "\" (the first is on line " +
                        std::to_string(headers[j].line) + ")");
      }
    }
  }
  return {};
}

}  // namespace

DriversConfig ParseDriversConfig(const std::string& text) {
  if (const std::optional<size_t> at = FirstNonText(text)) {
    // The longest text, with a 20-digit offset, takes 50 characters and fits.
    char what[80];
    std::snprintf(what, sizeof what, "not text: byte 0x%02X at offset %zu",
                  static_cast<unsigned char>(text[*at]), *at);
    return Unusable(what);
  }
  const std::vector<Header> headers = Headers(text);
  if (platform::Status checked = CheckHeaders(headers); !checked.ok()) return checked;
  std::vector<settings::IniSection> sections = settings::ParseIniSections(text);
  // The parser may take a line for a header where Headers does not, or the reverse. The checks
  // above would then not cover the sections returned, so the file is refused.
  if (sections.size() != headers.size()) {
    return Unusable("the text could not be read as its " + std::to_string(headers.size()) +
                    " sections");
  }
  return sections;
}

DriversConfig ReadDriversConfig(const std::string& path) {
  const settings::TextFile file = settings::ReadTextFile(path);
  switch (file.state) {
    // An empty list is a success, unlike the unreadable file below: the built-in driver still gets
    // its place in the table.
    case settings::TextFile::State::kMissing: return std::vector<settings::IniSection>();
    case settings::TextFile::State::kUnreadable:
      return Unusable("cannot read " + path + ": " + std::strerror(file.error));
    case settings::TextFile::State::kRead:
      break;
  }
  DriversConfig config = ParseDriversConfig(file.content);
  if (!config.ok()) return Unusable(path + ": " + config.status().text());
  return config;
}

}  // namespace vesmer::drivers
