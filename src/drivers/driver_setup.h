#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drivers/drivers_config.h"
#include "dtl/library.h"
#include "dtl/transport.h"
#include "platform/clock.h"
#include "platform/status.h"
#include "settings/ini_sections.h"

namespace vesmer::drivers {

inline constexpr const char* kDriverTypeKey = "type";
inline constexpr const char* kEthernetType = "ethernet";
inline constexpr const char* kDf1Type = "df1";

// The communication library as configured: one driver per section of drivers.ini in file
// order, then the program's built-in driver, if any, always last. A section that describes no
// usable driver keeps its place as a driver that fails to open and says why
// (Library::OpenFailures), so a typo never moves the drivers after it to other indexes.
// A drivers.ini with a problem as a whole is one such driver, named after the file, and the
// built-in driver is kept out of the table meanwhile: no index reaches it in place of a driver
// the file meant.
struct DriverSetup {
  std::unique_ptr<dtl::Library> library;
  // The clock of the library and of every driver.
  platform::Clock* clock = nullptr;
  // The built-in driver, owned by the library, or by `parked` while it is kept out.
  dtl::Transport* builtIn = nullptr;
  std::unique_ptr<dtl::Transport> parked;
};

// The library's and the drivers' waits run on `clock`, which must outlive them.
DriverSetup SetUpDriversFrom(const DriversConfig& config, platform::Clock& clock,
                         std::unique_ptr<dtl::Transport> builtIn = {});
DriverSetup SetUpDrivers(const std::vector<settings::IniSection>& sections, platform::Clock& clock,
                         std::unique_ptr<dtl::Transport> builtIn = {});

// Puts the drivers of `config` in place of the configured ones, the built-in driver last
// unless the file has a problem, while the library is stopped (refused with kDtlAlreadyStarted
// otherwise, and nothing changes).
platform::Status RebuildDrivers(DriverSetup& setup, const DriversConfig& config);

// Why the section describes no usable driver, in the words its driver would fail with; success
// when it describes one.
platform::Status SectionProblem(const settings::IniSection& section);

// Why the drivers whose last open failed did so: one "name: reason" line each, in table order.
std::vector<std::string> DriverOpenFailures(const dtl::Library& library);

}  // namespace vesmer::drivers
