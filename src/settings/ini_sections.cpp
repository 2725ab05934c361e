#include "settings/ini_sections.h"

#include <algorithm>
#include <string_view>

#include "settings/ini_text.h"
#include "settings/text_file.h"

namespace vesmer::settings {
namespace {

// The keys before the first section sit in a section with no name. A header line with no
// closing bracket makes the parser file the keys after it under a name that runs across the
// line break; those keys are left out too.
bool IsSectionName(std::string_view name) {
  return !name.empty() && name.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

std::vector<IniSection> ReadIniSections(const std::string& path) {
  const TextFile file = ReadTextFile(path);
  if (file.state != TextFile::State::kRead) return {};
  return ParseIniSections(file.content);
}

std::vector<IniSection> ParseIniSections(const std::string& text) {
  CSimpleIniA ini;
  if (!LoadIniText(ini, text)) return {};

  CSimpleIniA::TNamesDepend names;
  ini.GetAllSections(names);
  names.sort(CSimpleIniA::Entry::LoadOrder());

  std::vector<IniSection> sections;
  for (const CSimpleIniA::Entry& name : names) {
    if (!IsSectionName(name.pItem)) continue;
    const CSimpleIniA::TKeyVal* lines = ini.GetSection(name.pItem);
    std::vector<std::pair<CSimpleIniA::Entry, const char*>> ordered(lines->begin(), lines->end());
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
      return CSimpleIniA::Entry::LoadOrder()(a.first, b.first);
    });
    IniSection& section = sections.emplace_back(IniSection{name.pItem, {}});
    for (const auto& [key, value] : ordered) section.keys.emplace_back(key.pItem, value);
  }
  return sections;
}

}  // namespace vesmer::settings
