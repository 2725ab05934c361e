#include "settings/ini_edit.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vesmer::settings {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Line {
  std::string_view content;
  std::string_view ending;  // "\r\n", "\n", "\r", or empty on a last line without one
};

// What the reader makes of a line. Offsets are into the line's content.
struct LineKind {
  enum Kind { kBlank, kComment, kSection, kBrokenSection, kKey, kIgnored } kind;
  std::string_view name = {};  // of a section or a key
  size_t valueStart = 0;       // of a key: where its value starts, after the blanks
};

// A text split into lines, each with what the reader makes of it and whether it lies in a
// section of the name asked for. A byte-order mark is kept aside.
struct ClassifiedText {
  bool marked = false;
  std::vector<Line> lines;
  std::vector<LineKind> kinds;
  std::vector<bool> inSection;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(at), {}});
      break;
    }
    const size_t endingLength = text.substr(end, 2) == "\r\n" ? 2 : 1;
    lines.push_back({text.substr(at, end - at), text.substr(end, endingLength)});
    at = end + endingLength;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A section header needs its closing bracket on the same line; without it the reader files
// the keys that follow under no section it would look up. A key line needs a '=' after a
// name that is not empty; other lines are ignored.
LineKind Classify(std::string_view content) {
  size_t at = 0;
  while (at < content.size() && IsBlank(content[at])) ++at;
  if (at == content.size()) return {LineKind::kBlank};
  if (content[at] == ';' || content[at] == '#') return {LineKind::kComment};
  if (content[at] == '[') {
    const size_t close = content.find(']', at + 1);
    if (close == std::string_view::npos) return {LineKind::kBrokenSection};
    return {LineKind::kSection, TrimBlanks(content.substr(at + 1, close - at - 1))};
  }
  const size_t equals = content.find('=', at);
  if (equals == std::string_view::npos || equals == at) return {LineKind::kIgnored};
  size_t valueStart = equals + 1;
  while (valueStart < content.size() && IsBlank(content[valueStart])) ++valueStart;
  return {LineKind::kKey, TrimBlanks(content.substr(at, equals - at)), valueStart};
}

ClassifiedText ClassifyText(std::string_view text, std::string_view section) {
  ClassifiedText result;
  result.marked = text.starts_with(kByteOrderMark);
  if (result.marked) text.remove_prefix(kByteOrderMark.size());
  result.lines = SplitLines(text);
  bool inside = false;
  for (const Line& line : result.lines) {
    const LineKind kind = Classify(line.content);
    if (kind.kind == LineKind::kSection || kind.kind == LineKind::kBrokenSection) {
      inside = kind.kind == LineKind::kSection && SameName(kind.name, section);
    }
    result.kinds.push_back(kind);
    result.inSection.push_back(inside);
  }
  return result;
}

bool IsHeaderOf(const ClassifiedText& text, size_t i) {
  return text.inSection[i] && text.kinds[i].kind == LineKind::kSection;
}

// The text again from its lines, with `keep` choosing the lines and `content` giving each
// line's content.
template <typename Keep, typename Content>
std::string Join(const ClassifiedText& text, Keep keep, Content content) {
  std::string result(text.marked ? kByteOrderMark : std::string_view());
  for (size_t i = 0; i < text.lines.size(); ++i) {
    if (!keep(i)) continue;
    result += content(i);
    result += text.lines[i].ending;
  }
  return result;
}

}  // namespace

std::string RemoveIniKeys(std::string_view text, std::string_view section,
                          const std::vector<std::string>& keys) {
  const ClassifiedText classified = ClassifyText(text, section);
  return Join(
      classified,
      [&](size_t i) {
        if (!classified.inSection[i] || classified.kinds[i].kind != LineKind::kKey) return true;
        return std::ranges::none_of(
            keys, [&](const std::string& key) { return SameName(classified.kinds[i].name, key); });
      },
      [&](size_t i) { return classified.lines[i].content; });
}

std::string RemoveIniSection(std::string_view text, std::string_view section) {
  const ClassifiedText classified = ClassifyText(text, section);
  std::vector<bool> removed(classified.lines.size(), false);
  for (size_t header = 0; header < classified.lines.size(); ++header) {
    if (!IsHeaderOf(classified, header)) continue;
    size_t last = header;
    for (size_t i = header + 1; i < classified.lines.size() && classified.inSection[i] &&
                                !IsHeaderOf(classified, i);
         ++i) {
      const LineKind::Kind kind = classified.kinds[i].kind;
      if (kind != LineKind::kBlank && kind != LineKind::kComment) last = i;
    }
    for (size_t i = header; i <= last; ++i) removed[i] = true;
  }
  return Join(
      classified, [&](size_t i) { return !removed[i]; },
      [&](size_t i) { return classified.lines[i].content; });
}

std::string RenameIniSection(std::string_view text, std::string_view from, std::string_view to) {
  const ClassifiedText classified = ClassifyText(text, from);
  return Join(
      classified, [](size_t) { return true; },
      [&](size_t i) -> std::string {
        const std::string_view content = classified.lines[i].content;
        if (!IsHeaderOf(classified, i)) return std::string(content);
        const std::string_view name = classified.kinds[i].name;
        const size_t start = static_cast<size_t>(name.data() - content.data());
        return std::string(content.substr(0, start)) + std::string(to) +
               std::string(content.substr(start + name.size()));
      });
}

std::string SetIniKeys(std::string_view text, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& keys) {
  const bool marked = text.starts_with(kByteOrderMark);
  if (marked) text.remove_prefix(kByteOrderMark.size());
  const std::vector<Line> lines = SplitLines(text);

  std::vector<LineKind> kinds;
  std::vector<bool> inSection;  // the line lies in a section named `section`
  std::optional<size_t> firstHeader;
  std::optional<size_t> endOfFirst;  // where missing keys go
  bool inside = false;
  bool inFirst = false;
  for (const Line& line : lines) {
    const LineKind kind = Classify(line.content);
    if (kind.kind == LineKind::kSection || kind.kind == LineKind::kBrokenSection) {
      inside = kind.kind == LineKind::kSection && SameName(kind.name, section);
      inFirst = inside && !firstHeader;
      if (inFirst) firstHeader = endOfFirst = kinds.size();
    } else if (inFirst && kind.kind != LineKind::kBlank && kind.kind != LineKind::kComment) {
      endOfFirst = kinds.size();
    }
    kinds.push_back(kind);
    inSection.push_back(inside);
  }

  std::vector<std::optional<std::string>> rewritten(lines.size());
  std::vector<std::string> added;
  for (const auto& [key, value] : keys) {
    size_t i = 0;
    while (i < lines.size() &&
           !(inSection[i] && kinds[i].kind == LineKind::kKey && SameName(kinds[i].name, key))) {
      ++i;
    }
    if (i < lines.size()) {
      rewritten[i] = std::string(lines[i].content.substr(0, kinds[i].valueStart)) + value;
    } else {
      added.push_back(key + "=" + value);
    }
  }

  const auto firstEnding =
      std::ranges::find_if(lines, [](const Line& line) { return !line.ending.empty(); });
  const std::string ending(firstEnding == lines.end() ? "\n" : firstEnding->ending);
  const auto addLines = [&](std::string& result) {
    for (const std::string& line : added) result += line + ending;
  };

  std::string result(marked ? kByteOrderMark : std::string_view());
  for (size_t i = 0; i < lines.size(); ++i) {
    result += rewritten[i] ? std::string_view(*rewritten[i]) : lines[i].content;
    if (endOfFirst == i && !added.empty()) {
      // Only the last line can lack an ending.
      result += lines[i].ending.empty() ? std::string_view(ending) : lines[i].ending;
      addLines(result);
    } else {
      result += lines[i].ending;
    }
  }
  if (!firstHeader && !added.empty()) {
    if (!lines.empty() && lines.back().ending.empty()) result += ending;
    if (!lines.empty() && kinds.back().kind != LineKind::kBlank) result += ending;
    result += "[" + std::string(section) + "]" + ending;
    addLines(result);
  }
  return result;
}

}  // namespace vesmer::settings
