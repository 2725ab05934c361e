// The settings file as any text: reading never fails, and a save of the connection settings
// reads back exactly while the factory section keeps its values.
#include <cstdlib>
#include <cstring>
#include <string>

#include "scratch_file.h"
#include "settings/ini_sections.h"
#include "settings/settings_file.h"
#include "settings/syscal_values.h"
#include "settings/write_status.h"

namespace {

using namespace vesmer::settings;

constexpr SysCalValue kFactoryValues[] = {kSyscalpassword, kV0, kV0ex, kV1, kV1ex, kHighOhms,
                                          kLoOhms};

void Require(bool condition) {
  if (!condition) std::abort();
}

// Eight settings that differ from whatever the file held, so the save has to change it.
ConnectionSettings Changed(ConnectionSettings s) {
  s.Station += 1;
  s.Slot = s.Slot == 5 ? 6 : 5;
  s.DriverIndex ^= 1;
  s.DTSAFILEUSE = !s.DTSAFILEUSE;
  s.USEN7 = !s.USEN7;
  s.RemoteUnit = -7;
  s.N7OFFSET = 0x7FFFFFFF;
  s.N7FILENUM = -0x7FFFFFFF - 1;
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vesmer::fuzz::ScratchFile file("Talvo.ini");
  file.Write(data, size);
  SettingsFile settings(file.path());

  ConnectionSettings before;
  settings.LoadSettings(before);
  Require(!settings.ConnectionSettingsDiffer(before));
  int32_t factory[std::size(kFactoryValues)];
  for (size_t i = 0; i < std::size(kFactoryValues); ++i) {
    factory[i] = settings.ReadSysCalValue(kFactoryValues[i]);
  }
  settings.FactoryGateOpen();
  ReadIniSections(file.path());

  const ConnectionSettings saved = Changed(before);
  if (!settings.WriteConnectionSettings(saved).ok()) {
    return 0;  // text the ini reader cannot take in is refused, and left as it is
  }
  ConnectionSettings after;
  // Every value written reads back as a number: only the ranges can be said of them.
  for (const std::string& problem : settings.LoadSettings(after)) {
    Require(problem.find(" is outside ") != std::string::npos);
  }
  Require(after == saved);
  for (size_t i = 0; i < std::size(kFactoryValues); ++i) {
    Require(settings.ReadSysCalValue(kFactoryValues[i]) == factory[i]);
  }
  return 0;
}
