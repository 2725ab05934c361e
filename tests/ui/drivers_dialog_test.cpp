/*
 * Works the Drivers dialog through its widgets, found by object name, and compares its messages,
 * button states and the text of drivers.ini with what is expected. Rig is the common ground: it
 * writes a starting drivers.ini, opens the dialog over it and replaces the parts that would stop
 * for an answer. Edits pass from the form to the file in memory and reach the disk with Apply, so
 * the tests look at both. Driver checks go to a vesmer-sim process on the loopback address, to a
 * port that refuses, or to a checker written in the test. The last test uses the browse dialog
 * alone, with its network call replaced.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "support/sim_server_process.h"
#include "ui/browse_dialog.h"
#include "ui/drivers_dialog.h"
#include "ui_fixture.h"

using namespace vesmer;
using test_support::SimServerProcess;
using ui::DriversDialog;
using ui::testing::UiFixture;

namespace {

// The starting file of most tests: one driver, with a comment above it and no port key. Whole-file
// comparisons show that the comment and the route line come through a save unchanged. The order of
// the keys matters too, as one test reads the host as keys[1].
constexpr const char* kHandWritten =
    "; written by hand on the bench\n"
    "[plant]\n"
    "type=ethernet\n"
    "host=192.0.2.1\n"
    "route=1\n";

// The dialog over a drivers.ini of the fixture's folder, its checks on the real clock (they go
// over the network), the Close question answered from `answer`.
class Rig {
 public:
  // The file must be on disk before the dialog is made, because the dialog shows the file's first
  // driver from the start. The fixture and path are ready by then, being initialised before this
  // body runs.
  explicit Rig(const char* text = kHandWritten) {
    Write(text);
    dialog = std::make_unique<DriversDialog>(*fixture.context, path, nullptr);
    // The settings are read when a check runs, not when the checker is set, so a test can still
    // change Slot after building the Rig.
    dialog->SetChecker(
        [this](const settings::IniSection& section, const module::CheckListener& listener) {
          return module::CheckDriverSection(section, fixture.state->settings(),
                                            platform::SystemClock(), listener);
        });
    // Stands in for a modal question, which would hold up the test. The answer is looked up at the
    // moment of asking, so a test can change it between two clicks on Close.
    dialog->SetUnappliedQuestion([this] {
      ++questions;
      return answer;
    });
  }

  // Replaces the whole file. The text is flushed and the file closed when `file` goes out of
  // scope, so a reader that follows sees it complete.
  void Write(const char* text) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
  }
  // Reads the disk afresh on each call, so it shows what was saved and not what the dialog holds
  // in memory.
  QString FileText() {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
  }
  // Stops the whole run with the widget's name when the lookup fails, instead of letting a null
  // pointer crash the caller. QVERIFY would not do here, as it returns without a value.
  template <typename T>
  T* Find(const char* name) {
    T* widget = dialog->findChild<T*>(name);
    if (!widget) qFatal("no widget %s", name);
    return widget;
  }
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
  QString Label(const char* name) { return Find<QLabel>(name)->text(); }
  QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
  // Sends real key events, so the dialog reacts as it does to an operator. The first key replaces
  // the selected text; an empty text sends no key at all, so Delete has to remove the selection.
  void Type(const char* edit, const QString& text) {
    QLineEdit* field = Edit(edit);
    field->selectAll();
    QTest::keyClicks(field, text);
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
  }
  QStringList TestLines() {
    QStringList lines;
    auto* list = Find<QListWidget>("TestLines");
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

  // The order of these members counts: path is built from fixture, and in destruction the dialog
  // goes first, before the fixture whose context it was given.
  UiFixture fixture;
  const std::string path = fixture.ConfigPath("drivers.ini");
  std::unique_ptr<DriversDialog> dialog;
  DriversDialog::Unapplied answer = DriversDialog::Unapplied::kCancel;
  int questions = 0;
};

}  // namespace

class DriversDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row types one value into one field and gives the label that must report it. An empty
  // problem means the value is accepted.
  void valuesAreCheckedAsTheyAreTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problemLabel");
    QTest::addColumn<QString>("problem");
    QTest::newRow("port too high") << "PortEdit" << "70000" << "Problem_port"
                                   << "port=70000 is not a port from 1 to 65535";
    QTest::newRow("port with text") << "PortEdit" << "44818x" << "Problem_port"
                                    << "port=44818x is not a port from 1 to 65535";
    // The empty text takes the Delete branch of Rig::Type, which clears the host that came from
    // the file.
    QTest::newRow("no host") << "HostEdit" << "" << "Problem_host" << "no host= given";
    QTest::newRow("no name") << "DriverName" << "" << "DriverNameProblem"
                             << "a driver needs a name";
    QTest::newRow("a bracket") << "DriverName" << "a]b" << "DriverNameProblem"
                               << "a driver's name cannot hold [ or ]";
    QTest::newRow("a good port") << "PortEdit" << "2222" << "Problem_port" << "";
  }
  void valuesAreCheckedAsTheyAreTyped() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, problemLabel);
    QFETCH(QString, problem);
    Rig rig;
    QCOMPARE(rig.Edit("DriverName")->text(), QString("plant"));
    // Nothing has been changed yet, so there is nothing to apply. After the typing below, Apply is
    // enabled exactly when the row expects no problem.
    QVERIFY(!rig.Button("ApplyDrivers")->isEnabled());
    rig.Type(field.toUtf8().constData(), typed);
    QCOMPARE(rig.Label(problemLabel.toUtf8().constData()), problem);
    QCOMPARE(rig.Button("ApplyDrivers")->isEnabled(), problem.isEmpty());
  }

  void aFaultyFormIsNotLeftForAnotherDriver() {
    Rig rig("[plant]\ntype=ethernet\nhost=192.0.2.1\n[line]\ntype=ethernet\nhost=192.0.2.2\n");
    // Port 0 lies just below the accepted range of 1 to 65535, so the form cannot be taken into
    // the file.
    rig.Type("PortEdit", "0");
    // The move to row 1 is refused: the list goes back to row 0 and the faulty text stays in the
    // form to be mended.
    rig.Find<QListWidget>("DriverList")->setCurrentRow(1);
    QCOMPARE(rig.Find<QListWidget>("DriverList")->currentRow(), 0);
    QCOMPARE(rig.Edit("PortEdit")->text(), QString("0"));
    QCOMPARE(rig.Label("DriversMessage"),
             QString("Not taken: port=0 is not a port from 1 to 65535"));
    // Once mended the change goes with the form into the file in memory.
    rig.Type("PortEdit", "2222");
    rig.Find<QListWidget>("DriverList")->setCurrentRow(1);
    QCOMPARE(rig.Edit("HostEdit")->text(), QString("192.0.2.2"));
    // Leaving the mended form counts as a change in memory; no Apply has been clicked.
    QVERIFY(rig.dialog->file().Modified());
  }

  void anEthernetDriverSetUpTestedAndSaved() {
    SimServerProcess server({"--slot", "5"});
    QVERIFY2(server.running(), server.greeting().c_str());
    Rig rig;
    // Must match the slot given to the server above, since the check looks for the card in the
    // slot of these settings.
    rig.fixture.state->settings().Slot = 5;
    rig.Button("AddEthernet")->click();
    QCOMPARE(rig.Label("DriverFormTitle"), QString("New EtherNet/IP driver"));
    rig.Type("DriverName", "bench sim");
    rig.Type("HostEdit", "127.0.0.1");
    rig.Type("PortEdit", QString::number(server.port()));
    QVERIFY(rig.Button("ApplyDrivers")->isEnabled());

    // The click returns when the checks are finished, so the lines can be read straight away.
    rig.Button("TestDriver")->click();
    const QStringList lines = rig.TestLines();
    const QString port = QString::number(server.port());
    const QStringList expected{
        "Testing bench sim with station 1, slot 5, module-file frames (as on Comm Setup)",
        "ok      driver 0 \"bench sim\" opens",
        "ok      session registered with 127.0.0.1 port " + port,
        "ok      processor \"vesmer-sim virtual rack\", revision 1.0",
        "ok      response block in slot 5 read"};
    QCOMPARE(lines.mid(0, expected.size()), expected);
    // The version that follows is the simulator's own, so only the start of this line is fixed.
    QVERIFY2(lines.value(5).startsWith("ok      card answered in slot 5: Version "),
             qPrintable(lines.join('\n')));
    QCOMPARE(lines.value(6), QString("The card answers through this driver."));
    // A Test writes nothing.
    QCOMPARE(rig.FileText(), QString(kHandWritten));

    QVERIFY(rig.dialog->ApplyClick());
    // The new section goes after the old text with a blank line between, and the old text stays as
    // it was, byte for byte.
    QCOMPARE(rig.FileText(), QString(kHandWritten) + "\n[bench sim]\ntype=ethernet\nhost=127.0.0.1\nport=" +
                                 port + "\n");
    QVERIFY(rig.Label("DriversMessage").startsWith("Saved to "));
    QCOMPARE(rig.Find<QListWidget>("DriverList")->count(), 2);
    QVERIFY(!rig.Button("ApplyDrivers")->isEnabled());
  }

  void aTestNamesTheCauseOfEachFailure() {
    Rig rig;
    // Port 1 on the loopback address is expected to have no listener, so connecting fails without
    // any outside network.
    rig.Type("HostEdit", "127.0.0.1");
    rig.Type("PortEdit", "1");
    rig.Button("TestDriver")->click();
    const QStringList lines = rig.TestLines();
    // The driver opens on its settings alone; the first message finds no processor.
    QCOMPARE(lines.value(1), QString("ok      driver 0 \"plant\" opens"));
    QVERIFY2(lines.value(2).startsWith("FAIL   session with 127.0.0.1 port 1: "),
             qPrintable(lines.join('\n')));
    QVERIFY2(lines.value(2).contains("cannot connect to 127.0.0.1:1"), qPrintable(lines.join('\n')));
    QCOMPARE(lines.last(), QString("The card was not reached through this driver."));
  }

  // A click on Apply while the checks wait is dropped: the operator saw nothing to click.
  void inputDuringATestIsNotActedOnAfterIt() {
    Rig rig;
    // Without an edit Apply would be disabled, and the click posted below would prove nothing.
    rig.Type("HostEdit", "192.0.2.9");
    QPushButton* apply = rig.Button("ApplyDrivers");
    QVERIFY(apply->isEnabled());
    rig.dialog->show();
    // This checker plays the part of a slow check: while it runs, a press and a release on Apply
    // are put in the event queue. postEvent takes ownership of the events, so they are not deleted
    // here.
    rig.dialog->SetChecker([&](const settings::IniSection&, const module::CheckListener& listener) {
      const QPointF centre = QRectF(apply->rect()).center();
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(apply, new QMouseEvent(type, centre, apply->mapToGlobal(centre),
                                                           Qt::LeftButton, Qt::LeftButton,
                                                           Qt::NoModifier));
      }
      module::DriverChecks checks;
      checks.lines.push_back({"driver", true, {"driver 0 \"plant\" opens", {}}});
      listener(checks.lines.back(), checks);
      return checks;
    });
    rig.Button("TestDriver")->click();
    // Delivers what is still queued. If the click had outlived the test run, Apply would act here
    // and the file would change.
    QCoreApplication::processEvents();
    QCOMPARE(rig.FileText(), QString(kHandWritten));
    // The typed host has not been taken into the file in memory either: keys[1] is still the host
    // line of kHandWritten.
    QVERIFY(rig.dialog->file().sections()[0].keys[1].second == "192.0.2.1");
  }

  void aDf1DriverOnTheSerialDevicesPresent() {
    Rig rig;
    // The list is set before AddDf1 is clicked, so the new form offers these two devices and not
    // those of the machine. One has a lasting name that differs from its node, the other has the
    // same text for both.
    rig.dialog->SetSerialLister([] {
      return std::vector<dtl::SerialDevice>{
          {"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", "/dev/ttyUSB0"},
          {"/dev/ttyS0", "/dev/ttyS0"}};
    });
    rig.Button("AddDf1")->click();
    auto* device = rig.Find<QComboBox>("DeviceBox");
    QCOMPARE(device->count(), 2);
    QCOMPARE(device->currentText(), QString("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"));
    QCOMPARE(rig.Label("DeviceNode"), QString("the adapter now at /dev/ttyUSB0"));
    device->setCurrentIndex(1);
    // Name and node are the same for this device, so there is no node left to tell.
    QCOMPARE(rig.Label("DeviceNode"), QString());
    auto* baud = rig.Find<QComboBox>("BaudBox");
    // The box can be edited, so a rate outside its list can be entered and has to be checked like
    // a typed field.
    baud->setEditText("19201");
    QCOMPARE(rig.Label("Problem_baud"), QString("baud=19201 is not a standard rate"));
    QVERIFY(!rig.Button("ApplyDrivers")->isEnabled());
    baud->setCurrentText("9600");
    rig.Find<QComboBox>("ParityBox")->setCurrentText("even");
    rig.Type("SourceEdit", "255");
    QCOMPARE(rig.Label("Problem_source"), QString("source=255 is not a node number from 0 to 254"));
    rig.Type("SourceEdit", "3");
    QVERIFY(rig.dialog->ApplyClick());
    // The name "df1 1" and checksum=crc were not entered by the test: the dialog supplied them,
    // and they are written out with the rest.
    QCOMPARE(rig.FileText(), QString(kHandWritten) +
                                 "\n[df1 1]\ntype=df1\ndevice=/dev/ttyS0\nbaud=9600\nparity=even\n"
                                 "checksum=crc\nsource=3\n");
  }

  void renameAndRemoveKeepTheOtherLines() {
    Rig rig("; two lines\n[plant]\ntype=ethernet\nhost=192.0.2.1\nroute=1\n\n; the mixer\n"
            "[mixer]\ntype=ethernet\nhost=192.0.2.2\n");
    rig.Type("DriverName", "plant 2");
    // Changing the row takes the rename into the file in memory, so the removal that follows
    // concerns the mixer and leaves the rename in place.
    rig.Find<QListWidget>("DriverList")->setCurrentRow(1);
    rig.Button("RemoveDriver")->click();
    QVERIFY(rig.dialog->ApplyClick());
    // Only the header of the renamed section changes. The removed section takes its own lines with
    // it, while the comment above it stays.
    QCOMPARE(rig.FileText(),
             QString("; two lines\n[plant 2]\ntype=ethernet\nhost=192.0.2.1\nroute=1\n\n; the mixer\n"));
    QCOMPARE(rig.dialog->file().sections().size(), size_t(1));
  }

  void closingWithChangesAsksFirst() {
    Rig rig;
    rig.Type("HostEdit", "192.0.2.9");
    rig.answer = DriversDialog::Unapplied::kCancel;
    rig.dialog->show();
    rig.Button("CloseDrivers")->click();
    QCOMPARE(rig.questions, 1);
    QVERIFY(rig.dialog->isVisible());
    rig.answer = DriversDialog::Unapplied::kDiscard;
    rig.Button("CloseDrivers")->click();
    QVERIFY(!rig.dialog->isVisible());
    QCOMPARE(rig.FileText(), QString(kHandWritten));
  }

  void browseFillsTheHostFromTheProcessorThatAnswered() {
    SimServerProcess server;
    QVERIFY2(server.running(), server.greeting().c_str());
    Rig rig;
    rig.Type("HostEdit", "127.0.0.1");
    // The browse has to ask the simulator's port, which is known only once the server runs.
    rig.Type("PortEdit", QString::number(server.port()));
    QStringList rows;
    // Runs in place of the modal dialog: it searches, notes the rows found and accepts, as an
    // operator would.
    rig.dialog->SetBrowseRunner([&](ui::BrowseDialog& browse) {
      browse.SetInterfaces({{"eth9", "192.0.2.40", "192.0.2.255"}});
      QVERIFY(browse.findChild<QRadioButton*>("BrowseToHost")->isChecked());
      browse.SearchClick();
      auto* list = browse.findChild<QTreeWidget*>("BrowseList");
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        rows << row->text(0) + " | " + row->text(1) + " | " + row->text(2);
      }
      browse.accept();
    });
    rig.Type("HostEdit", "localhost");
    rig.Button("BrowseButton")->click();
    QCOMPARE(rows, QStringList{"127.0.0.1 | vesmer-sim virtual rack | 1.0"});
    QCOMPARE(rig.Edit("HostEdit")->text(), QString("127.0.0.1"));
  }

  void browseOnANetworkGoesToItsBroadcastAddress() {
    ui::BrowseDialog browse("", 44818);
    browse.SetInterfaces({{"eth9", "192.0.2.40", "192.0.2.255"}});
    std::vector<std::tuple<std::string, uint16_t, bool>> asked;
    // Records what is asked and reports success with no devices, so nothing is sent and the
    // message for an empty answer appears.
    browse.SetBrowser([&](const std::string& target, uint16_t port, bool broadcast) {
      asked.emplace_back(target, port, broadcast);
      return dtl::BrowseResult(std::vector<dtl::AnsweringDevice>());
    });
    browse.findChild<QRadioButton*>("BrowseToNetwork")->setChecked(true);
    browse.SearchClick();
    QCOMPARE(asked.size(), size_t(1));
    QCOMPARE(std::get<0>(asked[0]), std::string("192.0.2.255"));
    QCOMPARE(std::get<1>(asked[0]), uint16_t(44818));
    QVERIFY(std::get<2>(asked[0]));
    QCOMPARE(browse.findChild<QLabel*>("BrowseMessage")->text(),
             QString("No processor answered from 192.0.2.255 on port 44818."));
  }
};

// QTEST_MAIN supplies the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DriversDialogTest)
#include "drivers_dialog_test.moc"
