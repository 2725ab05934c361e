#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesmer::settings {

// Sets `keys` (name, value) in the section `section` of the ini text `text` and returns the
// new text. Only the lines of those keys change; every other byte stays: comments, blank
// lines, lines the reader ignores, other sections and keys, line endings, a byte-order mark.
// Lines are told apart as the reader of LoadIniText tells them apart, names match without
// regard to case, and a key is looked for in every section of that name, the way the reader
// merges them. A key that is there keeps its spelling and the blanks around its '='; where it
// repeats, the first line, the one the reader takes, gets the value and the others stay as
// they are. A missing key goes after the last line of the first such section that is neither
// blank nor a comment; a missing section goes at the end of the text. New lines end as the
// text's first line does, or with "\n".
std::string SetIniKeys(std::string_view text, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& keys);

// Removes the lines of `keys` from every section named `section`, each repeat of a key too;
// every other byte stays.
std::string RemoveIniKeys(std::string_view text, std::string_view section,
                          const std::vector<std::string>& keys);

// Removes every section named `section`: its header and its lines up to the last one that is
// neither blank nor a comment. The blank lines and comments after that stay, since they stand
// before the next section and most likely speak of it.
std::string RemoveIniSection(std::string_view text, std::string_view section);

// Gives every header of a section named `from` the name `to`; the blanks inside the brackets,
// what follows the closing bracket and the section's lines stay as they are.
std::string RenameIniSection(std::string_view text, std::string_view from, std::string_view to);

}  // namespace vesmer::settings
