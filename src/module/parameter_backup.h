#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module/parameter_block.h"
#include "platform/result.h"

namespace vesmer::module {

// A parameter backup is a text file:
//   line 1   "vesmer-parameter-image 2"
//   line 2   the header: "header time=... program=... serial=... version=\"...\"
//            connection=\"...\" sha256=..." (see BackupOrigin); the checksum covers every line
//            of the file with the " sha256=..." part left out, each line ended by one newline
//   then     "image=" and the 180 bytes of the image as 360 hexadecimal digits, in wire order
//   then     "#" comment lines and name=value lines, one per named field (weights in pounds),
//            written for people to read; restoring takes the image line alone.
// Files of the first format ("vesmer-parameter-image 1") have no header line and still
// restore; they name no card.
inline constexpr const char* kBackupHeader = "vesmer-parameter-image 2";
inline constexpr const char* kFirstBackupHeader = "vesmer-parameter-image 1";

// Where a backup came from: when, written by which program, over which connection, of which
// card.
struct BackupOrigin {
  std::string time;     // ISO 8601, local time with its offset from UTC
  std::string program;  // the version of the program that wrote it
  std::string connection;
  int32_t serialNumber = 0;
  std::string cardVersion;  // "Version 2.4"

  bool operator==(const BackupOrigin&) const = default;
};

std::string BackupText(const ParameterImage& image, const BackupOrigin& origin);

struct ParsedBackup {
  ParameterImage image;
  std::optional<BackupOrigin> origin;  // none for a file of the first format
};

// Refused, saying why, when the text is not a backup; also refuses, naming them, the fields of
// the restored part whose values no page takes.
platform::Result<ParsedBackup> ParseBackup(const std::string& text);

// A restore writes what the pages write: everything but the factory part.
inline constexpr size_t kRestoredBytes = kFactoryPartOffset;

// What the card is to hold after a restore: the backup's restored bytes, the card's own
// factory part and, unless `withCardOwnFields`, the fields that belong to the card and not to
// the scale it weighs: its calibration (zero and per-sensor zero counts, count weight, the
// calibration weights, type, date and initials) and the excitation sense voltage its factory
// measured. A restore from another card's file leaves them as the card holds them unless
// asked to take them too.
ParameterImage RestoredImage(const ParameterImage& card, const ParameterImage& backup,
                             bool withCardOwnFields = true);

// A field of the restored bytes that differs between the card and a backup. Both values are
// shown in the card's weight unit, so that they compare at a glance.
struct FieldDifference {
  std::string name;
  std::string label;  // as the pages name the field (field_labels.h)
  std::string card;
  std::string file;
  std::string unit;  // empty for fields that are no weight
};

std::vector<FieldDifference> CompareWithBackup(const ParameterImage& card,
                                               const ParameterImage& backup);

// The fields of the first `end` bytes whose bytes differ between two images, both shown in the
// first image's weight unit.
std::vector<FieldDifference> DifferingFields(const ParameterImage& card,
                                             const ParameterImage& other, size_t end);

}  // namespace vesmer::module
