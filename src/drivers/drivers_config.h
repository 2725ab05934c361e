#pragma once

#include <string>
#include <vector>

#include "platform/result.h"
#include "settings/ini_sections.h"

namespace vesmer::drivers {

// The most drivers drivers.ini may describe: the table's 16 entries less the built-in one.
inline constexpr size_t kMostConfiguredDrivers = 15;
inline constexpr const char* kDriversFileDriverName = "drivers.ini";

// drivers.ini as the driver table is built from it: its sections, or why the file cannot be
// used as it stands. No file at all describes no drivers.
using DriversConfig = platform::Result<std::vector<settings::IniSection>>;

// Reads drivers.ini at `path`. A missing file describes no drivers. A file that cannot be
// read, a folder in its place, a file that is not text, more sections than the table holds,
// a section with no name and two sections of one name (names match without regard to case)
// are problems: none of them may leave the sections that were meant in other places.
DriversConfig ReadDriversConfig(const std::string& path);
// The same from the file's text.
DriversConfig ParseDriversConfig(const std::string& text);

}  // namespace vesmer::drivers
