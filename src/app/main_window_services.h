#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_drivers.h"
#include "drivers/driver_setup.h"
#include "factory/message_reporter.h"
#include "factory/sys_cal_dialog.h"
#include "factory/sys_cal_form.h"
#include "platform/clock.h"
#include "settings/config_location.h"
#include "settings/station_address_file.h"
#include "ui/field_help.h"
#include "ui/page_context.h"
#include "ui/page_set.h"
#include "ui/window_placement.h"

namespace vesmer::app {

// What the main window is built on, on `clock`. The defaults are the installed program's; tests
// pass a test clock, drivers of their own, a settings file in a folder of their own and, where they
// watch the page switching itself, pages of their own.
struct MainWindowServices {
  using DriverFactory = std::function<drivers::DriverSetup(platform::Clock&)>;
  using PageFactory = std::function<std::vector<ui::PageTab>(ui::PageContext&, QWidget*)>;
  // Shows the factory dialog modally, owned by `owner`, and destroys it when it closes.
  using FactoryDialogOpener = std::function<void(QWidget* owner, ui::PageContext&)>;

  explicit MainWindowServices(platform::Clock& clock) : clock(&clock) {}

  platform::Clock* clock;
  DriverFactory setUpDrivers = [](platform::Clock& clock) { return SetUpProgramDrivers(clock); };
  // The drivers.ini a rebuild of the driver table reads (ApplyDrivers).
  std::function<drivers::DriversConfig()> readDrivers = [] {
    return drivers::ReadDriversConfig(settings::DriversFilePath());
  };
  std::string settingsPath = settings::SettingsFilePath();
  std::string driversPath = settings::DriversFilePath();
  std::string stationAddressPath = settings::kStationAddressFile;
  PageFactory createPages = ui::CreatePages;
  // Where the main window and the trace window are left, to open there next time.
  QString placementFile = ui::UserPlacementFile();
  // A fresh system-calibration dialog for each click, over the values it keeps between
  // openings; a missing calibration log is reported in a message box instead.
  FactoryDialogOpener openFactoryDialog = [values = std::make_shared<factory::SysCalValues>()](
                                              QWidget* owner, ui::PageContext& context) {
    factory::MessageBoxReporter messages;
    if (const std::unique_ptr<factory::TForm6> dialog = factory::CreateSysCalDialog(
            owner, {context.state, context.settingsFile, *values, context.timers.clock()},
            messages)) {
      ui::ApplyFieldHelp(*dialog, "Form6");
      dialog->exec();
    }
  };
};

}  // namespace vesmer::app
