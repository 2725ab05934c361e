#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dtl/library.h"
#include "dtl/transport.h"
#include "platform/clock.h"
#include "settings/ini_sections.h"

namespace vesmer::drivers {

inline constexpr const char* kDriverTypeKey = "type";
inline constexpr const char* kEthernetType = "ethernet";
inline constexpr const char* kDf1Type = "df1";

// The communication library as configured: one driver per section of drivers.ini in file
// order, then the program's built-in driver, if any, always last. A section that describes no
// usable driver keeps its place as a driver that fails to open and says why
// (Library::OpenFailures), so a typo never moves the drivers after it to other indexes.
struct DriverSetup {
  std::unique_ptr<dtl::Library> library;
  dtl::Transport* builtIn = nullptr;  // owned by the library; stays last through a rebuild
};

// The library's waits run on `clock`, which must outlive it.
DriverSetup SetUpDrivers(const std::vector<settings::IniSection>& sections, platform::Clock& clock,
                         std::unique_ptr<dtl::Transport> builtIn = {});

// Puts the drivers of `sections` in place of the configured ones, the built-in driver still
// last, while the library is stopped (kDtlAlreadyStarted otherwise, and nothing changes).
int RebuildDrivers(DriverSetup& setup, const std::vector<settings::IniSection>& sections);

// Why the section describes no usable driver, in the words its driver would fail with; empty
// when it describes one.
std::string SectionProblem(const settings::IniSection& section);

// Why the drivers whose last open failed did so: one "name: reason" line each, in table order.
std::vector<std::string> DriverOpenFailures(const dtl::Library& library);

// SetUpDrivers over the drivers.ini of the configuration folder.
DriverSetup SetUpConfiguredDrivers(platform::Clock& clock,
                                   std::unique_ptr<dtl::Transport> builtIn = {});

}  // namespace vesmer::drivers
