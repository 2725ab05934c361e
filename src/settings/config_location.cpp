#include "settings/config_location.h"

#include <cstdlib>
#include <filesystem>

namespace vesmer::settings {
namespace {

std::string InConfigDir(const char* fileName) {
  return (std::filesystem::path(ConfigDir()) / fileName).string();
}

}  // namespace

std::string ConfigDir() {
  const char* dir = std::getenv(kConfigDirVariable);
  return dir != nullptr && *dir != '\0' ? dir : kDefaultConfigDir;
}

std::string SettingsFilePath() { return InConfigDir(kSettingsFileName); }
std::string DriversFilePath() { return InConfigDir(kDriversFileName); }
std::string HistoryFilePath() { return InConfigDir(kHistoryFileName); }
std::string IdentificationFilePath() { return InConfigDir(kIdentificationFileName); }

}  // namespace vesmer::settings
