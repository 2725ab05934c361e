#include "settings/settings_file.h"

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "settings/atomic_file_write.h"
#include "settings/ini_edit.h"
#include "settings/ini_text.h"
#include "settings/setting_ranges.h"
#include "settings/text_file.h"

namespace vesmer::settings {
namespace {

struct CommKey {
  const char* name;
  int32_t ConnectionSettings::*field;
  // What Comm Setup accepts for the key; none for the choices it makes with boxes and lists.
  const SettingRange* range = nullptr;
};

// In the order they are written. Reads take all eight from one reading of the file, so
// their order does not matter.
constexpr std::array<CommKey, 8> kCommKeys{{
    {"Station", &ConnectionSettings::Station, &kStationRange},
    {"Slot", &ConnectionSettings::Slot, &kSlotRange},
    {"DriverIndex", &ConnectionSettings::DriverIndex},
    {"DTSAFILEUSE", &ConnectionSettings::DTSAFILEUSE},
    {"USEN7", &ConnectionSettings::USEN7},
    {"N7OFFSET", &ConnectionSettings::N7OFFSET, &kN7OffsetRange},
    {"N7FILENUM", &ConnectionSettings::N7FILENUM, &kN7FileNumRange},
    {"RemoteUnit", &ConnectionSettings::RemoteUnit},
}};

// Long enough for any number; a longer value is cut where it is quoted.
constexpr std::size_t kQuotedValueLength = 40;

std::string Quoted(std::string value) {
  if (value.size() > kQuotedValueLength) value = value.substr(0, kQuotedValueLength) + "...";
  return value;
}

// The file as it is now; empty when it is missing or cannot be read.
void ReadCurrent(const std::string& path, CSimpleIniA& ini) {
  const TextFile file = ReadTextFile(path);
  if (file.state != TextFile::State::kRead || !LoadIniText(ini, file.content)) ini.Reset();
}

bool Fits32Bits(long value) {
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

int32_t ReadInteger(const CSimpleIniA& ini, const char* section, const char* key,
                    int32_t defaultValue) {
  const long value = ini.GetLongValue(section, key, defaultValue);
  return Fits32Bits(value) ? static_cast<int32_t>(value) : defaultValue;
}

// What is wrong with the key's line, or empty: a value the reader does not take as a number
// (it yields the default), or one outside what Comm Setup accepts (used as it stands).
std::string KeyProblem(const CSimpleIniA& ini, const CommKey& key, int32_t defaultValue) {
  const char* text = ini.GetValue(kCommSection, key.name);
  if (text == nullptr) return {};
  const std::string value = Quoted(text);
  const std::string usesDefault = "; the default " + std::to_string(defaultValue) + " is used";
  // The reader gives the default it is handed for a value it cannot take: two defaults tell
  // such a value from one that reads as a number, by the reader's own rules.
  const long read = ini.GetLongValue(kCommSection, key.name, 0);
  if (read != ini.GetLongValue(kCommSection, key.name, 1)) {
    return std::string(key.name) + "=" + value + " is not a number" + usesDefault;
  }
  if (!Fits32Bits(read)) {
    return std::string(key.name) + "=" + value + " does not fit 32 bits" + usesDefault;
  }
  if (key.range != nullptr && !key.range->Accepts(read)) return OutOfRangeText(*key.range, value);
  return {};
}

ConnectionSettings ReadConnectionSettings(const std::string& path,
                                          std::vector<std::string>* problems = nullptr) {
  CSimpleIniA ini;
  ReadCurrent(path, ini);
  const ConnectionSettings defaults;
  ConnectionSettings settings;
  for (const CommKey& key : kCommKeys) {
    settings.*key.field = ReadInteger(ini, kCommSection, key.name, defaults.*key.field);
    if (problems == nullptr) continue;
    if (std::string problem = KeyProblem(ini, key, defaults.*key.field); !problem.empty()) {
      problems->push_back(path + ": " + problem);
    }
  }
  return settings;
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

std::vector<std::string> SettingsFile::LoadSettings(ConnectionSettings& settings) const {
  std::vector<std::string> problems;
  settings = ReadConnectionSettings(path_, &problems);
  return problems;
}

bool SettingsFile::ConnectionSettingsDiffer(const ConnectionSettings& settings) const {
  return ReadConnectionSettings(path_) != settings;
}

WriteStatus SettingsFile::WriteConnectionSettings(const ConnectionSettings& settings) {
  // A file that exists but cannot be read is refused rather than replaced by the eight keys
  // alone.
  const TextFile current = ReadTextFile(path_);
  if (current.state == TextFile::State::kUnreadable) return WriteStatus::Unwritable(path_);

  std::vector<std::pair<std::string, std::string>> keys;
  for (const CommKey& key : kCommKeys) {
    keys.emplace_back(key.name, std::to_string(settings.*key.field));
  }
  // The reader stops at a NUL byte: rewriting the line that holds one would bring whatever
  // follows it to light (factory values among it), so such a file is left alone.
  if (current.content.find('\0') != std::string::npos) return WriteStatus::Unwritable(path_);
  const std::string text = SetIniKeys(current.content, kCommSection, keys);
  // The reader must find what was written.
  CSimpleIniA written;
  if (!LoadIniText(written, text)) return WriteStatus::Unwritable(path_);
  for (const auto& [name, value] : keys) {
    const char* read = written.GetValue(kCommSection, name.c_str());
    if (read == nullptr || value != read) return WriteStatus::Unwritable(path_);
  }
  if (!WriteFileAtomically(path_, text).ok()) return WriteStatus::Unwritable(path_);
  return {};
}

int32_t SettingsFile::ReadSysCalValue(const char* key, int32_t defaultValue) const {
  CSimpleIniA ini;
  ReadCurrent(path_, ini);
  return ReadInteger(ini, kSysCalSection, key, defaultValue);
}

}  // namespace vesmer::settings
