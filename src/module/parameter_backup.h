#pragma once

#include <optional>
#include <string>
#include <vector>

#include "module/parameter_block.h"

namespace vesmer::module {

// A parameter backup is a text file:
//   line 1   "vesmer-parameter-image 1"
//   then     "image=" and the 180 bytes of the image as 360 hexadecimal digits, in wire order
//   then     "#" comment lines and name=value lines, one per named field (weights in pounds),
//            written for people to read; restoring takes the image line alone.
inline constexpr const char* kBackupHeader = "vesmer-parameter-image 1";

std::string BackupText(const ParameterImage& image);

struct ParsedBackup {
  std::optional<ParameterImage> image;
  std::string error;  // why the text is not a backup, when image is empty
};

ParsedBackup ParseBackup(const std::string& text);

// A restore writes what the pages write: everything but the factory part.
inline constexpr size_t kRestoredBytes = kFactoryPartOffset;

// What the card is to hold after a restore: the backup's restored bytes, the card's own
// factory part.
ParameterImage RestoredImage(const ParameterImage& card, const ParameterImage& backup);

// A field of the restored bytes that differs between the card and a backup. Both values are
// shown in the card's weight unit, so that they compare at a glance.
struct FieldDifference {
  std::string name;
  std::string card;
  std::string file;
  std::string unit;  // empty for fields that are no weight
};

std::vector<FieldDifference> CompareWithBackup(const ParameterImage& card,
                                               const ParameterImage& backup);

}  // namespace vesmer::module
