// First: see its note on the order of includes.
#include "card_command_log.h"
#include "sim/wire.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QToolButton>
#include <QScreen>
#include <QtTest>

#include <sys/file.h>

#include <chrono>
#include <functional>
#include <cmath>
#include <limits>
#include <memory>

#include "factory/calibration_log.h"
#include "factory/log_dataset.h"
#include "factory/log_file.h"
#include "factory/log_location.h"
#include "factory/log_table_model.h"
#include "factory/message_reporter.h"
#include "factory/sys_cal_checks.h"
#include "factory/sys_cal_dialog.h"
#include "factory/sys_cal_form.h"
#include "module/number_format.h"
#include "settings/number_text.h"
#include "sim/parameter_image.h"
#include "support/card_traffic.h"
#include "support/lock_holder.h"
#include "support/sys_cal_bench.h"
#include "ui/setpoint_page.h"

using namespace vesmer;
using factory::LogField;
using factory::StoredRecord;
using ui::testing::CardBlock;
using ui::testing::UiFixture;

namespace {

constexpr const char* kReading = "Reading            ";
constexpr const char* kLow = "sys cal LOW          ";
constexpr const char* kHigh = "sys cal HIGH          ";
constexpr const char* kCurrentLow = "current cal LOW      ";
constexpr const char* kCurrentHigh = "current cal HIGH          ";
constexpr const char* kSaving = "Saving Parameters   ";
constexpr const char* kSaved = "Parameters Saved    ";
constexpr const char* kFailure = "Communication Failure!";

using test_support::kCardSerial;
using test_support::kMeasuredGain;
using test_support::kMeasuredOffset;
using test_support::LocalNoon;

const QStringList kResultLabels = {"NonVolError", "Y4Error",     "GainError",
                                   "OffsetError", "IGainError", "IOffsetError"};

// The message boxes the dialog would show, and the answer to its questions.
class RecordingReporter : public factory::MessageReporter {
 public:
  void ShowMessage(QWidget*, const QString& text) override { messages << text; }
  bool Confirm(QWidget*, const QString& question) override {
    questions << question;
    return answer;
  }

  QStringList messages;
  QStringList questions;
  bool answer = true;
};

// Every command the card takes, as "code length [first values] |prompt|", and commands that
// can be answered otherwise.
class CardTraffic : public test_support::CardTraffic<QString> {
 public:
  explicit CardTraffic(UiFixture& fixture) : test_support::CardTraffic<QString>(fixture.rack()) {}

  // The commands taken, without the parameter-block reads and writes.
  QStringList Commands() const {
    QStringList commands;
    for (const Taken& t : taken()) {
      if (t.code != 104 && t.code != 105) commands << Described(t);
    }
    return commands;
  }
  QStringList Writes() const {
    QStringList writes;
    for (const Taken& t : taken()) {
      if (t.code == 104) writes << Described(t);
    }
    return writes;
  }

 private:
  static QString Described(const Taken& t) {
    return QString::fromStdString(
               test_support::DescribeCommand(t.code, t.start, t.length, t.data)) +
           " |" + t.message + "|";
  }
};

// A factory bench: the virtual card with its one Y4 sensor on the calibration rig, a fresh
// calibration log, and the dialog opened on them as the SysCal button opens it.
class Bench {
 public:
  Bench() {
    qputenv(factory::kLogDirVariable, logDir.path().toUtf8());
    const platform::Status created =
        factory::LogFile::Create(factory::LogTablePath(), platform::SystemClock());
    if (!created.ok()) qFatal("%s", created.text().c_str());
    SetY4Sensors(1);
    fixture.clock.SetWallTime(LocalNoon(2025, 6, 14));
    traffic.SetNoteSource([this] { return dialog ? Label("syscalprompt")->text() : QString(); });
  }

  void Open() {
    dialog = factory::CreateSysCalDialog(nullptr, context, messages);
    if (!dialog) qFatal("the dialog did not open");
  }

  // The card reports `count` certified sensors to command 110.
  void SetY4Sensors(size_t count) { test_support::SetY4Sensors(fixture.rack(), count); }
  void SetCardModes(uint16_t setpoint1, uint16_t setpoint2) {
    fixture.rack().WithCard([=](sim::Card& card) {
      card.image().SetU16(sim::image::kSetpoint[0] + sim::image::kSetpointMode, setpoint1);
      card.image().SetU16(sim::image::kSetpoint[1] + sim::image::kSetpointMode, setpoint2);
    });
  }
  void SetMeasuredAdc(int32_t gain, int32_t offset) {
    fixture.rack().WithCard([=](sim::Card& card) { card.factory().measured = {gain, offset}; });
  }

  QLabel* Label(const char* name) const { return dialog->findChild<QLabel*>(name); }
  QLineEdit* Edit(const char* name) const { return dialog->findChild<QLineEdit*>(name); }
  QPushButton* Button(const char* name) const { return dialog->findChild<QPushButton*>(name); }
  QString Prompt() const { return Label("syscalprompt")->text(); }
  QString Error() const { return Label("syserrormsg")->text(); }
  bool ButtonsEnabled() const {
    return Button("Read")->isEnabled() && Button("CalibrateBtn")->isEnabled() &&
           Button("Save")->isEnabled();
  }
  // The result labels shown, each with its text.
  QStringList ShownResults() const {
    QStringList shown;
    for (const QString& name : kResultLabels) {
      const QLabel* label = dialog->findChild<QLabel*>(name);
      if (!label->isHidden()) shown << name + "=" + label->text();
    }
    return shown;
  }

  // Every record in the file, deleted ones included.
  std::vector<StoredRecord> Records() const {
    const auto file = factory::LogFile::Open(factory::LogTablePath(), platform::SystemClock());
    if (!file.ok()) qFatal("log unreadable: %s", file.status().text().c_str());
    platform::Result<std::vector<StoredRecord>> records = file.value()->ReadAll();
    if (!records.ok()) qFatal("log unreadable: %s", records.status().text().c_str());
    return std::move(records).value();
  }
  static QString Field(const StoredRecord& record, const char* name) {
    return QString::fromStdString(record.fields[*factory::LogFieldIndex(name)]);
  }

  sim::CardState Card() {
    return fixture.rack().WithCard([](sim::Card& card) { return card.state(); });
  }

  QTemporaryDir logDir;
  UiFixture fixture;
  CardTraffic traffic{fixture};
  factory::SysCalValues values;
  factory::SysCalContext context{*fixture.state, *fixture.settingsFile, values, fixture.clock};
  RecordingReporter messages;
  std::unique_ptr<factory::TForm6> dialog;
};

}  // namespace

// The texts `text` gives while `widget` is painted: what the operator saw during a wait in
// which nothing else is drawn.
class PaintedTexts : public QObject {
 public:
  PaintedTexts(QWidget& widget, std::function<QString()> text) : text_(std::move(text)) {
    widget.installEventFilter(this);
  }
  QStringList texts;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) texts << text_();
    return false;
  }

 private:
  std::function<QString()> text_;
};

const QString kInUse = "4410.dbf is in use by another program";

class SysCalDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // However small the screen, the dialog opens no larger than it.
  void theDialogFitsTheScreen() {
    Bench bench;
    bench.Open();
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY(bench.dialog->width() + 16 <= room.width());
    QVERIFY(bench.dialog->height() + 40 <= room.height());
  }

  void controlsCarryTheirNamesAndTexts() {
    Bench bench;
    bench.Open();
    factory::TForm6& dialog = *bench.dialog;
    QCOMPARE(dialog.windowTitle(), QString("System Calibration"));
    QCOMPARE(bench.Prompt(), QString("syscalprompt"));
    QCOMPARE(bench.Error(), QString("error message"));
    for (const char* name : {"SerialNumEdit", "gainEdit", "offsetEdit", "IgainEdit", "IoffsetEdit"}) {
      QCOMPARE(bench.Edit(name)->text(), QString(name));
    }
    // The first text "Operator" as far as the log keeps it.
    QCOMPARE(bench.Edit("Operator")->text(), QString("Opera"));
    QCOMPARE(bench.Edit("IgainEdit")->focusPolicy() & Qt::TabFocus, 0);
    QCOMPARE(bench.Button("CalibrateBtn")->text(), QString("Ca&librate"));
    QCOMPARE(bench.Button("Read")->text(), QString("&Read"));
    QCOMPARE(bench.Button("Save")->text(), QString("&Save"));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (label->buddy()) labels << label->text();
    }
    QCOMPARE(labels, QStringList({"Serial Number", "ADC Gain", "ADC Offset", "I gain", "I Offset"}));
    QCOMPARE(bench.ShownResults(), QStringList());
    QVERIFY(dialog.findChild<QWidget*>("DBNavigator1"));
    QCOMPARE(dialog.findChild<QTableView*>("DBGrid1")->model()->columnCount(), 11);
  }

  void showingReadsTheCard() {
    Bench bench;
    bench.values.flags = {false, false, false, false};
    bench.Open();
    bench.dialog->show();  // FormShow runs on the first showing
    QCOMPARE(bench.Edit("SerialNumEdit")->text(), QString::number(kCardSerial));
    QCOMPARE(bench.Edit("gainEdit")->text(), QString("8388608"));
    QCOMPARE(bench.Edit("offsetEdit")->text(), QString("508400"));
    const module::ParameterBlock card = CardBlock(bench.fixture, false);
    QCOMPARE(bench.Edit("IgainEdit")->text(),
             QString::fromStdString(module::FixedText(card.currentGain, 10, 3)));
    QCOMPARE(bench.Edit("IoffsetEdit")->text(),
             QString::fromStdString(module::FixedText(card.currentOffset, 10, 3)));
    QCOMPARE(bench.Prompt(), QString());
    QCOMPARE(bench.Error(), QString());
    QVERIFY(bench.ButtonsEnabled());
    QVERIFY(bench.fixture.state->parametersRead);
    QCOMPARE(bench.traffic.Commands(),
             QStringList({"147 0 |Reading            |", "132 0 |Reading            |"}));
    const factory::PassFlags& f = bench.values.flags;
    QVERIFY(f.y4Test && f.nonVolatileTest && f.adcGainOffset && f.currentGain);
    bench.dialog->hide();
    bench.dialog->show();
    QCOMPARE(bench.traffic.Commands().size(), 2);  // shown once per opening
  }

  void readFailureShowsItAndKeepsTheValues() {
    Bench bench;
    bench.Open();
    bench.dialog->FormShow();
    bench.fixture.rack().WithCard([](sim::Card& card) { card.faults().silent = true; });
    bench.Edit("gainEdit")->setText("1");
    bench.dialog->ReadClick();
    QCOMPARE(bench.Error(), QString(kFailure));
    QCOMPARE(bench.Edit("SerialNumEdit")->text(), QString::number(kCardSerial));
    QCOMPARE(bench.Edit("gainEdit")->text(), QString("1"));
    QCOMPARE(bench.Prompt(), QString());
    QVERIFY(bench.ButtonsEnabled());
  }

  void completeRunCalibratesSavesAndLogsOneRecord() {
    Bench bench;
    bench.SetCardModes(0x0008, 0x0008);
    bench.Open();
    bench.dialog->FormShow();
    bench.traffic.Clear();
    bench.dialog->CalibrateBtnClick();

    QStringList wholeRun;
    for (const std::string& command : test_support::kWholeRunCommands) {
      wholeRun << QString::fromStdString(command);
    }
    QCOMPARE(bench.traffic.Commands(), wholeRun);
    // The set-point outputs: both forced high, then 1 low, then 2 low; the save writes 2 high.
    const QStringList writes = bench.traffic.Writes();
    QCOMPARE(writes.mid(0, 3), QStringList({"104 32 at 32 |sys cal LOW          |",
                                            "104 32 at 32 |sys cal HIGH          |",
                                            "104 32 at 32 |current cal HIGH          |"}));
    QVERIFY(writes.contains("104 20 at 160 |Saving Parameters   |"));

    const sim::CardState card = bench.Card();
    const auto mode = [&](int setpoint) {
      return card.saved.U16(sim::image::kSetpoint[setpoint] + sim::image::kSetpointMode);
    };
    QCOMPARE(mode(0), uint16_t{0x0018});
    QCOMPARE(mode(1), uint16_t{0x0028});
    QCOMPARE(card.factory.adc.gain, kMeasuredGain);
    QCOMPARE(card.factory.adc.offset, kMeasuredOffset);
    QCOMPARE(card.factory.serialNumber, kCardSerial);
    const float gain = card.saved.Float(sim::image::kCurrentGain);
    QVERIFY(gain > 0.0044f && gain < 0.0046f);
    QCOMPARE(bench.Edit("IgainEdit")->text(), QString::fromStdString(module::FixedText(gain, 10, 3)));
    QCOMPARE(card.saved.Float(sim::image::kSenseVoltage), 9.992f);

    QCOMPARE(bench.Prompt(), QString());
    QCOMPARE(bench.Error(), QString());
    QVERIFY(bench.ButtonsEnabled());
    QCOMPARE(bench.ShownResults(),
             QStringList({"NonVolError=", "Y4Error=Y4 OK", "GainError=", "OffsetError=",
                          "IGainError=", "IOffsetError="}));

    const std::vector<StoredRecord> records = bench.Records();
    QCOMPARE(records.size(), size_t{1});
    const StoredRecord& r = records[0];
    QCOMPARE(Bench::Field(r, "SERIAL_NUM"), QString("44100123"));
    QCOMPARE(Bench::Field(r, "DATE"), QString("20250614"));
    QCOMPARE(Bench::Field(r, "OPERATOR"), QString("Opera"));
    QCOMPARE(Bench::Field(r, "ADC_GAIN"), QString("8401337.0000000000"));
    QCOMPARE(Bench::Field(r, "ADC_OFFSET"), QString("507912.0000000000"));
    QCOMPARE(Bench::Field(r, "I_GAIN"), QString::fromStdString(module::FixedText(gain, 10, 0)));
    for (const char* flag : {"Y4_TEST", "NONVOL_TES", "ADC_G_O", "I_G_O"}) {
      QCOMPARE(Bench::Field(r, flag), QString("T"));
    }
    // The new record shows in the grid as the current one.
    const QAbstractItemModel* grid = bench.dialog->findChild<QTableView*>("DBGrid1")->model();
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->index(0, 0).data().toString(), QString("44100123"));
    QCOMPARE(bench.dialog->log().CurrentRow(), 0);

    // The main window's pages see the forced modes.
    ui::SetpointPage page(*bench.fixture.context);
    page.EnterPage();
    const auto checked = [&](const char* group) {
      return page.findChild<QGroupBox*>(group)->findChild<QButtonGroup*>()->checkedButton()->text();
    };
    QCOMPARE(checked("Setmode1"), QString("Force output low"));
    QCOMPARE(checked("Setmode2"), QString("Force output high"));
  }

  void referenceValuesAreReadForEveryRun() {
    Bench bench;
    bench.fixture.WriteSettingsFile("[SysCalSettings]\nV0=31000\nV0ex=51000\nV1=140000\nV1ex=52000\n");
    bench.Open();
    bench.dialog->FormShow();
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.traffic.Commands().filter(QRegularExpression("^1(38|40|42|44) ")),
             QStringList({"138 4 31000 |sys cal LOW          |", "142 4 51000 |sys cal LOW          |",
                          "140 4 140000 |sys cal HIGH          |",
                          "144 4 52000 |sys cal HIGH          |"}));
    bench.fixture.WriteSettingsFile("[SysCalSettings]\nV0=32000\n");
    bench.traffic.Clear();
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.traffic.Commands().filter(QRegularExpression("^1(38|40) ")),
             QStringList({"138 4 32000 |sys cal LOW          |",
                          "140 4 132000 |sys cal HIGH          |"}));
    QCOMPARE(bench.Records().size(), size_t{2});
  }

  void serialNumberTypedBeforeCalibrateIsStored() {
    Bench bench;
    bench.Open();
    bench.dialog->FormShow();
    bench.Edit("SerialNumEdit")->clear();
    QTest::keyClicks(bench.Edit("SerialNumEdit"), "1234567");
    bench.dialog->CalibrateBtnClick();
    QVERIFY(bench.traffic.Commands().contains("146 4 1234567 |Saving Parameters   |"));
    QCOMPARE(bench.Card().factory.serialNumber, 1234567);
    QCOMPARE(bench.Edit("SerialNumEdit")->text(), QString("1234567"));
    QCOMPARE(Bench::Field(bench.Records().at(0), "SERIAL_NUM"), QString("1234567"));
    QCOMPARE(bench.values.serialNumber, 1234567);
  }

  void equalCurrentCountsGiveNoCurrentCalibration() {
    Bench bench;
    // The rig's relay switches nothing: both steps see the same load.
    bench.fixture.rack().WithCard([](sim::Card& card) { card.factory().current.rigOhmsRelayLow = 983.0; });
    bench.Open();
    bench.dialog->FormShow();
    const QString gainBefore = bench.Edit("IgainEdit")->text();
    const QString offsetBefore = bench.Edit("IoffsetEdit")->text();
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.Label("IGainError")->text(), QString("I Gain too low error!"));
    QCOMPARE(bench.Edit("IgainEdit")->text(), gainBefore);
    QCOMPARE(bench.Edit("IoffsetEdit")->text(), offsetBefore);
    const StoredRecord r = bench.Records().at(0);
    QCOMPARE(Bench::Field(r, "I_G_O"), QString("F"));
    QCOMPARE(Bench::Field(r, "ADC_G_O"), QString("T"));
    QCOMPARE(Bench::Field(r, "I_GAIN"), gainBefore.trimmed());
    QVERIFY(!bench.values.flags.currentGain);
  }

  void adcLimitEnds_data() {
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("gainText");
    QTest::addColumn<QString>("offsetText");
    QTest::addColumn<QString>("passed");
    QTest::newRow("gain at its upper end") << 9227468 << kMeasuredOffset << "" << "" << "T";
    QTest::newRow("gain above") << 9227469 << kMeasuredOffset << "Gain too high error!" << "" << "F";
    QTest::newRow("gain at its lower end") << 7549748 << kMeasuredOffset << "" << "" << "T";
    QTest::newRow("gain below") << 7549747 << kMeasuredOffset << "Gain too low error!" << "" << "F";
    QTest::newRow("offset at its upper end") << kMeasuredGain << 1016800 << "" << "" << "T";
    QTest::newRow("offset above") << kMeasuredGain << 1016801 << "" << "Offset too high error!" << "F";
    QTest::newRow("offset at zero") << kMeasuredGain << 0 << "" << "" << "T";
    QTest::newRow("offset below") << kMeasuredGain << -1 << "" << "Offset too low error!" << "F";
    QTest::newRow("both out") << 9227469 << -1 << "Gain too high error!" << "Offset too low error!"
                              << "F";
  }
  void adcLimitEnds() {
    QFETCH(int, gain);
    QFETCH(int, offset);
    QFETCH(QString, gainText);
    QFETCH(QString, offsetText);
    QFETCH(QString, passed);
    Bench bench;
    bench.SetMeasuredAdc(gain, offset);
    bench.Open();
    bench.dialog->FormShow();
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.Label("GainError")->text(), gainText);
    QCOMPARE(bench.Label("OffsetError")->text(), offsetText);
    const StoredRecord r = bench.Records().at(0);
    QCOMPARE(Bench::Field(r, "ADC_G_O"), passed);
    QCOMPARE(Bench::Field(r, "I_G_O"), QString("T"));
    QCOMPARE(bench.Edit("gainEdit")->text(), QString::number(gain));
    QCOMPARE(bench.Card().factory.adc.offset, offset);
  }

  void currentGainOutsideItsLimits_data() {
    QTest::addColumn<double>("rigLowOhms");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("text");
    // A relay-low load of 100 ohms where the bench expects 70: fewer counts for the current.
    QTest::newRow("too high") << 100.0 << "" << "I Gain too high error!";
    // The bench's file names 100 ohms where the rig has 70: less current for the counts.
    QTest::newRow("too low") << 70.0 << "[SysCalSettings]\nLoOhms=1000000\n"
                             << "I Gain too low error!";
  }
  void currentGainOutsideItsLimits() {
    QFETCH(double, rigLowOhms);
    QFETCH(QString, settings);
    QFETCH(QString, text);
    Bench bench;
    bench.fixture.rack().WithCard(
        [=](sim::Card& card) { card.factory().current.rigOhmsRelayLow = rigLowOhms; });
    bench.fixture.WriteSettingsFile(settings.toStdString());
    bench.Open();
    bench.dialog->FormShow();
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.Label("IGainError")->text(), text);
    QCOMPARE(bench.Label("IOffsetError")->text(), QString());
    QCOMPARE(Bench::Field(bench.Records().at(0), "I_G_O"), QString("F"));
  }

  void currentGainLimitEnds_data() {
    QTest::addColumn<float>("gain");
    QTest::addColumn<QString>("text");
    const float high = static_cast<float>(0.0051645);
    const float low = static_cast<float>(0.003756009);
    // The limits are doubles: the float nearest a limit can lie on either side of it.
    const float highestPassing = static_cast<double>(high) <= 0.0051645 ? high : std::nextafter(high, 0.0f);
    const float lowestPassing = static_cast<double>(low) >= 0.003756009 ? low : std::nextafter(low, 1.0f);
    QTest::newRow("highest float passing") << highestPassing << "";
    QTest::newRow("next float up") << std::nextafter(highestPassing, 1.0f) << "I Gain too high error!";
    QTest::newRow("lowest float passing") << lowestPassing << "";
    QTest::newRow("next float down") << std::nextafter(lowestPassing, 0.0f) << "I Gain too low error!";
    QTest::newRow("zero") << 0.0f << "I Gain too low error!";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "I Gain too low error!";
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << "I Gain too high error!";
  }
  void currentGainLimitEnds() {
    QFETCH(float, gain);
    QFETCH(QString, text);
    const char* error = factory::CurrentGainError(gain);
    QCOMPARE(QString(error ? error : ""), text);
  }

  void y4SensorCount_data() {
    QTest::addColumn<int>("sensors");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flag");
    QTest::newRow("none") << 0 << "Y4 not working!" << "F";
    QTest::newRow("one") << 1 << "Y4 OK" << "T";
    QTest::newRow("two") << 2 << "Y4 not working!" << "F";
  }
  void y4SensorCount() {
    QFETCH(int, sensors);
    QFETCH(QString, text);
    QFETCH(QString, flag);
    Bench bench;
    bench.SetY4Sensors(static_cast<size_t>(sensors));
    bench.Open();
    bench.dialog->FormShow();
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.Label("Y4Error")->text(), text);
    QCOMPARE(bench.Records().size(), size_t{1});
    QCOMPARE(Bench::Field(bench.Records().at(0), "Y4_TEST"), flag);
    QCOMPARE(bench.Prompt(), QString());
  }

  void serialNumberTheCardDoesNotKeep() {
    Bench bench;
    bench.fixture.rack().WithCard([](sim::Card& card) { card.faults().nonVolatileLosesSerial = true; });
    bench.Open();
    bench.dialog->FormShow();
    bench.Edit("SerialNumEdit")->setText("1234567");
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.Label("NonVolError")->text(), QString("Non-volatile memory error"));
    QVERIFY(!bench.Label("NonVolError")->isHidden());
    const StoredRecord r = bench.Records().at(0);
    QCOMPARE(Bench::Field(r, "NONVOL_TES"), QString("F"));
    QCOMPARE(Bench::Field(r, "SERIAL_NUM"), QString("1234567"));
    // The run's last read shows what the card kept.
    QCOMPARE(bench.Edit("SerialNumEdit")->text(), QString::number(kCardSerial));

    // A save whose number comes back sets the flag again; the label keeps its text.
    bench.dialog->SaveClick();
    QCOMPARE(Bench::Field(bench.Records().at(1), "NONVOL_TES"), QString("T"));
    QCOMPARE(bench.Label("NonVolError")->text(), QString("Non-volatile memory error"));
  }

  void cardSilentInTheCurrentLowStep() {
    Bench bench;
    bench.SetCardModes(0x0008, 0x0008);
    bench.traffic.Answer(109, [](sim::CardState& state, const sim::CardCommand&) {
      state.faults.silent = true;
      return sim::CardAnswer{};
    });
    bench.Open();
    bench.dialog->FormShow();
    bench.traffic.Clear();
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.Prompt(), QString(kCurrentLow));
    QCOMPARE(bench.Error(), QString(kFailure));
    QCOMPARE(bench.ShownResults(), QStringList());
    QVERIFY(bench.ButtonsEnabled());
    QCOMPARE(bench.Records().size(), size_t{0});
    QCOMPARE(bench.traffic.Commands().last(), QString("109 0 |current cal LOW      |"));
    const sim::CardState card = bench.Card();
    QCOMPARE(card.image.U16(sim::image::kSetpoint[0] + sim::image::kSetpointMode), uint16_t{0x0018});
    QCOMPARE(card.image.U16(sim::image::kSetpoint[1] + sim::image::kSetpointMode), uint16_t{0x0028});
  }

  void cardSilentInTheStartStep() {
    Bench bench;
    bench.Open();
    bench.dialog->FormShow();
    bench.traffic.Answer(129, [](sim::CardState& state, const sim::CardCommand&) {
      state.faults.silent = true;
      return sim::CardAnswer{};
    });
    bench.dialog->CalibrateBtnClick();
    QCOMPARE(bench.Prompt(), QString());  // the run's read emptied it
    QCOMPARE(bench.Error(), QString(kFailure));
    QCOMPARE(bench.traffic.Writes(), QStringList());
    QCOMPARE(bench.Records().size(), size_t{0});
  }

  void saveOnItsOwnLogsTheFlagsAsShown() {
    Bench bench;
    bench.values.flags = {false, false, false, false};
    bench.Open();
    bench.dialog->FormShow();
    bench.Edit("Operator")->setText("Jo");
    bench.traffic.Clear();
    bench.dialog->SaveClick();
    QCOMPARE(bench.Prompt(), QString(kSaved));
    QCOMPARE(bench.Error(), QString());
    QCOMPARE(bench.traffic.Commands(),
             QStringList({"152 0 |Saving Parameters   |", "4 0 |Saving Parameters   |",
                          "146 4 44100123 |Saving Parameters   |",
                          "130 8 8388608 508400 |Saving Parameters   |"}));
    const StoredRecord r = bench.Records().at(0);
    QCOMPARE(Bench::Field(r, "OPERATOR"), QString("Jo"));
    for (const char* flag : {"Y4_TEST", "NONVOL_TES", "ADC_G_O", "I_G_O"}) {
      QCOMPARE(Bench::Field(r, flag), QString("T"));
    }
    QCOMPARE(bench.ShownResults(), QStringList());
  }

  // What the operator sees in the edit is what the log keeps: nothing is cut unseen.
  void operatorTakesNoMoreThanTheLogKeeps() {
    Bench bench;
    bench.Open();
    bench.dialog->FormShow();
    QLineEdit* edit = bench.Edit("Operator");
    QCOMPARE(edit->maxLength(), 5);
    edit->clear();
    QTest::keyClicks(edit, "Jonathan");
    QCOMPARE(edit->text(), QString("Jonat"));
    bench.dialog->SaveClick();
    QCOMPARE(bench.Prompt(), QString(kSaved));
    QCOMPARE(Bench::Field(bench.Records().at(0), "OPERATOR"), edit->text());
  }

  void textsWithoutANumberKeepTheValuesSent() {
    Bench bench;
    bench.Open();
    bench.dialog->FormShow();
    bench.Edit("SerialNumEdit")->clear();
    bench.Edit("gainEdit")->setText("abc");
    bench.Edit("offsetEdit")->setText("  17 counts");
    bench.traffic.Clear();
    bench.dialog->SaveClick();
    QVERIFY(bench.traffic.Commands().contains("146 4 44100123 |Saving Parameters   |"));
    QVERIFY(bench.traffic.Commands().contains("130 8 8388608 17 |Saving Parameters   |"));
    QCOMPARE(bench.messages.messages,
             QStringList({"ADC_GAIN: \"abc\" is not a valid number"}));
  }

  void failedSaveAddsNoRecord() {
    Bench bench;
    bench.Open();
    bench.dialog->FormShow();
    bench.fixture.rack().WithCard([](sim::Card& card) { card.faults().silent = true; });
    bench.dialog->SaveClick();
    QCOMPARE(bench.Error(), QString(kFailure));
    QCOMPARE(bench.Prompt(), QString());
    QVERIFY(bench.ButtonsEnabled());
    QCOMPARE(bench.Records().size(), size_t{0});
  }

  // The mend: the half-filled record goes at once and the buttons come back.
  void numberTheLogCannotTakeIsReportedAndNothingIsPosted() {
    Bench bench;
    bench.Open();
    bench.dialog->FormShow();
    bench.Edit("SerialNumEdit")->setText("12a");
    bench.dialog->SaveClick();
    QCOMPARE(bench.messages.messages, QStringList({"SERIAL_NUM: \"12a\" is not a valid number"}));
    QCOMPARE(bench.Card().factory.serialNumber, 12);  // the card took what "%d" reads
    QCOMPARE(bench.Records().size(), size_t{0});
    QVERIFY(bench.ButtonsEnabled());
    QCOMPARE(bench.Prompt(), QString());
    QCOMPARE(bench.Error(), QString());
    QCOMPARE(bench.dialog->log().state(), factory::LogDataset::State::kBrowse);
    QCOMPARE(bench.dialog->log().RowCount(), 0);

    bench.Edit("SerialNumEdit")->setText("12");
    bench.dialog->SaveClick();
    QCOMPARE(bench.Records().size(), size_t{1});
    QCOMPARE(Bench::Field(bench.Records().at(0), "SERIAL_NUM"), QString("12"));
    QCOMPARE(bench.Prompt(), QString(kSaved));
  }

  void missingLogKeepsTheDialogClosed() {
    Bench bench;
    QTemporaryDir empty;
    qputenv(factory::kLogDirVariable, empty.path().toUtf8());
    QWidget owner;
    QVERIFY(!factory::CreateSysCalDialog(&owner, bench.context, bench.messages));
    QCOMPARE(bench.messages.messages,
             QStringList({"Cannot open the calibration log " + empty.path() +
                          "/4410.dbf: No such file or directory"}));
    QVERIFY(owner.findChildren<factory::TForm6*>().isEmpty());
  }

  // A table holding more records than its header counts: the next append would overwrite one
  // of them, so the dialog does not open on it.
  void tableHoldingRecordsPastItsCountKeepsTheDialogClosed() {
    Bench bench;
    {
      auto log = factory::OpenLog(factory::LogTablePath(), platform::SystemClock());
      QVERIFY2(log.ok(), log.status().text().c_str());
      QCOMPARE(factory::AppendLogRecord(*log.value(), factory::CalibrationEntry{}).text(),
               std::string());
    }
    QFile file(QString::fromStdString(factory::LogTablePath()));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const int headerLength = static_cast<uint8_t>(bytes[8]) | static_cast<uint8_t>(bytes[9]) << 8;
    const int recordLength =
        static_cast<uint8_t>(bytes[10]) | static_cast<uint8_t>(bytes[11]) << 8;
    bytes.chop(1);  // the end-of-file mark
    const QByteArray record = bytes.mid(headerLength, recordLength);
    bytes += record + record + QByteArray(1, '\x1A');
    file.resize(0);
    file.write(bytes);
    file.close();

    QWidget owner;
    QVERIFY(!factory::CreateSysCalDialog(&owner, bench.context, bench.messages));
    QCOMPARE(bench.messages.messages,
             QStringList({QString::fromStdString(factory::LogTablePath()) +
                          " is damaged: its header counts 1 records but the file holds 3"}));
  }

  // Another program keeps the table locked: the dialog's Save says so on the error line while
  // it waits a few seconds, then refuses with that message and logs nothing; the error line
  // then shows what it showed before.
  void tableKeptLockedMakesSaveWaitAndRefuse() {
    Bench bench;
    bench.Open();
    bench.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get()));
    PaintedTexts seen(*bench.Label("syserrormsg"), [&] { return bench.Error(); });
    test_support::LockHolder other(factory::LogTablePath(), LOCK_EX);
    QVERIFY(other.holding());
    const auto start = bench.fixture.clock.Now();
    bench.dialog->SaveClick();
    QVERIFY(bench.fixture.clock.Now() - start >= factory::LogFile::kLockPatience);
    QVERIFY2(seen.texts.contains(kInUse), qPrintable(seen.texts.join('|')));
    QCOMPARE(bench.messages.messages, QStringList({kInUse}));
    QCOMPARE(bench.Error(), QString());
    QVERIFY(bench.ButtonsEnabled());
    other.Release();
    QCOMPARE(bench.Records().size(), size_t{0});

    // Let go: the next Save logs its record without a wait.
    bench.dialog->SaveClick();
    QCOMPARE(bench.Records().size(), size_t{1});
    QCOMPARE(bench.messages.messages, QStringList({kInUse}));
  }

  // Locked while the dialog is being opened: the window that opens it says so in its status
  // bar, and the dialog stays closed with that message.
  void tableKeptLockedAtOpeningIsSaidByTheOwner() {
    Bench bench;
    QMainWindow owner;
    owner.statusBar()->show();
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    PaintedTexts seen(*owner.statusBar(), [&] { return owner.statusBar()->currentMessage(); });
    test_support::LockHolder other(factory::LogTablePath(), LOCK_EX);
    QVERIFY(other.holding());
    QVERIFY(!factory::CreateSysCalDialog(&owner, bench.context, bench.messages));
    QVERIFY2(seen.texts.contains(kInUse), qPrintable(seen.texts.join('|')));
    QCOMPARE(owner.statusBar()->currentMessage(), QString());
    QCOMPARE(bench.messages.messages, QStringList({kInUse}));
  }

  void dialogBelongsToItsOwnerAndClosesItsLog() {
    Bench bench;
    QWidget owner;
    {
      std::unique_ptr<factory::TForm6> dialog =
          factory::CreateSysCalDialog(&owner, bench.context, bench.messages);
      QCOMPARE(dialog->parentWidget(), &owner);
    }
    QVERIFY(owner.findChildren<factory::TForm6*>().isEmpty());
  }

  void gridAndNavigatorEditTheFile() {
    Bench bench;
    bench.Open();
    bench.dialog->show();
    bench.dialog->SaveClick();
    auto* grid = bench.dialog->findChild<QTableView*>("DBGrid1");
    QAbstractItemModel* model = grid->model();
    const auto press = [&](const char* name) {
      QTest::mouseClick(bench.dialog->findChild<QToolButton*>(name), Qt::LeftButton);
    };
    const auto enabled = [&](const char* name) {
      return bench.dialog->findChild<QToolButton*>(name)->isEnabled();
    };
    QVERIFY(!enabled("Post") && !enabled("Cancel") && enabled("Edit") && enabled("Insert"));

    press("Insert");
    QVERIFY(enabled("Post") && enabled("Cancel") && !enabled("Refresh"));
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(model->setData(model->index(1, 0), "555"));
    QVERIFY(model->setData(model->index(1, 2), "Maintenance"));
    QVERIFY(!model->setData(model->index(1, 3), "12a"));
    QCoreApplication::processEvents();
    QCOMPARE(bench.messages.messages, QStringList({"ADC_GAIN: \"12a\" is not a valid number"}));
    press("Post");
    std::vector<StoredRecord> records = bench.Records();
    QCOMPARE(records.size(), size_t{2});
    QCOMPARE(Bench::Field(records[1], "SERIAL_NUM"), QString("555"));
    QCOMPARE(Bench::Field(records[1], "OPERATOR"), QString("Maint"));
    QCOMPARE(Bench::Field(records[1], "ADC_GAIN"), QString());

    press("First");
    QCOMPARE(bench.dialog->log().CurrentRow(), 0);
    QCOMPARE(grid->currentIndex().row(), 0);
    press("Edit");
    QVERIFY(model->setData(model->index(0, 1), "2008-06-16"));
    QCoreApplication::processEvents();
    press("Post");
    QCOMPARE(Bench::Field(bench.Records()[0], "DATE"), QString("20080616"));

    bench.messages.answer = false;
    press("Delete");
    QCOMPARE(bench.messages.questions, QStringList({"Delete record?"}));
    QVERIFY(!bench.Records()[0].deleted);
    bench.messages.answer = true;
    press("Delete");
    QVERIFY(bench.Records()[0].deleted);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), QString("555"));

    // Another program appends; Refresh shows it.
    auto other = factory::OpenLog(factory::LogTablePath(), platform::SystemClock());
    QVERIFY2(other.ok(), other.status().text().c_str());
    factory::CalibrationEntry entry;
    entry.serialNumber = "777";
    QCOMPARE(factory::AppendLogRecord(*other.value(), entry).text(), std::string());
    press("Refresh");
    QCOMPARE(model->rowCount(), 2);
    press("Last");
    QCOMPARE(grid->currentIndex().row(), 1);
    QVERIFY(!enabled("Next") && !enabled("Last") && enabled("First"));
  }

  // Keys go where the focus is, as an operator's typing does: Tab closes a cell's editor and
  // opens the next one while the grid catches up with the dataset.
  void typingAcrossTheCellsOfANewRecord() {
    Bench bench;
    bench.Open();
    bench.dialog->show();
    QApplication::setActiveWindow(bench.dialog.get());
    const auto type = [](const QString& text) {
      for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };
    const auto key = [](Qt::Key k) {
      QTest::keyClick(QApplication::focusWidget(), k);
      QCoreApplication::processEvents();
    };
    QTest::mouseClick(bench.dialog->findChild<QToolButton*>("Insert"), Qt::LeftButton);
    type("555");
    key(Qt::Key_Tab);
    type("2024-02-29");
    key(Qt::Key_Tab);
    type("Maint");
    key(Qt::Key_Return);
    QTest::mouseClick(bench.dialog->findChild<QToolButton*>("Post"), Qt::LeftButton);
    QCOMPARE(bench.messages.messages, QStringList());
    const std::vector<StoredRecord> records = bench.Records();
    QCOMPARE(records.size(), size_t{1});
    QCOMPARE(Bench::Field(records[0], "SERIAL_NUM"), QString("555"));
    QCOMPARE(Bench::Field(records[0], "DATE"), QString("20240229"));
    QCOMPARE(Bench::Field(records[0], "OPERATOR"), QString("Maint"));
  }

  void gridRowChoiceMovesTheLog() {
    Bench bench;
    bench.Open();
    bench.dialog->FormShow();
    bench.dialog->SaveClick();
    bench.dialog->SaveClick();
    auto* grid = bench.dialog->findChild<QTableView*>("DBGrid1");
    QCOMPARE(bench.dialog->log().CurrentRow(), 1);
    grid->setCurrentIndex(grid->model()->index(0, 3));
    QCoreApplication::processEvents();
    QCOMPARE(bench.dialog->log().CurrentRow(), 0);
  }
};

QTEST_MAIN(SysCalDialogTest)
#include "sys_cal_dialog_test.moc"
