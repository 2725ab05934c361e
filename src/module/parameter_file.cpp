/*
 * Joins the backup format to files on disk: it reads and parses a file with its path put into each
 * refusal, and makes the text and default name for an edited one without writing it. An empty
 * origin stands throughout for a file of the first format.
 */
#include "module/parameter_file.h"

#include <cstdio>

#include "settings/text_file.h"

namespace vesmer::module {

platform::Result<ParsedBackup> ReadParameterFile(const std::string& path) {
  const settings::TextFile file = settings::ReadTextFile(path);
  if (file.state != settings::TextFile::State::kRead) {
    return platform::Status(platform::Layer::kFile, file.error, "Cannot read " + path);
  }
  platform::Result<ParsedBackup> parsed = ParseBackup(file.content);
  if (!parsed.ok()) {
    return platform::Status(platform::Layer::kFile, parsed.status().code(),
                            path + " is refused: " + parsed.status().text());
  }
  return parsed;
}

std::string ParameterFileText(const ParameterImage& image,
                              const std::optional<BackupOrigin>& origin) {
  if (origin) return BackupText(image, *origin);
  // The second format without its header line is the first format, apart from line 1.
  std::string text = BackupText(image, {});
  // The second newline ends the header, so the text kept starts at the image line; the checksum
  // goes with the header.
  const size_t firstEnd = text.find('\n');
  const size_t secondEnd = text.find('\n', firstEnd + 1);
  return std::string(kFirstBackupHeader) + "\n" + text.substr(secondEnd + 1);
}

std::string DefaultParameterFileName(const std::optional<BackupOrigin>& origin,
                                     const std::tm& day) {
  char date[40];
  // tm_year counts from 1900 and tm_mon from 0, so 127, 0 and 1 give 20270101.
  std::snprintf(date, sizeof date, "%04d%02d%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  const std::string stem = origin ? std::to_string(origin->serialNumber) : "parameters";
  return stem + "-" + date + ".backup";
}

std::vector<FieldDifference> CompareParameterFiles(const ParameterImage& first,
                                                   const ParameterImage& second) {
  return DifferingFields(first, second, kRestoredBytes);
}

}  // namespace vesmer::module
