#include "module/parameter_file.h"

#include <cstdio>

#include "settings/text_file.h"

namespace vesmer::module {

ParameterFile ReadParameterFile(const std::string& path) {
  const settings::TextFile file = settings::ReadTextFile(path);
  if (file.state != settings::TextFile::State::kRead) return {std::nullopt, "Cannot read " + path};
  ParsedBackup parsed = ParseBackup(file.content);
  if (!parsed.image) return {std::nullopt, path + " is refused: " + parsed.error};
  return {std::move(parsed), ""};
}

std::string ParameterFileText(const ParameterImage& image,
                              const std::optional<BackupOrigin>& origin) {
  if (origin) return BackupText(image, *origin);
  // The second format without its header line is the first format, apart from line 1.
  std::string text = BackupText(image, {});
  const size_t firstEnd = text.find('\n');
  const size_t secondEnd = text.find('\n', firstEnd + 1);
  return std::string(kFirstBackupHeader) + "\n" + text.substr(secondEnd + 1);
}

std::string DefaultParameterFileName(const std::optional<BackupOrigin>& origin,
                                     const std::tm& day) {
  char date[40];
  std::snprintf(date, sizeof date, "%04d%02d%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  const std::string stem = origin ? std::to_string(origin->serialNumber) : "parameters";
  return stem + "-" + date + ".backup";
}

std::vector<FieldDifference> CompareParameterFiles(const ParameterImage& first,
                                                   const ParameterImage& second) {
  return DifferingFields(first, second, kRestoredBytes);
}

}  // namespace vesmer::module
