#include "ui_fixture.h"

#include <QFile>

#include <cstdlib>

#include "link/command_transaction.h"
#include "module/startup.h"

namespace vesmer::ui::testing {

UiFixture::UiFixture(sim::RackConfig rackConfig)
    : rack_(std::make_shared<sim::Rack>(rackConfig)) {
  qputenv("VESMER_CONFIG_DIR", configDir.path().toUtf8());
  drivers =
      simdriver::SetUpDrivers({}, clock, {rack_, simdriver::SimulatorTransport::Delivery::kInline});
  settingsFile = std::make_unique<settings::SettingsFile>(ConfigPath("Talvo.ini"));
  state = std::make_unique<module::RunState>(*drivers.library, timers);
  const auto timer2 =
      timers.Add(std::chrono::milliseconds(200), false, [this] { timer2Handler(); });
  context = std::make_unique<PageContext>(PageContext{*state, timers, *settingsFile, timer2});
  module::StartUp(*state, *settingsFile, ConfigPath("dtsa.txt"));
  firstContact = module::FirstContact(*state);
}

UiFixture::~UiFixture() { state->CloseLinkSession(); }

std::string UiFixture::ConfigPath(const std::string& name) const {
  return configDir.filePath(QString::fromStdString(name)).toStdString();
}

void UiFixture::WriteSettingsFile(const std::string& text) {
  QFile file(QString::fromStdString(ConfigPath("Talvo.ini")));
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(text.data(), static_cast<qint64>(text.size()));
}

}  // namespace vesmer::ui::testing
