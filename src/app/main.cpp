#include <QString>
#include <QTabWidget>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include "app/application.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/program_drivers.h"
#include "app/start_page.h"
#include "platform/clock.h"
#include "simdriver/built_in_rack.h"
#include "simdriver/virtual_scale_load.h"
#include "ui/cal_date_dialog.h"

namespace {

QStringList RawArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

int UsageError(const QString& error) {
  std::cerr << "vesmer: " << error.toStdString() << "\n";
  std::cerr << "\n" << vesmer::app::HelpText().toStdString();
  return vesmer::app::kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> answered =
          vesmer::app::AnswerWithoutDisplay(RawArguments(argc, argv), std::cout, std::cerr)) {
    return *answered;
  }
  vesmer::app::Application application(argc, argv);
  const vesmer::app::CommandLine line = vesmer::app::ParseCommandLine(application.arguments());
  if (!line.error.isEmpty()) return UsageError(line.error);
  try {
    // The built-in virtual rack, always the last driver, carries a moving load.
    const vesmer::simdriver::BuiltInRack builtIn = vesmer::simdriver::BuiltInRackFromEnvironment();
    if (!builtIn.ok()) {
      vesmer::app::ShowError(QString::fromLocal8Bit(builtIn.status().text().c_str()));
      return 0;
    }
    auto rack = std::make_shared<vesmer::sim::Rack>(builtIn.value());
    vesmer::simdriver::VirtualScaleLoad load(rack, vesmer::platform::SystemClock());
    vesmer::app::MainWindowServices services(vesmer::platform::SystemClock());
    services.setUpDrivers = [rack](vesmer::platform::Clock& clock) {
      return vesmer::app::SetUpProgramDrivers(clock, rack);
    };
    vesmer::app::TForm1 form1(std::move(services));
    // Hidden until the Calibrate page's Save shows it; it lives as long as the window.
    form1.SetCalibrationDateDialog(
        new vesmer::ui::TForm9(form1.state().block, form1.timers().clock(), &form1));
    // The page's name was checked before the window existed.
    auto* pages = form1.findChild<QTabWidget*>("PageControl");
    form1.show();
    if (!line.page.isEmpty()) vesmer::app::OpenPage(*pages, line.page);
    application.exec();
  } catch (const std::exception& error) {
    vesmer::app::ShowError(QString::fromLocal8Bit(error.what()));
  }
  return 0;
}
