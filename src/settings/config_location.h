#pragma once

#include <string>

namespace vesmer::settings {

inline constexpr const char* kDefaultConfigDir = "/var/lib/vesmer";
inline constexpr const char* kConfigDirVariable = "VESMER_CONFIG_DIR";
inline constexpr const char* kSettingsFileName = "Talvo.ini";
inline constexpr const char* kDriversFileName = "drivers.ini";
inline constexpr const char* kHistoryFileName = "history.log";
inline constexpr const char* kIdentificationFileName = "identification.json";

// The one per-machine configuration folder: kDefaultConfigDir unless VESMER_CONFIG_DIR names
// another (tests, portable runs). Looked up on every call.
std::string ConfigDir();
std::string SettingsFilePath();
std::string DriversFilePath();
// The change history of every card this machine changed.
std::string HistoryFilePath();
// The site, scale tag, customer and technician each card's certificate was last made with.
std::string IdentificationFilePath();

}  // namespace vesmer::settings
