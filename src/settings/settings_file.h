#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/connection_settings.h"
#include "settings/syscal_values.h"
#include "settings/write_status.h"

namespace vesmer::settings {

inline constexpr const char* kCommSection = "CommSettings";

// The settings file Talvo.ini. Every read takes the file's content at that moment, nothing
// is cached; every write reaches the file at once. Reading never fails: a missing or
// unreadable file, section or key, or a value that is not an integer (decimal, or "0x"
// followed by hexadecimal digits, with nothing after it) or does not fit 32 bits, reads as
// the key's default.
class SettingsFile {
 public:
  explicit SettingsFile(std::string path);

  const std::string& Path() const { return path_; }

  // The eight CommSettings keys, each with the default held by ConnectionSettings{}. Returns
  // what the operator must hear of the file, each naming the file, the key and the value: a
  // value that yields the default because it is no number or does not fit 32 bits, and a
  // value outside the range Comm Setup accepts, which is kept (the link then refuses it).
  std::vector<std::string> LoadSettings(ConnectionSettings& settings) const;

  // True when Syscalpassword equals the factory access value.
  bool FactoryGateOpen() const;

  // True when any CommSettings key of the file, absent ones as their defaults, differs
  // from `settings`.
  bool ConnectionSettingsDiffer(const ConnectionSettings& settings) const;

  // Writes all eight CommSettings keys, in the order Station, Slot, DriverIndex,
  // DTSAFILEUSE, USEN7, N7OFFSET, N7FILENUM, RemoteUnit, in one replacement of the file.
  // Only the lines of those keys change (a repeated key: the first line, the one reads
  // take); every other byte of the file stays. Missing keys are added at the end of the
  // section; the file and the section are created when missing. Refused when the file cannot
  // be written, or would not read back as written, and the file then keeps its previous
  // content.
  WriteStatus WriteConnectionSettings(const ConnectionSettings& settings);

  int32_t ReadSysCalValue(const char* key, int32_t defaultValue) const;
  int32_t ReadSysCalValue(const SysCalValue& value) const {
    return ReadSysCalValue(value.key, value.defaultValue);
  }

 private:
  std::string path_;
};

}  // namespace vesmer::settings
