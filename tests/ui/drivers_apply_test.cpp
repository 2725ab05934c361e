// A new user sets up an EtherNet/IP driver in the Drivers dialog while the program runs and
// reaches the card of a vesmer-sim through it, without a restart.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/main_window.h"
#include "drivers/drivers_config.h"
#include "simdriver/simulated_drivers.h"
#include "support/sim_server_process.h"
#include "ui/drivers_dialog.h"

using namespace vesmer;
using app::TForm1;
using test_support::SimServerProcess;

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(text);
}

void Type(QWidget* dialog, const char* edit, const QString& text) {
  auto* field = dialog->findChild<QLineEdit*>(edit);
  field->selectAll();
  QTest::keyClicks(field, text);
}

}  // namespace

class DriversApplyTest : public QObject {
  Q_OBJECT

 private slots:
  void anEthernetDriverSetUpInTheWindowReachesTheCard() {
    SimServerProcess server({"--slot", "5"});
    QVERIFY2(server.running(), server.greeting().c_str());
    QTemporaryDir dir;
    const QString drivers = dir.filePath("drivers.ini");
    // The built-in virtual rack has its card in slot 3: slot 5 answers only in vesmer-sim.
    WriteFile(dir.filePath("Talvo.ini"), "[CommSettings]\nSlot=5\nDriverIndex=0\n");
    WriteFile(drivers, "; this machine's drivers\n");

    const auto read = [path = drivers.toStdString()] { return drivers::ReadDriversConfig(path); };
    auto rack = std::make_shared<sim::Rack>();
    app::MainWindowServices services(platform::SystemClock());
    services.setUpDrivers = [rack, read](platform::Clock& clock) {
      return simdriver::SetUpDrivers(read().value(), clock,
                                     {rack, simdriver::SimulatorTransport::Delivery::kInline});
    };
    services.readDrivers = read;
    services.settingsPath = dir.filePath("Talvo.ini").toStdString();
    services.driversPath = drivers.toStdString();
    services.stationAddressPath = dir.filePath("dtsa.txt").toStdString();
    TForm1 window(std::move(services));
    window.show();
    QCOMPARE(window.findChild<QLabel*>("Message")->text(), QString("Communication Failure!"));

    QString told;
    QStringList testLines;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<ui::DriversDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->findChild<QPushButton*>("AddEthernet")->click();
      Type(dialog, "DriverName", "bench sim");
      Type(dialog, "HostEdit", "127.0.0.1");
      Type(dialog, "PortEdit", QString::number(server.port()));
      dialog->findChild<QPushButton*>("ApplyDrivers")->click();
      told = dialog->findChild<QLabel*>("DriversMessage")->text();
      dialog->findChild<QPushButton*>("CloseDrivers")->click();
    });
    window.findChild<QAction*>("DriversAction")->trigger();

    QVERIFY2(told.contains("The drivers are set up again and the link reopened."), qPrintable(told));
    // The virtual rack chosen before stays chosen, now behind the new driver.
    QVERIFY2(told.contains("simulator is now driver 1: press Save on Comm Setup to keep that."),
             qPrintable(told));
    QCOMPARE(window.state().settings().DriverIndex, 1);
    QCOMPARE(window.state().DriverName(0), std::string("bench sim"));

    // Comm Setup lists the new driver; choosing it and saving reaches the card.
    window.findChild<QTabWidget*>("PageControl")->setCurrentIndex(7);
    auto* driverBox = window.findChild<QComboBox*>("DriverBox");
    QVERIFY(driverBox);
    QCOMPARE(driverBox->count(), 2);
    QCOMPARE(driverBox->itemText(0), QString("bench sim"));
    driverBox->setCurrentIndex(0);
    // Talvo.ini already names driver 0, so the Save finds nothing to write.
    window.findChild<QPushButton*>("CommSave")->click();
    QCOMPARE(window.state().settings().DriverIndex, 0);
    const module::CardStatus read5 = window.state().card.ReadHandshake();
    QVERIFY2(read5.ok(), read5.Text().c_str());
  }
};

QTEST_MAIN(DriversApplyTest)
#include "drivers_apply_test.moc"
