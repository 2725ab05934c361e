#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <map>

#include "module/block_transfers.h"
#include "settings/connection_settings.h"
#include "sim/card.h"
#include "ui/comm_page.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::CommPage;
using ui::testing::UiFixture;

namespace {

using Field = int32_t settings::ConnectionSettings::*;

// A Comm Setup page over the virtual rack, in a working folder of its own (where dtsa.txt is
// looked for), with the error box replaced by a list of the errors reported.
class Rig {
 public:
  explicit Rig(sim::RackConfig rack = {}) : fixture(rack), page(*fixture.context) {
    previousDir = QDir::currentPath();
    QDir::setCurrent(fixture.configDir.path());
    page.SetErrorReporter([this](const QString& text) { errors << text; });
    page.CommSheetEnter();
  }
  ~Rig() { QDir::setCurrent(previousDir); }

  settings::ConnectionSettings& settings() { return fixture.state->settings(); }
  QLineEdit* Edit(const QString& name) { return page.findChild<QLineEdit*>(name); }
  QCheckBox* Check(const char* name) { return page.findChild<QCheckBox*>(name); }
  QComboBox* DriverBox() { return page.findChild<QComboBox*>("DriverBox"); }
  QString Label(const QString& name) { return page.findChild<QLabel*>(name)->text(); }
  bool SettingsFileExists() { return QFile::exists(fixture.configDir.filePath("Talvo.ini")); }
  QString SettingsFileText() {
    QFile file(fixture.configDir.filePath("Talvo.ini"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
  }
  void WriteStationFile(const QByteArray& text) {
    QFile file(fixture.configDir.filePath("dtsa.txt"));
    file.open(QIODevice::WriteOnly);
    file.write(text);
  }

  UiFixture fixture;
  CommPage page;
  QStringList errors;
  QString previousDir;
};

// Each numeric edit: the field it sets, its leave handler and the label of its messages.
struct NumericEdit {
  Field field;
  void (CommPage::*exit)();
  const char* messageLabel;
  const char* prompt;  // what the label shows when the entry is taken
};

const std::map<QString, NumericEdit>& NumericEdits() {
  static const std::map<QString, NumericEdit> edits{
      {"SlotEdit",
       {&settings::ConnectionSettings::Slot, &CommPage::SlotEditExit, "SlotMessage",
        "Enter Module Slot #"}},
      {"StationEdit",
       {&settings::ConnectionSettings::Station, &CommPage::StationEditExit, "StationMessage",
        "Enter Station # (octal)"}},
      {"FileNum", {&settings::ConnectionSettings::N7FILENUM, &CommPage::FileNumExit, "FileMsg", ""}},
      {"N7Start", {&settings::ConnectionSettings::N7OFFSET, &CommPage::N7StartExit, "FileMsg", ""}},
  };
  return edits;
}

}  // namespace

class CommPageTest : public QObject {
  Q_OBJECT

 private slots:
  void enteringThePageFillsEveryFieldFromTheSettings() {
    Rig rig;
    rig.settings() = {.Station = 17, .Slot = 5, .DriverIndex = 0, .DTSAFILEUSE = 0, .USEN7 = 1,
                      .RemoteUnit = 1, .N7OFFSET = 40, .N7FILENUM = 12};
    rig.page.CommSheetEnter();
    QCOMPARE(rig.Edit("SlotEdit")->text(), QString("5"));
    QCOMPARE(rig.Edit("StationEdit")->text(), QString("17"));
    QCOMPARE(rig.Edit("N7Start")->text(), QString("40"));
    QCOMPARE(rig.Edit("FileNum")->text(), QString("12"));
    QVERIFY(rig.Check("UseN7file")->isChecked());
    QVERIFY(rig.Check("RemoteCheckBox")->isChecked());
    QVERIFY(!rig.Check("UseDTSAFileBox")->isChecked());
    QCOMPARE(rig.Label("SlotMessage"), QString("Enter Module Slot #"));
    QCOMPARE(rig.Label("StationMessage"), QString("Enter Station # (octal)"));
    QCOMPARE(rig.Label("DriverMessage"), QString("Select Driver"));
    QCOMPARE(rig.Check("UseN7file")->text(),
             QString("Use integer file (required by 5/02,  needs ladder logic support)"));
    QCOMPARE(rig.Check("RemoteCheckBox")->text(), QString("Remote?"));
    QCOMPARE(rig.Check("UseDTSAFileBox")->text(), QString("Use dtsa.txt file?"));
    QCOMPARE(rig.page.findChild<QPushButton*>("CommSave")->text(), QString("&Save"));
  }

  void numericRanges_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");  // -1000: the previous value stays
    const int kept = -1000;
    QTest::newRow("slot 0") << "SlotEdit" << "0" << kept;
    QTest::newRow("slot 1") << "SlotEdit" << "1" << 1;
    QTest::newRow("slot 254") << "SlotEdit" << "254" << 254;
    QTest::newRow("slot 255") << "SlotEdit" << "255" << kept;
    QTest::newRow("slot with text after it") << "SlotEdit" << "  12abc" << 12;
    QTest::newRow("slot empty") << "SlotEdit" << "" << kept;
    QTest::newRow("slot letters") << "SlotEdit" << "abc" << kept;
    QTest::newRow("station 77") << "StationEdit" << "77" << 77;
    QTest::newRow("station 78") << "StationEdit" << "78" << kept;
    QTest::newRow("station 19 is not octal") << "StationEdit" << "19" << 19;
    QTest::newRow("station -1") << "StationEdit" << "-1" << kept;
    QTest::newRow("file 6") << "FileNum" << "6" << kept;
    QTest::newRow("file 7") << "FileNum" << "7" << 7;
    QTest::newRow("file 8") << "FileNum" << "8" << kept;
    QTest::newRow("file 9") << "FileNum" << "9" << 9;
    QTest::newRow("file 255") << "FileNum" << "255" << 255;
    QTest::newRow("file 256") << "FileNum" << "256" << kept;
    QTest::newRow("file empty") << "FileNum" << " " << kept;
    QTest::newRow("word -1") << "N7Start" << "-1" << kept;
    QTest::newRow("word 0") << "N7Start" << "0" << 0;
    QTest::newRow("word 234") << "N7Start" << "234" << 234;
    QTest::newRow("word 235") << "N7Start" << "235" << kept;
    QTest::newRow("word sign") << "N7Start" << "+33" << 33;
  }
  void numericRanges() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    const NumericEdit& field = NumericEdits().at(edit);
    Rig rig;
    const int32_t previous = 11;
    rig.settings().*field.field = previous;
    rig.page.CommSheetEnter();

    rig.Edit(edit)->setText(typed);
    (rig.page.*field.exit)();

    const bool accepted = stored != -1000;
    QCOMPARE(rig.settings().*field.field, accepted ? stored : previous);
    QCOMPARE(rig.Label(field.messageLabel), QString(accepted ? field.prompt : "Out of Range!"));
    // The edit keeps what was typed until it is entered again.
    QCOMPARE(rig.Edit(edit)->text(), typed);
    rig.page.CommSheetEnter();
    QCOMPARE(rig.Edit(edit)->text(), QString::number(accepted ? stored : previous));
    QCOMPARE(rig.Label(field.messageLabel), QString(field.prompt));
  }

  void leavingAndEnteringAnEditRunsItsHandlers() {
    Rig rig;
    rig.page.show();
    QApplication::setActiveWindow(&rig.page);
    QVERIFY(QTest::qWaitForWindowActive(&rig.page));
    QLineEdit* slot = rig.Edit("SlotEdit");
    slot->setFocus();
    slot->setText("");
    QTest::keyClicks(slot, "300");
    rig.Edit("StationEdit")->setFocus();
    QCOMPARE(rig.Label("SlotMessage"), QString("Out of Range!"));
    QCOMPARE(rig.settings().Slot, 3);

    // Entering it again shows the stored slot and the prompt.
    slot->setFocus();
    QCOMPARE(slot->text(), QString("3"));
    QCOMPARE(rig.Label("SlotMessage"), QString("Enter Module Slot #"));
    slot->setText("");
    QTest::keyClicks(slot, "9");
    rig.Check("UseN7file")->setFocus();
    QCOMPARE(rig.settings().Slot, 9);

    // Check boxes store their state when left.
    QTest::keyClick(rig.Check("UseN7file"), Qt::Key_Space);
    QCOMPARE(rig.settings().USEN7, 0);
    rig.Check("RemoteCheckBox")->setFocus();
    QCOMPARE(rig.settings().USEN7, 1);
  }

  void enterInAnyFieldPressesSave() {
    Rig rig;
    QTest::keyClick(rig.Edit("N7Start"), Qt::Key_Return);
    QCOMPARE(rig.Label("CommMessage"), QString("Settings Not Saved"));
    rig.Edit("SlotEdit")->setText("4");
    QTest::keyClick(rig.Check("RemoteCheckBox"), Qt::Key_Enter);
    QCOMPARE(rig.Label("CommMessage"), QString("Settings Saved"));
    QCOMPARE(rig.settings().Slot, 4);
  }

  void driverListComesFromTheDriverTable() {
    Rig rig;
    const module::RunState& session = *rig.fixture.state;
    QCOMPARE(rig.DriverBox()->count(), session.DriverCount());
    QCOMPARE(rig.DriverBox()->itemText(session.DriverCount() - 1), QString("simulator"));
    QCOMPARE(rig.DriverBox()->currentIndex(), 0);

    // An index past the list selects nothing, and leaving the list then stores -1.
    rig.settings().DriverIndex = session.DriverCount();
    rig.page.CommSheetEnter();
    QCOMPARE(rig.DriverBox()->currentIndex(), -1);
    QCOMPARE(rig.DriverBox()->count(), session.DriverCount());
    rig.page.DriverBoxExit();
    QCOMPARE(rig.settings().DriverIndex, -1);
  }

  void stationAddressFileChoice() {
    Rig rig;
    rig.settings().Station = 5;
    rig.settings().DriverIndex = 0;

    // Ticked with no file: reported, still stored as chosen, the record keeps its content.
    auto& record = rig.fixture.state->destination();
    record.bytes[20] = 0x5A;
    const auto before = record.bytes;
    rig.Check("UseDTSAFileBox")->setChecked(true);
    rig.page.UseDTSAFileBoxExit();
    QCOMPARE(rig.Label("FileMsg"), QString("Cannot read dtsa.txt!"));
    QCOMPARE(rig.settings().DTSAFILEUSE, 1);
    QVERIFY(record.bytes == before);

    // Ticked with a file: the record is the file's.
    rig.WriteStationFile("100\n0\n0\n0\n0\n9\n7\n");
    rig.page.UseDTSAFileBoxExit();
    QCOMPARE(rig.Label("FileMsg"), QString(""));
    QCOMPARE(record.StationByte(), uint8_t{9});
    QCOMPARE(record.bytes[9], uint8_t{7});

    // Entering with the file in use disables the station; clearing the box rebuilds the head
    // of the record from the settings.
    rig.page.CommSheetEnter();
    QVERIFY(rig.Check("UseDTSAFileBox")->isChecked());
    QVERIFY(!rig.Edit("StationEdit")->isEnabled());
    rig.Check("UseDTSAFileBox")->setChecked(false);
    rig.page.UseDTSAFileBoxExit();
    QCOMPARE(rig.settings().DTSAFILEUSE, 0);
    QCOMPARE(record.Type(), 100);
    QCOMPARE(record.StationByte(), uint8_t{5});
    QCOMPARE(record.bytes[9], uint8_t{7});
    rig.page.CommSheetEnter();
    QVERIFY(rig.Edit("StationEdit")->isEnabled());
  }

  // A refused station-address file names its line and byte, and the record keeps what it held,
  // as with a file that cannot be read; a line with no number is said, and the file is used.
  void stationAddressFileProblemsAreShown() {
    Rig rig;
    auto& record = rig.fixture.state->destination();
    const auto before = record.bytes;
    rig.WriteStationFile("100\n0\n0\n0\n0\n300\n");
    rig.Check("UseDTSAFileBox")->setChecked(true);
    rig.page.UseDTSAFileBoxExit();
    QCOMPARE(rig.Label("FileMsg"),
             QString("dtsa.txt line 6 (byte 8): 300 is not a byte, -128 to 255; the file is not "
                     "used"));
    QCOMPARE(rig.settings().DTSAFILEUSE, 1);
    QVERIFY(record.bytes == before);

    rig.WriteStationFile("100\n0\n0\n0\n0\n\n");
    rig.page.UseDTSAFileBoxExit();
    QCOMPARE(rig.Label("FileMsg"), QString("dtsa.txt line 6 (byte 8) holds no number; read as 0"));
    QCOMPARE(record.Type(), 100);
  }

  // Settings read from a file with values out of range send no frame; correcting them on the
  // page and saving lets the frames go again, without a restart. The station reaches the link
  // through the address, which the Save builds again.
  void correctingOutOfRangeSettingsAndSavingLetsFramesGoAgain() {
    Rig rig;
    rig.fixture.WriteSettingsFile(
        "[CommSettings]\nSlot=259\nStation=300\nUSEN7=1\nN7FILENUM=300\n");
    module::RunState& state = *rig.fixture.state;
    rig.fixture.settingsFile->LoadSettings(rig.settings());
    rig.page.CommSheetEnter();
    QCOMPARE(rig.Edit("SlotEdit")->text(), QString("259"));
    const uint64_t sent = state.MessagesSent();
    QVERIFY(!state.card.ReadHandshake().ok());
    QCOMPARE(QString::fromStdString(state.card.lastStatus().Text()),
             QString("settings: Slot=259 is outside 1 to 254; no frame is sent until it is "
                     "corrected"));

    rig.Edit("SlotEdit")->setText("3");
    rig.page.SlotEditExit();
    rig.Edit("FileNum")->setText("7");
    rig.page.FileNumExit();
    rig.Edit("StationEdit")->setText("5");
    rig.page.StationEditExit();
    QVERIFY(!state.card.ReadHandshake().ok());
    QCOMPARE(QString::fromStdString(state.card.lastStatus().Text()),
             QString("settings: Station=300 is outside 0 to 77; no frame is sent until it is "
                     "corrected and saved"));
    QCOMPARE(state.MessagesSent(), sent);

    rig.page.CommSaveClick();
    QCOMPARE(rig.Label("CommMessage"), QString("Settings Saved"));
    QVERIFY(state.card.ReadHandshake().ok());
    QVERIFY(state.MessagesSent() > sent);
    settings::ConnectionSettings saved;
    QVERIFY(rig.fixture.settingsFile->LoadSettings(saved).empty());
    QCOMPARE(saved.Slot, 3);
    QCOMPARE(saved.Station, 5);
    QCOMPARE(saved.N7FILENUM, 7);
  }

  void rangeMessageOfTheIntegerFileStaysUntilTheFileBoxIsEntered() {
    Rig rig;
    rig.Edit("FileNum")->setText("8");
    rig.page.FileNumExit();
    rig.Edit("N7Start")->setText("5");
    rig.page.N7StartExit();
    QCOMPARE(rig.Label("FileMsg"), QString("Out of Range!"));
    rig.page.UseDTSAFileBoxEnter();
    QCOMPARE(rig.Label("FileMsg"), QString(""));
  }

  void saveWithNothingChangedWritesNothing() {
    Rig rig;
    rig.fixture.state->parametersRead = true;
    rig.page.CommSaveClick();
    QCOMPARE(rig.Label("CommMessage"), QString("Settings Not Saved"));
    QVERIFY(!rig.SettingsFileExists());
    QVERIFY(rig.fixture.state->parametersRead);
  }

  void saveWritesAllEightKeysAndMakesThePagesReadTheCardAgain() {
    Rig rig;
    rig.fixture.WriteSettingsFile("; kept\n[CommSettings]\nStation=1\nHand=7\n[Other]\nx=1\n");
    rig.fixture.state->parametersRead = true;
    rig.fixture.state->versionRead = true;
    rig.Edit("SlotEdit")->setText("12");
    rig.page.CommSaveClick();
    QCOMPARE(rig.Label("CommMessage"), QString("Settings Saved"));
    QVERIFY(!rig.fixture.state->parametersRead);
    QVERIFY(!rig.fixture.state->versionRead);
    const QString text = rig.SettingsFileText();
    for (const char* line : {"Station=1\n", "Slot=12\n", "DriverIndex=0\n", "DTSAFILEUSE=0\n",
                             "USEN7=0\n", "RemoteUnit=0\n", "N7OFFSET=0\n", "N7FILENUM=7\n",
                             "Hand=7\n", "[Other]\n", "; kept\n"}) {
      QVERIFY2(text.contains(line), line);
    }
    settings::ConnectionSettings saved;
    rig.fixture.settingsFile->LoadSettings(saved);
    QVERIFY(saved == rig.settings());

    // Saved again unchanged: nothing differs from the file now.
    rig.page.CommSaveClick();
    QCOMPARE(rig.Label("CommMessage"), QString("Settings Not Saved"));
  }

  void saveAppliesTheFieldsButNotTheIntegerFileEdits() {
    Rig rig;
    rig.Edit("FileNum")->setText("9");
    rig.Edit("N7Start")->setText("20");
    rig.Check("UseN7file")->setChecked(true);
    rig.Edit("StationEdit")->setText("99");
    rig.page.CommSaveClick();
    QCOMPARE(rig.Label("CommMessage"), QString("Settings Saved"));
    QCOMPARE(rig.Label("StationMessage"), QString("Out of Range!"));
    QCOMPARE(rig.settings().USEN7, 1);
    QCOMPARE(rig.settings().N7FILENUM, 7);
    QCOMPARE(rig.settings().N7OFFSET, 0);
    QCOMPARE(rig.settings().Station, 1);
  }

  void ticksTheStationFileWithoutOneAndSaves() {
    Rig rig;
    rig.Check("UseDTSAFileBox")->setChecked(true);
    rig.page.CommSaveClick();
    QCOMPARE(rig.Label("FileMsg"), QString("Cannot read dtsa.txt!"));
    QCOMPARE(rig.Label("CommMessage"), QString("Settings Saved"));
    QVERIFY(rig.SettingsFileText().contains("DTSAFILEUSE=1\n"));
  }

  void refusedWriteIsReportedAndTheEditsStay() {
    Rig rig;
    // A folder where the file should be: no write can replace it.
    QVERIFY(QDir(rig.fixture.configDir.path()).mkdir("Talvo.ini"));
    rig.Edit("SlotEdit")->setText("12");
    rig.page.CommSaveClick();
    QCOMPARE(rig.errors,
             QStringList{"Unable to write to " +
                         QString::fromStdString(rig.fixture.settingsFile->Path())});
    QCOMPARE(rig.Label("CommMessage"), QString(""));
    QCOMPARE(rig.settings().Slot, 12);
    QCOMPARE(rig.Edit("SlotEdit")->text(), QString("12"));
  }

  // The list shows every card; looking costs the reads nothing, choosing one is leaving the
  // Slot edit with its slot.
  void rackListsTheCardsAndTakesTheOneChosen() {
    Rig rig(sim::RackConfig{.cardSlot = 3, .moreCardSlots = {5}});
    QVERIFY(module::ReadParameterBlock(*rig.fixture.state).ok());
    rig.fixture.state->versionRead = true;
    auto* list = rig.page.findChild<QListWidget*>("RackList");
    auto* use = rig.page.findChild<QPushButton*>("UseRackSlot");
    QVERIFY(!use->isEnabled());

    rig.page.findChild<QPushButton*>("RackScan")->click();
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(0)->text().startsWith("slot  3   Version 2.4   serial 44100123   gross "));
    QVERIFY(list->item(1)->text().startsWith("slot  5   Version 2.4   serial 44100125   gross "));
    QCOMPARE(list->currentRow(), 0);  // the slot in use
    QCOMPARE(rig.Label("RackMessage"), QString("2 cards in slots 1 to 30; choose one and Use slot"));
    QVERIFY(rig.fixture.state->parametersRead);
    QCOMPARE(rig.settings().Slot, 3);

    list->setCurrentRow(1);
    use->click();
    QCOMPARE(rig.settings().Slot, 5);
    QCOMPARE(rig.Edit("SlotEdit")->text(), QString("5"));
    QVERIFY(!rig.fixture.state->parametersRead);
    QVERIFY(!rig.fixture.state->versionRead);
    QCOMPARE(rig.Label("RackMessage"), QString("Slot 5 in use; Save keeps it"));
    QVERIFY(!rig.SettingsFileExists());

    rig.fixture.simulator().SetFaults({.refuseSends = true});
    rig.page.RackClick();
    QCOMPARE(list->count(), 0);
    QVERIFY(rig.Label("RackMessage").startsWith("Communication Failure! "));
  }

  void findCardOffersTheSlotTheCardAnswersIn() {
    Rig rig(sim::RackConfig{.cardSlot = 5});
    QList<int> offered;
    bool take = false;
    rig.page.SetSlotOffer([&](int slot) {
      offered << slot;
      return take;
    });
    QPushButton* find = rig.page.findChild<QPushButton*>("FindCard");
    find->click();
    QCOMPARE(offered, QList<int>{5});
    QCOMPARE(rig.Label("FindMessage"), QString("Card found in slot 5"));
    QCOMPARE(rig.settings().Slot, 3);  // declined

    take = true;
    find->click();
    QCOMPARE(rig.settings().Slot, 5);
    QCOMPARE(rig.Edit("SlotEdit")->text(), QString("5"));
    QVERIFY(!rig.SettingsFileExists());  // Save makes it last

    // Found where the page already points: nothing to offer.
    find->click();
    QCOMPARE(offered.size(), 2);
    QCOMPARE(rig.Label("FindMessage"), QString("Card found in slot 5"));
  }

  void findCardSaysSoWhenNoSlotAnswers() {
    Rig rig;
    rig.fixture.rack().WithCard([](sim::Card& card) { card.faults().silent = true; });
    int offers = 0;
    rig.page.SetSlotOffer([&](int) { return ++offers, false; });
    rig.page.findChild<QPushButton*>("FindCard")->click();
    QCOMPARE(rig.Label("FindMessage"), QString("No card found in slots 1 to 30"));
    QCOMPARE(offers, 0);
    QCOMPARE(rig.settings().Slot, 3);
  }
};

QTEST_MAIN(CommPageTest)
#include "comm_page_test.moc"
