#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vesmer::settings {

struct IniSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;
};

// The named sections of an ini file in file order, each with its key=value lines in file
// order (a repeated key keeps every line). Read with the same rules as the settings file:
// section names match without regard to case, so two spellings of one name make one
// section. Left out: keys before the first section, lines that are neither a section, a
// key=value nor a comment, and the keys between a section line that lacks its closing
// bracket and the next section. A missing or unreadable file gives an empty list.
std::vector<IniSection> ReadIniSections(const std::string& path);
// The same from the text of such a file; text that cannot be taken in gives an empty list.
std::vector<IniSection> ParseIniSections(const std::string& text);

}  // namespace vesmer::settings
