// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"
#include "sim/card_commands.h"
#include "sim/wire.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <string>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "link/progress.h"
#include "module/number_format.h"
#include "module/weight_record.h"
#include "ui/live_weight_page.h"
#include "module/parameter_block.h"
#include "module/weight_trend.h"
#include "module/recording_files.h"
#include "support/link_seam.h"
#include "ui/live_trend.h"
#include "ui/recording_control.h"
#include "ui/round_lamp.h"
#include "ui/trend_plot.h"
#include "paint_counter.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::LiveWeightPage;
using ui::testing::UiFixture;

namespace {

// Runs an action once, inside the next transaction, as a timer handler would run in one of
// its waits: with no delay before it is shown, the progress display is told of the
// transaction's start and of every frame move, on the UI thread and outside the virtual
// rack's lock.
class DuringTransaction : public link::ProgressDisplay {
 public:
  void Next(std::function<void()> action) { action_ = std::move(action); }
  void ShowProgress(int) override {
    if (!action_) return;
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    action();
  }
  void ShowBusy(int) override { ShowProgress(0); }
  void HideProgress() override {}
  // No other program reaches the built-in virtual rack: nothing waits for its lock.
  void ShowWaiting(const platform::Message&, int) override {}

 private:
  std::function<void()> action_;
};

constexpr uint16_t kPounds = module::status_bits::kPounds;
constexpr uint16_t kTareAndZeroAllowed =
    module::status_bits::kTareAllowed | module::status_bits::kZeroAllowed;
constexpr const char* kBoxes[] = {"gross", "net", "tareW", "rocEdit", "Relay1", "Relay2"};
constexpr const char* kLamps[] = {"Motion", "ExciteError", "ConversionError", "ADFailure"};

// A Live Weight page on the virtual rack. The card's weighing and parameter commands are
// counted; the weight record can be scripted.
class Rig {
 public:
  Rig() : page(*fixture.context) {
    fixture.timer2Handler = [this] { page.Timer2Timer(); };
    fixture.state->AttachProgressDisplay(&during);
    test_support::ShowProgressAtOnce(*fixture.state);
    const sim::CommandTable builtIn = sim::BuiltInCommands();
    for (const uint16_t code : {1, 2, 105, 107}) {
      fixture.rack().WithCard([&](sim::Card& card) {
        card.SetHandler(code, [shared = shared_, original = builtIn.at(code)](
                                  sim::CardState& state, const sim::CardCommand& command) {
          ++shared->taken[command.code];
          shared->order.push_back(command.code);
          if (auto forced = shared->forced.find(command.code); forced != shared->forced.end()) {
            return sim::CardAnswer{forced->second, {}};
          }
          if (command.code == 107 && shared->scripted) return Encode(*shared->scripted);
          return original(state, command);
        });
      });
    }
  }

  void Script(const module::WeightRecord& record) { shared_->scripted = record; }
  int Taken(uint16_t code) const { return shared_->taken[code]; }
  // The card answers `code` with `result` and does nothing else.
  void ForceResult(uint16_t code, int16_t result) { shared_->forced[code] = result; }
  // The codes taken since the last call, in order.
  std::vector<uint16_t> TakeOrder() { return std::exchange(shared_->order, {}); }
  void BreakLink() { fixture.simulator().SetFaults({.neverComplete = true}); }

  // A good poll of a card that allows both: the buttons take clicks.
  void PollAllowingTareAndZero() {
    Script({.statusWord = static_cast<uint16_t>(kPounds | kTareAndZeroAllowed)});
    page.Timer2Timer();
    QVERIFY(Button("Tare")->isEnabled());
  }

  // The boxes dimmed, the lamps unknown, Tare and Zero disabled.
  void ExpectStale() const {
    QVERIFY(!page.live());
    for (const char* name : kBoxes) QVERIFY2(!page.findChild<QLineEdit*>(name)->isEnabled(), name);
    for (const char* name : kLamps) QCOMPARE(Lamp(name), LiveWeightPage::kLampUnknown);
    QVERIFY(!Button("Tare")->isEnabled());
    QVERIFY(!Button("Zero")->isEnabled());
  }

  bool PollEnabled() const { return fixture.timers.IsEnabled(fixture.context->timer2); }
  QString Box(const char* name) const { return page.findChild<QLineEdit*>(name)->text(); }
  QString Label(const char* name) const { return page.findChild<QLabel*>(name)->text(); }
  QColor Lamp(const char* name) const { return page.findChild<ui::RoundLamp*>(name)->color(); }
  QPushButton* Button(const char* name) const { return page.findChild<QPushButton*>(name); }
  QRadioButton* RocItem(int item) const {
    return page.findChild<QGroupBox*>("ROCUnits")->findChildren<QRadioButton*>().at(item);
  }
  int CheckedRocItem() const {
    const auto items = page.findChild<QGroupBox*>("ROCUnits")->findChildren<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i) {
      if (items[i]->isChecked()) return i;
    }
    return -1;
  }

  UiFixture fixture;
  LiveWeightPage page;
  DuringTransaction during;

 private:
  struct Shared {
    std::map<uint16_t, int> taken;
    std::vector<uint16_t> order;
    std::map<uint16_t, int16_t> forced;
    std::optional<module::WeightRecord> scripted;
  };

  static sim::CardAnswer Encode(const module::WeightRecord& r) {
    std::vector<uint8_t> data;
    sim::wire::AppendFloat(data, r.netWeight);
    sim::wire::AppendFloat(data, r.grossWeight);
    sim::wire::AppendFloat(data, r.rateOfChange);
    sim::wire::AppendFloat(data, r.excitationCurrent);
    sim::wire::Append16(data, r.statusWord);
    sim::wire::Append32(data, static_cast<uint32_t>(r.signalCount));
    sim::wire::Append16(data, r.relayWord);
    return {0, data};
  }

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace

class LiveWeightPageTest : public QObject {
  Q_OBJECT

 private slots:
  void entryReadsTheParametersOnceThenStartsThePoll() {
    Rig rig;
    QString duringRead;
    rig.during.Next([&] { duringRead = rig.Label("LiveMessage") + "|" + rig.Label("WFuncMessage"); });
    rig.page.LiveWeightSheetEnter();
    QCOMPARE(duringRead, QString("Reading Parameters|No Values Read Yet"));
    QCOMPARE(rig.Taken(105), 6);
    QVERIFY(rig.fixture.state->parametersRead);
    QVERIFY(rig.PollEnabled());
    QVERIFY(rig.Button("Retry")->isHidden());
    QCOMPARE(rig.Label("LiveMessage"), QString("No Values Read Yet"));
    QCOMPARE(rig.Label("WFuncMessage"), QString(""));
    QCOMPARE(rig.CheckedRocItem(), 1);

    // Read once: the next entry goes straight to the poll, and keeps the operator's unit.
    rig.page.LiveWeightSheetExit();
    QVERIFY(!rig.PollEnabled());
    rig.RocItem(2)->setChecked(true);
    rig.page.LiveWeightSheetEnter();
    QCOMPARE(rig.Taken(105), 6);
    QVERIFY(rig.PollEnabled());
    QCOMPARE(rig.CheckedRocItem(), 2);
  }

  void failedParameterReadOnEntryStartsNoPoll() {
    Rig rig;
    rig.BreakLink();
    rig.page.LiveWeightSheetEnter();
    QCOMPARE(rig.Label("LiveMessage"), QString("Communication Failure!"));
    QVERIFY(!rig.PollEnabled());
    QVERIFY(!rig.fixture.state->parametersRead);
    QCOMPARE(rig.CheckedRocItem(), -1);
  }

  void weightFormats_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<float>("weight");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("rocItem");
    QTest::addColumn<QString>("weightText");
    QTest::addColumn<QString>("rateText");
    QTest::newRow("kilograms when the pounds bit is clear")
        << 0 << 100.0f << 0.5f << 0 << "    45.359 kgs" << "     0.227 kgs/s";
    QTest::newRow("pounds") << int(kPounds) << 100.0f << 0.5f << 0 << "   100.000 lbs"
                            << "     0.500 lbs/s";
    QTest::newRow("per minute") << int(kPounds) << -2.5f << 0.5f << 1 << "    -2.500 lbs"
                                << "    30.000 lbs/min";
    QTest::newRow("per hour") << int(kPounds) << 0.0f << 0.5f << 2 << "     0.000 lbs"
                              << "  1800.000 lbs/hour";
    QTest::newRow("kilograms per hour")
        << 0 << 0.0f << 1.0f << 2 << "     0.000 kgs" << "  1632.933 kgs/hour";
    QTest::newRow("wider than ten") << int(kPounds) << 12345678.0f << 0.0f << 1
                                    << "12345678.000 lbs" << "     0.000 lbs/min";
  }
  void weightFormats() {
    QFETCH(int, status);
    QFETCH(float, weight);
    QFETCH(float, rate);
    QFETCH(int, rocItem);
    QFETCH(QString, weightText);
    QFETCH(QString, rateText);
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.RocItem(rocItem)->setChecked(true);
    // The parameter block and the window's factor say the other unit: the poll goes by the
    // status word all the same.
    rig.fixture.state->block.weightUnits = (status & kPounds) ? 1 : 0;
    rig.fixture.state->weightUnitFactor =
        (status & kPounds) ? module::kKilogramFactor : module::kPoundFactor;
    rig.fixture.state->block.tareWeight = weight;
    rig.Script({.netWeight = weight, .grossWeight = weight, .rateOfChange = rate,
                .statusWord = static_cast<uint16_t>(status)});
    rig.page.Timer2Timer();
    QCOMPARE(rig.Box("gross"), weightText);
    QCOMPARE(rig.Box("net"), weightText);
    QCOMPARE(rig.Box("tareW"), weightText);
    QCOMPARE(rig.Box("rocEdit"), rateText);
    QCOMPARE(rig.Label("LiveMessage"), QString(""));
  }

  void lampsAndButtonsFollowTheStatusWord_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("red");  // initials of the red lamps: Motion, Excite, Conversion, A/D
    QTest::addColumn<bool>("tare");
    QTest::addColumn<bool>("zero");
    QTest::newRow("all clear") << 0x0000 << "" << false << false;
    QTest::newRow("motion and excitation") << 0x0240 << "ME" << false << false;
    QTest::newRow("converter") << 0x0003 << "CA" << false << false;
    QTest::newRow("tare allowed") << 0x0010 << "" << true << false;
    QTest::newRow("zero allowed") << 0x0020 << "" << false << true;
    QTest::newRow("everything") << 0xFFFF << "MECA" << true << true;
  }
  void lampsAndButtonsFollowTheStatusWord() {
    QFETCH(int, status);
    QFETCH(QString, red);
    QFETCH(bool, tare);
    QFETCH(bool, zero);
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    // Start from the opposite of what the row expects, so that each lamp and button must move.
    rig.Script({.statusWord = static_cast<uint16_t>(~status)});
    rig.page.Timer2Timer();
    rig.Script({.statusWord = static_cast<uint16_t>(status)});
    rig.page.Timer2Timer();
    const std::pair<const char*, QChar> lamps[] = {
        {"Motion", 'M'}, {"ExciteError", 'E'}, {"ConversionError", 'C'}, {"ADFailure", 'A'}};
    for (const auto& [name, initial] : lamps) {
      const QColor expected = red.contains(initial) ? QColor(255, 0, 0) : QColor(0, 128, 0);
      QCOMPARE(rig.Lamp(name), expected);
    }
    QCOMPARE(rig.Button("Tare")->isEnabled(), tare);
    QCOMPARE(rig.Button("Zero")->isEnabled(), zero);
  }

  // Until a poll has brought the card's values, nothing on the page may look like them.
  void nothingLooksLiveBeforeTheFirstGoodPoll() {
    Rig rig;
    QCOMPARE(rig.Label("LiveMessage"), QString("No Values Read Yet"));
    rig.ExpectStale();
    rig.page.LiveWeightSheetEnter();
    rig.ExpectStale();
    rig.Script({.netWeight = 5.0f, .statusWord = static_cast<uint16_t>(kPounds | kTareAndZeroAllowed)});
    rig.page.Timer2Timer();
    QVERIFY(rig.page.live());
    for (const char* name : kBoxes) QVERIFY2(rig.page.findChild<QLineEdit*>(name)->isEnabled(), name);
    for (const char* name : kLamps) QCOMPARE(rig.Lamp(name), QColor(0, 128, 0));
    QVERIFY(rig.Button("Tare")->isEnabled());
    QVERIFY(rig.Button("Zero")->isEnabled());

    // The values of an earlier visit are old news on the next one.
    rig.page.LiveWeightSheetExit();
    rig.page.LiveWeightSheetEnter();
    rig.ExpectStale();
    QCOMPARE(rig.Box("net"), QString("     5.000 lbs"));
  }

  // Five polls a second mostly bring the same values: those are not set, nor painted, again.
  void unchangedValuesAreNotPaintedAgain() {
    Rig rig;
    rig.page.resize(900, 700);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.page.LiveWeightSheetEnter();
    const module::WeightRecord record{.netWeight = 5.0f, .grossWeight = 7.0f,
                                      .statusWord = static_cast<uint16_t>(kPounds | 0x0040)};
    rig.Script(record);
    rig.page.Timer2Timer();
    QCoreApplication::processEvents();
    std::map<std::string, int> paints;
    std::vector<std::unique_ptr<ui::testing::PaintCounter>> counters;
    for (const char* name : {"gross", "net", "tareW", "rocEdit", "Relay1"}) {
      counters.push_back(std::make_unique<ui::testing::PaintCounter>(
          *rig.page.findChild<QLineEdit*>(name), paints[name]));
    }
    for (const char* name : kLamps) {
      counters.push_back(std::make_unique<ui::testing::PaintCounter>(
          *rig.page.findChild<ui::RoundLamp*>(name), paints[name]));
    }
    rig.page.Timer2Timer();
    QCoreApplication::processEvents();
    for (const auto& [name, count] : paints) QVERIFY2(count == 0, name.c_str());

    rig.Script({.netWeight = 6.0f, .grossWeight = 7.0f, .statusWord = kPounds});
    rig.page.Timer2Timer();
    QCoreApplication::processEvents();
    QVERIFY(paints["net"] > 0);
    QVERIFY(paints["Motion"] > 0);
    QCOMPARE(paints["gross"], 0);
    QCOMPARE(paints["ExciteError"], 0);
  }

  // A poll with new values paints the changed boxes and the message line alone: nothing
  // behind them, and no new layout of the page (which would repaint the tab frame around it).
  void aPollRepaintsNeitherThePageNorItsLayout() {
    Rig rig;
    rig.page.resize(900, 700);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.page.LiveWeightSheetEnter();
    rig.Script({.netWeight = 5.0f, .grossWeight = 7.0f, .statusWord = kPounds});
    rig.page.Timer2Timer();
    QCoreApplication::processEvents();
    int pagePaints = 0;
    int layouts = 0;
    int messagePaints = 0;
    ui::testing::PaintCounter pageCounter(rig.page, pagePaints);
    ui::testing::PaintCounter layoutCounter(rig.page, layouts, QEvent::LayoutRequest);
    ui::testing::PaintCounter messageCounter(*rig.page.findChild<QLabel*>("LiveMessage"),
                                             messagePaints);
    rig.Script({.netWeight = 6.0f, .grossWeight = 8.0f, .statusWord = kPounds});
    rig.page.Timer2Timer();
    QCoreApplication::processEvents();
    QCOMPARE(rig.Box("net"), QString("     6.000 lbs"));
    QCOMPARE(messagePaints, 2);
    QCOMPARE(pagePaints, 0);
    QCOMPARE(layouts, 0);
  }

  // The trend takes each good poll's values; it costs no message of its own.
  void eachGoodPollFeedsTheTrend() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    const int before = rig.Taken(107);
    rig.Script({.netWeight = 5.0f, .grossWeight = 9.0f, .statusWord = 0});
    for (int i = 0; i < 3; ++i) {
      rig.fixture.clock.Advance(std::chrono::milliseconds(200));
      rig.page.Timer2Timer();
    }
    QCOMPARE(rig.Taken(107) - before, 3);
    const auto& samples = rig.page.trend().buffer().samples();
    QCOMPARE(samples.size(), size_t(3));
    QCOMPARE(samples.back().net, 5.0f * module::kKilogramFactor);
    QVERIFY(samples.back().kilograms);
    QVERIFY(samples[0].time < samples[1].time);
    QCOMPARE(rig.page.trend().axisTitle(), QString("kgs"));

    rig.BreakLink();
    rig.page.Timer2Timer();
    QCOMPARE(rig.page.trend().buffer().samples().size(), size_t(3));
  }

  // While a recording runs, a failed poll is recorded and the poll goes on: the recording is
  // there to see the outage end. Leaving the page ends the recording.
  void recordingPollsThroughAnOutageAndShowsItsFolder() {
    Rig rig;
    QTemporaryDir dir;
    const QString folder = dir.path() + "/rec";
    rig.page.LiveWeightSheetEnter();
    QVERIFY(rig.page.recording().Start(folder));
    QCOMPARE(rig.Button("Record")->text(), QString("Stop Re&cording"));
    rig.Script({.grossWeight = 10, .statusWord = kPounds});
    rig.page.Timer2Timer();
    QVERIFY2(rig.Label("RecordMessage").startsWith("Recording to " + QDir::toNativeSeparators(folder) + ": "),
             qPrintable(rig.Label("RecordMessage")));
    const std::string size = module::SizeText(rig.page.recording().recorder().folderBytes());
    QVERIFY2(rig.Label("RecordMessage").contains(QString::fromStdString(size) + ", "),
             qPrintable(rig.Label("RecordMessage")));
    rig.BreakLink();
    rig.page.Timer2Timer();
    QCOMPARE(rig.Label("LiveMessage"), QString("Communication Failure!"));
    QVERIFY(rig.PollEnabled());
    QVERIFY(rig.Button("Retry")->isHidden());
    rig.fixture.simulator().SetFaults({});
    rig.page.Timer2Timer();
    QVERIFY(rig.page.live());
    rig.page.LiveWeightSheetExit();
    QVERIFY(!rig.page.recording().recording());
    QVERIFY2(rig.Label("RecordMessage").startsWith("Recorded 3 polls, 1 failed, to "),
             qPrintable(rig.Label("RecordMessage")));

    const platform::Result<module::RecordingSummary> read =
        module::SummarizeFolder(folder.toStdString());
    QCOMPARE(read.status().text(), std::string());
    QCOMPARE(read->polls, int64_t(3));
    QCOMPARE(read->outages, int64_t(1));
    QCOMPARE(read->grossMaximum, 10.0);

    // Without a recording the first failure stops the poll, as before.
    rig.page.LiveWeightSheetEnter();
    rig.BreakLink();
    rig.page.Timer2Timer();
    QVERIFY(!rig.PollEnabled());
    QVERIFY(!rig.Button("Retry")->isHidden());
  }

  void aRecordingThatCannotStartSaysWhy() {
    Rig rig;
    QTemporaryDir dir;
    QFile file(dir.path() + "/taken");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!rig.page.recording().Start(file.fileName()));
    QVERIFY2(rig.Label("RecordMessage").startsWith("Not recording: cannot make the folder "),
             qPrintable(rig.Label("RecordMessage")));
    QCOMPARE(rig.Button("Record")->text(), QString("Re&cord..."));
  }

  void relays_data() {
    QTest::addColumn<int>("relayWord");
    QTest::addColumn<QString>("relay1");
    QTest::addColumn<QString>("relay2");
    QTest::newRow("both low") << 0 << "Low" << "Low";
    QTest::newRow("relay 1") << 1 << "High" << "Low";
    QTest::newRow("relay 2") << 2 << "Low" << "High";
    QTest::newRow("other bits ignored") << 0xFFFC << "Low" << "Low";
  }
  void relays() {
    QFETCH(int, relayWord);
    QFETCH(QString, relay1);
    QFETCH(QString, relay2);
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.Script({.relayWord = static_cast<uint16_t>(relayWord)});
    rig.page.Timer2Timer();
    QCOMPARE(rig.Box("Relay1"), relay1);
    QCOMPARE(rig.Box("Relay2"), relay2);
  }

  void tareAndZeroOutcomes_data() {
    QTest::addColumn<bool>("isTare");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("tare 0") << true << 0 << "Tare OK";
    QTest::newRow("tare -1") << true << -1 << "Tare failed: Not enabled";
    QTest::newRow("tare 0x40") << true << 0x40 << "Failure: MOTION";
    QTest::newRow("tare -3 takes the bit rules") << true << -3 << "Failure: MOTION";
    QTest::newRow("tare 0x01") << true << 0x01 << "Tare failed, A/D problem";
    QTest::newRow("tare 0x02") << true << 0x02 << "Tare failed, A/D problem";
    QTest::newRow("tare bits above the low byte") << true << 0x0140 << "Failure: MOTION";
    QTest::newRow("tare 4") << true << 4 << "Unknown error";
    QTest::newRow("zero 0") << false << 0 << "Zero OK";
    QTest::newRow("zero -3") << false << -3 << "Zero failed: Out of Zero Tolerance";
    QTest::newRow("zero -1") << false << -1 << "Zero failed: Not enabled";
    QTest::newRow("zero 0x40") << false << 0x40 << "Failure: MOTION";
    QTest::newRow("zero 0x02") << false << 0x02 << "Zero failed. A/D problem";
    QTest::newRow("zero -2 takes the bit rules") << false << -2 << "Failure: MOTION";
    QTest::newRow("zero 4") << false << 4 << "Unknown error";
  }
  void tareAndZeroOutcomes() {
    QFETCH(bool, isTare);
    QFETCH(int, result);
    QFETCH(QString, message);
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.PollAllowingTareAndZero();
    const uint16_t code = isTare ? 2 : 1;
    rig.ForceResult(code, static_cast<int16_t>(result));
    const int parameterReads = rig.Taken(105);
    QString shownWhileRunning;
    rig.during.Next([&] { shownWhileRunning = rig.Label("WFuncMessage"); });

    rig.Button(isTare ? "Tare" : "Zero")->click();

    QCOMPARE(shownWhileRunning, QString(isTare ? "Doing Tare" : "Doing Zero"));
    QCOMPARE(rig.Taken(code), 1);
    QCOMPARE(rig.Label("WFuncMessage"), message);
    // Only a success re-reads the parameter block, for the new tare.
    QCOMPARE(rig.Taken(105) > parameterReads, result == 0);
    QCOMPARE(rig.Label("LiveMessage"), QString(result == 0 ? "Reading Parameters" : ""));
    QCOMPARE(rig.page.tareRequest(), LiveWeightPage::kIdle);
    QCOMPARE(rig.page.zeroRequest(), LiveWeightPage::kIdle);
    QVERIFY(rig.PollEnabled());
  }

  void failedTareOrZeroTransaction_data() {
    QTest::addColumn<bool>("isTare");
    QTest::newRow("tare") << true;
    QTest::newRow("zero") << false;
  }
  void failedTareOrZeroTransaction() {
    QFETCH(bool, isTare);
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.BreakLink();
    isTare ? rig.page.TareClick() : rig.page.ZeroClick();
    QCOMPARE(rig.Label("WFuncMessage"), QString("Communication Failure!"));
    QVERIFY(rig.PollEnabled());
    QCOMPARE(rig.page.tareRequest(), LiveWeightPage::kIdle);
    QCOMPARE(rig.page.zeroRequest(), LiveWeightPage::kIdle);
  }

  void successfulTareShowsTheCardsNewTareWeight() {
    Rig rig;
    rig.fixture.rack().WithCard([](sim::Card& card) { card.scale().SetAppliedWeight(50.0); });
    rig.fixture.rack().RunScans(50);
    rig.page.LiveWeightSheetEnter();
    rig.page.Timer2Timer();
    QCOMPARE(rig.Box("tareW"), QString("     0.000 lbs"));

    rig.page.TareClick();
    QCOMPARE(rig.Label("WFuncMessage"), QString("Tare OK"));
    const float cardTare = rig.fixture.rack().WithCard(
        [](sim::Card& card) { return card.image().Float(sim::image::kTareWeight); });
    QVERIFY(std::abs(cardTare - 50.0f) < 0.5f);
    QCOMPARE(rig.fixture.state->block.tareWeight, cardTare);
    QCOMPARE(rig.Label("LiveMessage"), QString("Reading Parameters"));

    rig.page.Timer2Timer();
    QCOMPARE(rig.Box("tareW"), QString::fromStdString(module::WeightText(cardTare, false)));
    QCOMPARE(rig.Label("LiveMessage"), QString(""));
  }

  void clickDuringPollIsCarriedOutByTheNextTick_data() {
    QTest::addColumn<bool>("isTare");
    QTest::newRow("tare") << true;
    QTest::newRow("zero") << false;
  }
  void clickDuringPollIsCarriedOutByTheNextTick() {
    QFETCH(bool, isTare);
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.PollAllowingTareAndZero();
    const uint16_t code = isTare ? 2 : 1;
    auto request = [&] { return isTare ? rig.page.tareRequest() : rig.page.zeroRequest(); };

    rig.during.Next([&] {
      QVERIFY(rig.page.pollInProgress());
      rig.Button(isTare ? "Tare" : "Zero")->click();
    });
    rig.page.Timer2Timer();
    QCOMPARE(rig.Taken(107), 2);
    QCOMPARE(rig.Taken(code), 0);
    QCOMPARE(request(), LiveWeightPage::kPending);

    // The next tick carries the request out before it reads the weight again.
    LiveWeightPage::RequestState whileRunning = LiveWeightPage::kIdle;
    rig.during.Next([&] { whileRunning = request(); });
    rig.TakeOrder();
    rig.page.Timer2Timer();
    QCOMPARE(whileRunning, LiveWeightPage::kRunning);
    const std::vector<uint16_t> order = rig.TakeOrder();
    QVERIFY(!order.empty());
    QCOMPARE(order.front(), code);
    QCOMPARE(order.back(), uint16_t{107});
    QCOMPARE(rig.Taken(code), 1);
    QCOMPARE(rig.Taken(107), 3);
    QCOMPARE(request(), LiveWeightPage::kIdle);
    QCOMPARE(rig.Label("WFuncMessage"), QString(isTare ? "Tare OK" : "Zero OK"));
    QVERIFY(!rig.page.pollInProgress());
  }

  void tickInsideAPollReturnsAtOnce() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.during.Next([&] { rig.page.Timer2Timer(); });
    rig.page.Timer2Timer();
    QCOMPARE(rig.Taken(107), 1);
    QVERIFY(!rig.page.pollInProgress());
  }

  void tickInsideATareFromTheButtonReadsNoWeight() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.during.Next([&] { rig.page.Timer2Timer(); });
    rig.page.TareClick();
    QCOMPARE(rig.Taken(2), 1);
    QCOMPARE(rig.Taken(107), 0);
    QCOMPARE(rig.Label("WFuncMessage"), QString("Tare OK"));
  }

  void failedPollStopsTheTimerAndOffersRetry() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.Script({.netWeight = 7.0f, .statusWord = static_cast<uint16_t>(kPounds | 0x0040)});
    rig.page.Timer2Timer();
    QString shownWhileReading;
    rig.BreakLink();
    rig.during.Next([&] { shownWhileReading = rig.Label("LiveMessage"); });

    rig.page.Timer2Timer();

    QCOMPARE(shownWhileReading, QString("Reading Weight          "));
    QCOMPARE(rig.Label("LiveMessage"), QString("Communication Failure!"));
    QVERIFY(!rig.PollEnabled());
    QVERIFY(!rig.Button("Retry")->isHidden());
    QCOMPARE(rig.Button("Retry")->text(), QString("&Retry?"));
    // The last values stay, dimmed; the lamps no longer know, and Tare and Zero wait.
    QCOMPARE(rig.Box("net"), QString("     7.000 lbs"));
    rig.ExpectStale();
    QVERIFY(!rig.page.pollInProgress());

    rig.fixture.simulator().SetFaults({});
    test_support::SetBusyFlag(*rig.fixture.state);
    rig.Button("Retry")->click();
    QCOMPARE(rig.Label("LiveMessage"), QString("No Values Read Yet"));
    QVERIFY(!rig.fixture.state->Busy());
    QVERIFY(rig.PollEnabled());
    QVERIFY(rig.Button("Retry")->isHidden());
    rig.ExpectStale();
    rig.page.Timer2Timer();
    QVERIFY(rig.page.live());
    QCOMPARE(rig.Lamp("Motion"), QColor(255, 0, 0));
    QVERIFY(rig.page.findChild<QLineEdit*>("net")->isEnabled());

    // Entering the page again also hides it.
    rig.BreakLink();
    rig.page.Timer2Timer();
    QVERIFY(!rig.Button("Retry")->isHidden());
    rig.fixture.simulator().SetFaults({});
    rig.page.LiveWeightSheetEnter();
    QVERIFY(rig.Button("Retry")->isHidden());
    QVERIFY(rig.PollEnabled());
  }

  // A weight record the card refuses carries no weights: the poll failed, the zeros of the
  // answer are never shown.
  void refusedWeightRecordIsAFailedPoll() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.Script({.netWeight = 7.0f, .statusWord = static_cast<uint16_t>(kPounds | 0x0040)});
    rig.page.Timer2Timer();
    rig.ForceResult(107, 1);

    rig.page.Timer2Timer();

    QCOMPARE(rig.Label("LiveMessage"), QString("Communication Failure!"));
    QCOMPARE(rig.Label("WFuncMessageCause"), QString("card: command 107 refused: result 1"));
    QVERIFY(!rig.PollEnabled());
    QVERIFY(!rig.Button("Retry")->isHidden());
    QCOMPARE(rig.Box("net"), QString("     7.000 lbs"));
    rig.ExpectStale();
  }

  void pendingRequestSurvivesLeavingThePage() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.during.Next([&] { rig.page.ZeroClick(); });
    rig.page.Timer2Timer();
    rig.page.LiveWeightSheetExit();
    QCOMPARE(rig.page.zeroRequest(), LiveWeightPage::kPending);
    rig.page.LiveWeightSheetEnter();
    rig.page.Timer2Timer();
    QCOMPARE(rig.Taken(1), 1);
    QCOMPARE(rig.page.zeroRequest(), LiveWeightPage::kIdle);
  }

  // Every way the page can be left without the card's values dims them, even when the
  // values stand from an earlier visit: a failed entry read as much as a failed poll.
  void failedEntryReadLeavesNothingLookingLive() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.PollAllowingTareAndZero();
    QVERIFY(rig.page.live());
    rig.page.LiveWeightSheetExit();
    rig.fixture.state->parametersRead = false;
    rig.BreakLink();
    rig.page.LiveWeightSheetEnter();
    QCOMPARE(rig.Label("LiveMessage"), QString("Communication Failure!"));
    rig.ExpectStale();
  }

  // Retry says it tries again and takes the old cause away; a failure brings the cause back,
  // a good poll the values.
  void retryShowsItIsTryingAndTheCauseOfAnotherFailure() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.BreakLink();
    rig.page.Timer2Timer();
    QLabel* cause = rig.page.findChild<QLabel*>("WFuncMessageCause");
    const QString first = cause->text();
    QVERIFY(!first.isEmpty());

    rig.Button("Retry")->click();
    QCOMPARE(cause->text(), QString("Trying again..."));
    rig.page.Timer2Timer();
    QCOMPARE(rig.Label("LiveMessage"), QString("Communication Failure!"));
    QCOMPARE(cause->text(), first);

    rig.fixture.simulator().SetFaults({});
    rig.Button("Retry")->click();
    rig.PollAllowingTareAndZero();
    QVERIFY(rig.page.live());
    QCOMPARE(cause->text(), QString());
  }

  // The widest rate a box shows fits it whole, minus sign and unit; a longer text would show
  // its start.
  void aLargeNegativeRateKeepsItsSign() {
    Rig rig;
    rig.page.resize(rig.page.minimumSizeHint());
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.page.LiveWeightSheetEnter();
    rig.RocItem(2)->setChecked(true);
    rig.Script({.rateOfChange = -3000.0f, .statusWord = kPounds});
    rig.page.Timer2Timer();
    QLineEdit* roc = rig.page.findChild<QLineEdit*>("rocEdit");
    QCOMPARE(roc->text(), QString("-10800000.000 lbs/hour"));
    QVERIFY(roc->fontMetrics().horizontalAdvance(roc->text()) < roc->contentsRect().width() - 8);
    QCOMPARE(roc->cursorPosition(), 0);
  }

  // The record stays while the page is away or the link fails; the time without polls is a
  // gap in the lines, not a line across it.
  void theTrendKeepsItsRecordAndLeavesOutagesEmpty() {
    Rig rig;
    const auto poll = [&rig](float net) {
      rig.Script({.netWeight = net, .grossWeight = net, .statusWord = kPounds});
      rig.fixture.clock.Advance(std::chrono::seconds(1));
      rig.page.Timer2Timer();
    };
    const auto breaks = [&rig] {
      int count = 0;
      for (const QPointF& point : rig.page.trend().netSeries().points()) {
        count += ui::TrendLine::IsBreak(point);
      }
      return count;
    };
    rig.page.LiveWeightSheetEnter();
    poll(1);
    poll(2);
    rig.page.LiveWeightSheetExit();
    rig.fixture.clock.Advance(std::chrono::seconds(20));
    rig.page.LiveWeightSheetEnter();
    poll(3);
    QCOMPARE(rig.page.trend().buffer().samples().size(), size_t(3));
    QCOMPARE(breaks(), 1);

    rig.BreakLink();
    rig.page.Timer2Timer();
    rig.fixture.simulator().SetFaults({});
    rig.Button("Retry")->click();
    poll(4);
    poll(5);
    QCOMPARE(rig.page.trend().buffer().samples().size(), size_t(5));
    QCOMPARE(breaks(), 2);
    QCOMPARE(rig.page.trend().netSeries().count(), 5 + 2);
  }

  // A line slower than the poll: each poll starts only once the one before has ended, within
  // a tick of it, and the ticks that passed meanwhile are not made up for once the line is
  // fast again. All on the test clock.
  void aSlowLineIsPolledOneAtATimeWithNoTicksMadeUpFor() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    const auto runFor = [&](std::chrono::milliseconds span) {
      const platform::Clock::TimePoint end = rig.fixture.clock.Now() + span;
      const int before = rig.Taken(107);
      while (rig.fixture.clock.Now() < end) {
        rig.fixture.clock.Advance(std::chrono::milliseconds(10));
        rig.fixture.timers.DispatchPendingTimers();
      }
      return rig.Taken(107) - before;
    };
    const auto answerAfter = [&](int scans) {
      rig.fixture.rack().WithCard([&](sim::Card& card) { card.SetAnswerDelay(scans); });
    };
    // 600 ms an answer, three ticks of the poll.
    answerAfter(120);
    const int slow = runFor(std::chrono::seconds(6));
    QVERIFY2(slow <= 10 && slow >= 7, std::to_string(slow).c_str());
    QCOMPARE(rig.Label("LiveMessage"), QString(""));
    answerAfter(sim::Card::kDefaultAnswerDelay);
    runFor(std::chrono::milliseconds(600));  // the slow poll running at the switch ends
    QCOMPARE(runFor(std::chrono::seconds(2)), 10);
    QVERIFY(!rig.page.pollInProgress());
  }

  void pollRunsOnTimer2() {
    Rig rig;
    rig.page.LiveWeightSheetEnter();
    rig.fixture.clock.Advance(std::chrono::milliseconds(200));
    rig.fixture.timers.DispatchPendingTimers();
    QCOMPARE(rig.Taken(107), 1);
    QCOMPARE(rig.Box("gross"), QString("     0.000 lbs"));
  }
};

QTEST_MAIN(LiveWeightPageTest)
#include "live_weight_page_test.moc"
