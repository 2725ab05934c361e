#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "module/parameter_backup.h"
#include "platform/result.h"

namespace vesmer::module {

// A parameter backup read from disk for editing or comparing without a card; refused with a
// text for the operator that names the file.
platform::Result<ParsedBackup> ReadParameterFile(const std::string& path);

// The text of an edited file: a backup of the second format keeps its header (the card it came
// from, when and over which connection) with a checksum over the new content; one of the first
// format, which names no card, stays of that format.
std::string ParameterFileText(const ParameterImage& image,
                              const std::optional<BackupOrigin>& origin);

// "44100123-20270101.backup" for the card's serial number and the day; a file that names no
// card gives "parameters-20270101.backup".
std::string DefaultParameterFileName(const std::optional<BackupOrigin>& origin, const std::tm& day);

// The fields of the part a restore writes in which two files differ, in the first one's unit.
std::vector<FieldDifference> CompareParameterFiles(const ParameterImage& first,
                                                   const ParameterImage& second);

}  // namespace vesmer::module
