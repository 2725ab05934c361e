#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <chrono>
#include <optional>

#include "platform/timer_queue.h"
#include "settings/number_text.h"
#include "sim/card.h"
#include "sim/card_commands.h"
#include "sim/parameter_image.h"
#include "sim/wire.h"
#include "ui/test_sheet_page.h"
#include "ui/up_down_control.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::TestSheetPage;
using ui::testing::UiFixture;

namespace {

const QColor kGrey(128, 128, 128);
const QColor kGreen(0, 128, 0);
const QColor kRed(192, 0, 0);

// A weight record as the card answers command 107.
sim::CardAnswer WeightAnswer(float grossLb, float currentMa, uint16_t status, int32_t signal) {
  std::vector<uint8_t> data;
  sim::wire::AppendFloat(data, grossLb);
  sim::wire::AppendFloat(data, grossLb);
  sim::wire::AppendFloat(data, 0.0f);
  sim::wire::AppendFloat(data, currentMa);
  sim::wire::Append16(data, status);
  sim::wire::Append32(data, static_cast<uint32_t>(signal));
  sim::wire::Append16(data, 0);
  return {0, data};
}

// A measurement set as the card answers command 109.
struct Measurement {
  int16_t result = 0;
  float volts = 10.0f;
  int32_t internalRef = 0;
  std::array<int32_t, 4> sensors{};
  int32_t jboxRef = 0;

  sim::CardAnswer Answer() const {
    std::vector<uint8_t> data;
    sim::wire::AppendFloat(data, volts);
    sim::wire::Append32(data, static_cast<uint32_t>(internalRef));
    sim::wire::Append32(data, 0);
    for (int32_t count : sensors) sim::wire::Append32(data, static_cast<uint32_t>(count));
    sim::wire::Append32(data, static_cast<uint32_t>(jboxRef));
    return {result, data};
  }
};

// An Onboard Inspector page over a fresh virtual rack.
class Rig {
 public:
  template <typename Fn>
  auto Card(Fn&& fn) {
    return fixture.rack().WithCard(std::forward<Fn>(fn));
  }
  // The card answers `code` with `answer` from now on.
  void Answer(uint16_t code, sim::CardAnswer answer) {
    Card([&](sim::Card& c) {
      c.SetHandler(code, [answer](sim::CardState&, const sim::CardCommand&) { return answer; });
    });
  }
  void Silence() {
    Card([](sim::Card& c) { c.faults().silent = true; });
  }
  module::ParameterBlock& block() { return fixture.state->block; }

  QLineEdit* Box(const QString& name) { return page.findChild<QLineEdit*>(name); }
  QString Text(const QString& name) { return Box(name)->text(); }
  QString Message() { return page.findChild<QLabel*>("TestMessage")->text(); }
  bool TestEnabled() { return page.findChild<QPushButton*>("TestBtn")->isEnabled(); }
  // Whether row k (1 to 4) is shown: grey with light text, or blacked out.
  std::optional<bool> RowShown(int k) {
    std::optional<bool> shown;
    const QStringList boxes = {QString("RTZ%1").arg(k), QString("Sensor%1mV").arg(k),
                               QString("Sensor%1mVperV").arg(k), QString("Sensor%1W").arg(k)};
    for (const QString& name : boxes) {
      const QPalette palette = Box(name)->palette();
      const QColor base = palette.color(QPalette::Base);
      const bool grey = (base == kGrey || base == kGreen || base == kRed) &&
                        palette.color(QPalette::Text) != QColor(Qt::black);
      const bool black = palette.color(QPalette::Base) == QColor(Qt::black) &&
                         palette.color(QPalette::Text) == QColor(Qt::black);
      if (!grey && !black) return std::nullopt;
      if (shown && *shown != grey) return std::nullopt;
      shown = grey;
    }
    return shown;
  }
  // "1100": rows 1 and 2 shown, 3 and 4 blacked out.
  QString Rows() {
    QString rows;
    for (int k = 1; k <= 4; ++k) {
      const std::optional<bool> shown = RowShown(k);
      rows += shown ? (*shown ? '1' : '0') : '?';
    }
    return rows;
  }
  bool JBoxRefShown() { return Box("JBoxRef")->palette().color(QPalette::Base) == kGrey; }
  void SetSensorsTyped(const QString& text) {
    QLineEdit* edit = Box("NumSensors");
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  QColor Base(const QString& name) { return Box(name)->palette().color(QPalette::Base); }
  QString TestTime() { return page.findChild<QLabel*>("TestTime")->text(); }
  // Every box the Test button fills, by its text.
  QStringList Results() {
    QStringList results;
    for (const char* name : {"RTZCombo", "CombinedW", "CombinedmV", "CombinedmVperV",
                             "InternalRef", "JBoxRef"}) {
      results << Text(name);
    }
    for (int k = 1; k <= 4; ++k) {
      for (const char* box : {"RTZ%1", "Sensor%1mV", "Sensor%1mVperV", "Sensor%1W"}) {
        results << Text(QString(box).arg(k));
      }
    }
    return results;
  }
  float ShownNumber(const QString& name) {
    return settings::ParseLeadingFloat(Text(name).toStdString()).value_or(-1e9f);
  }

  UiFixture fixture;
  TestSheetPage page{*fixture.context};
};

}  // namespace

class TestSheetPageTest : public QObject {
  Q_OBJECT

 private slots:
  void impedanceOnEntry_data() {
    QTest::addColumn<float>("current");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("readR");
    QTest::addColumn<QString>("testR");
    QTest::addColumn<QString>("currentText");
    QTest::newRow("28.5 mA") << 28.5f << 0 << "350.9      ohms" << "Good" << "28.500     mA";
    QTest::newRow("no current") << 0.0f << 0x0200 << "INFINITE" << "Error" << "0.000      mA";
    QTest::newRow("negative current") << -0.5f << 0 << "INFINITE" << "Good" << "-0.500     mA";
  }
  void impedanceOnEntry() {
    QFETCH(float, current);
    QFETCH(int, status);
    QFETCH(QString, readR);
    QFETCH(QString, testR);
    QFETCH(QString, currentText);
    Rig rig;
    rig.Answer(107, WeightAnswer(0.0f, current, static_cast<uint16_t>(status), 0));
    rig.page.TestSheetEnter();
    QCOMPARE(rig.Message(), QString());
    QCOMPARE(rig.Text("ReadR"), readR);
    QCOMPARE(rig.Text("TestR"), testR);
    QCOMPARE(rig.Text("Current"), currentText);
    QCOMPARE(rig.Text("VSense"), QString("10.000     volts"));
    QCOMPARE(rig.Text("BaseR"), QString("350.0      ohms"));
    QVERIFY(rig.TestEnabled());
  }

  void impedanceOfTheVirtualScale() {
    Rig rig;
    rig.page.TestSheetEnter();
    // 9.992 V over a 350.9 ohm loop; the card's stored sense voltage is 10 V.
    QCOMPARE(rig.Text("Current"), QString("28.475     mA"));
    QCOMPARE(rig.Text("ReadR"), QString("351.2      ohms"));
    QCOMPARE(rig.Text("TestR"), QString("Good"));

    rig.Card([](sim::Card& c) { c.faults().excitationError = true; });
    rig.fixture.rack().RunScans(2);
    rig.page.TestSheetEnter();
    QCOMPARE(rig.Text("ReadR"), QString("INFINITE"));
    QCOMPARE(rig.Text("TestR"), QString("Error"));
  }

  void entryWithoutTheCard() {
    Rig rig;
    rig.page.TestSheetEnter();
    rig.Silence();
    rig.page.TestSheetEnter();
    QCOMPARE(rig.Message(), QString("Communication Failure!"));
    QCOMPARE(rig.Text("Current"), QString("28.475     mA"));
    QCOMPARE(rig.Rows(), QString("1111"));
    QVERIFY(rig.TestEnabled());

    // Without the parameter block nothing else is done.
    Rig unread;
    unread.Silence();
    unread.page.TestSheetEnter();
    QCOMPARE(unread.Message(), QString("Communication Failure!"));
    QCOMPARE(unread.Text("Current"), QString());
  }

  void sensorRowsOnEntry_data() {
    QTest::addColumn<int>("jbox");
    QTest::addColumn<int>("sensorCount");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<QString>("rows");
    QTest::newRow("four") << 5 << 4 << -1 << 4 << "1111";
    QTest::newRow("two") << 5 << 2 << -1 << 2 << "1100";
    QTest::newRow("seven") << 5 << 7 << -1 << 4 << "1111";
    QTest::newRow("none") << 5 << 0 << -1 << 1 << "1000";
    QTest::newRow("negative") << 5 << -2 << -1 << 1 << "1000";
    QTest::newRow("chosen before") << 5 << 4 << 3 << 3 << "1110";
    QTest::newRow("other junction box") << 3 << 4 << -1 << 0 << "0000";
    QTest::newRow("other junction box, chosen") << 0 << 4 << 2 << 0 << "0000";
  }
  void sensorRowsOnEntry() {
    QFETCH(int, jbox);
    QFETCH(int, sensorCount);
    QFETCH(int, chosen);
    QFETCH(int, sensors);
    QFETCH(QString, rows);
    Rig rig;
    rig.Card([&](sim::Card& c) {
      c.image().SetI16(sim::image::kJboxType, static_cast<int16_t>(jbox));
      c.image().SetI16(sim::image::kSensorCount, static_cast<int16_t>(sensorCount));
    });
    rig.fixture.context->inspectorSensors = chosen;
    rig.page.TestSheetEnter();
    QCOMPARE(rig.fixture.context->inspectorSensors, sensors);
    QCOMPARE(rig.Rows(), rows);
    QCOMPARE(rig.JBoxRefShown(), sensors >= 1);
    QCOMPARE(rig.Box("NumSensors")->isEnabled(), jbox == 5);
    if (jbox == 5) QCOMPARE(rig.Text("NumSensors"), QString::number(sensors));
    QCOMPARE(rig.Box("CombinedmV")->palette().color(QPalette::Base), kGrey);
  }

  void numberOfSensorsFromTheSpinControl() {
    Rig rig;
    rig.page.TestSheetEnter();
    QCOMPARE(rig.Rows(), QString("1111"));
    rig.SetSensorsTyped("2");
    QCOMPARE(rig.fixture.context->inspectorSensors, 2);
    QCOMPARE(rig.Rows(), QString("1100"));

    // A number outside 1 to 4 is not taken; the edit shows the number in force.
    rig.SetSensorsTyped("7");
    QCOMPARE(rig.fixture.context->inspectorSensors, 2);
    QCOMPARE(rig.Text("NumSensors"), QString("2"));

    auto arrows = rig.page.findChild<ui::UpDownControl*>("NumSensorsUpDown")
                      ->findChildren<QToolButton*>();
    QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
    up->click();
    QCOMPARE(rig.fixture.context->inspectorSensors, 3);
    QCOMPARE(rig.Rows(), QString("1110"));
    up->click();
    up->click();
    QCOMPARE(rig.Text("NumSensors"), QString("4"));
    QCOMPARE(rig.Rows(), QString("1111"));

    // The choice outlives a visit elsewhere.
    rig.SetSensorsTyped("1");
    rig.page.TestSheetEnter();
    QCOMPARE(rig.Rows(), QString("1000"));
  }

  void emptyScalePassesAndALoadedSensorFails() {
    Rig rig;
    rig.page.TestSheetEnter();
    rig.page.TestBtnClick();
    QCOMPARE(rig.Message(), QString());
    for (const char* rtz : {"RTZCombo", "RTZ1", "RTZ2", "RTZ3", "RTZ4"}) {
      QCOMPARE(rig.Text(rtz), QString("PASS"));
    }
    // The virtual sensors' signals with the scale empty, on 9.992 V.
    QCOMPARE(rig.Text("Sensor1mVperV"), QString("0.0480   mV/V"));
    QCOMPARE(rig.Text("Sensor2mVperV"), QString("0.0520   mV/V"));
    QCOMPARE(rig.Text("CombinedmVperV"), QString("0.0500   mV/V"));
    QCOMPARE(rig.Text("Sensor1mV"), QString("0.5          mV"));
    QVERIFY(std::abs(rig.ShownNumber("Sensor3W")) < 0.01f);
    QVERIFY(rig.Text("Sensor3W").endsWith(" lbs"));
    // The references stand at 1.0 and 0.5 mV/V against a zero at 0.05 mV/V, 0.5 lb per
    // 0.001 mV/V.
    QVERIFY(std::abs(rig.ShownNumber("InternalRef") - 475.0f) < 0.5f);
    QVERIFY(std::abs(rig.ShownNumber("JBoxRef") - 225.0f) < 0.5f);

    rig.Card([](sim::Card& c) {
      auto& sensors = c.scale().sensors();
      for (size_t i = 0; i < sensors.size(); ++i) sensors[i].share = i == 0 ? 1.0 : 0.0;
      c.scale().SetAppliedWeight(100.0);
    });
    rig.fixture.rack().RunScans(20);
    rig.page.TestBtnClick();
    QCOMPARE(rig.Text("RTZ1"), QString("FAIL"));
    QCOMPARE(rig.Base("RTZ1"), kRed);
    QCOMPARE(rig.Text("RTZ2"), QString("PASS"));
    QCOMPARE(rig.Base("RTZ2"), kGreen);
    QCOMPARE(rig.Base("RTZCombo"), kRed);
    QCOMPARE(rig.Text("RTZ4"), QString("PASS"));
    QCOMPARE(rig.Text("RTZCombo"), QString("FAIL"));
    QVERIFY(std::abs(rig.ShownNumber("Sensor1W") - 100.0f) < 0.5f);
    QCOMPARE(rig.Text("Sensor1mVperV"), QString("0.8480   mV/V"));
  }

  // One sensor's count against a reference of 1000 counts at 0.04 lb a count, shared by four
  // sensors, with 2 + 1 lb of tolerance.
  void sensorValues_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("rtz");
    QTest::addColumn<QString>("weight");
    QTest::newRow("at the bound") << 1300 << 0 << "PASS" << "3.000      lbs";
    QTest::newRow("below, at the bound") << 700 << 0 << "PASS" << "-3.000     lbs";
    QTest::newRow("past the bound") << 1301 << 0 << "FAIL" << "3.010      lbs";
    QTest::newRow("kilograms") << 2000 << 1 << "FAIL" << "4.536      kgs";
  }
  void sensorValues() {
    QFETCH(int, count);
    QFETCH(int, units);
    QFETCH(QString, rtz);
    QFETCH(QString, weight);
    Rig rig;
    rig.page.TestSheetEnter();
    rig.block().countWeight = 0.04f;
    rig.block().sensorZeroCount = {1000, 1000, 1000, 1000};
    rig.block().zeroTolerance = 2.0f;
    rig.block().motionTolerance = 1.0f;
    rig.block().weightUnits = static_cast<uint16_t>(units);
    Measurement set;
    set.sensors = {count, 1000, 1000, 1000};
    rig.Answer(109, set.Answer());
    rig.page.TestBtnClick();
    QCOMPARE(rig.Text("RTZ1"), rtz);
    QCOMPARE(rig.Text("Sensor1W"), weight);
    QCOMPARE(rig.Text("RTZ2"), QString("PASS"));
  }

  void signalInMillivolts_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("mvPerV");
    QTest::addColumn<QString>("mv");
    QTest::newRow("0") << 0 << "-0.1000  mV/V" << "-1.0         mV";
    QTest::newRow("2^24") << (1 << 24) << "3.2000   mV/V" << "32.0         mV";
  }
  void signalInMillivolts() {
    QFETCH(int, count);
    QFETCH(QString, mvPerV);
    QFETCH(QString, mv);
    Rig rig;
    rig.Answer(107, WeightAnswer(0.0f, 28.5f, 0, count));
    rig.page.TestSheetEnter();
    Measurement set;
    set.sensors = {count, count, count, count};
    rig.Answer(109, set.Answer());
    rig.page.TestBtnClick();
    for (const char* row : {"Sensor1", "Sensor4", "Combined"}) {
      QCOMPARE(rig.Text(QString(row) + "mVperV"), mvPerV);
      QCOMPARE(rig.Text(QString(row) + "mV"), mv);
    }
  }

  void otherJunctionBoxFillsTheCombinedValuesOnly() {
    Rig rig;
    rig.Card([](sim::Card& c) { c.image().SetI16(sim::image::kJboxType, 2); });
    rig.page.TestSheetEnter();
    rig.page.TestBtnClick();
    QCOMPARE(rig.Text("RTZCombo"), QString("PASS"));
    QVERIFY(!rig.Text("CombinedmVperV").isEmpty());
    QVERIFY(!rig.Text("InternalRef").isEmpty());
    // Written, though blacked out.
    QVERIFY(!rig.Text("JBoxRef").isEmpty());
    QVERIFY(!rig.JBoxRefShown());
    for (const char* box : {"RTZ1", "Sensor1mV", "Sensor1mVperV", "Sensor1W", "RTZ4"}) {
      QCOMPARE(rig.Text(box), QString());
    }
  }

  void measurementResultCodes_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("filled");
    QTest::newRow("converter failure") << 2 << "A/D convertor failure, unable to do test!"
                                       << false;
    QTest::newRow("-1 still fills") << -1 << "" << true;
    QTest::newRow("3 still fills") << 3 << "" << true;
  }
  void measurementResultCodes() {
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(bool, filled);
    Rig rig;
    rig.page.TestSheetEnter();
    Measurement set;
    set.result = static_cast<int16_t>(result);
    set.sensors = {1 << 24, 1 << 24, 1 << 24, 1 << 24};
    rig.Answer(109, set.Answer());
    rig.page.TestBtnClick();
    QCOMPARE(rig.Message(), message);
    QCOMPARE(rig.Text("Sensor2mVperV") == "3.2000   mV/V", filled);
    QCOMPARE(rig.Text("RTZCombo").isEmpty(), !filled);
    QVERIFY(rig.TestEnabled());
  }

  void testWithoutTheCard_data() {
    QTest::addColumn<int>("silentAt");
    QTest::newRow("weight record") << 107;
    QTest::newRow("measurement") << 109;
  }
  void testWithoutTheCard() {
    QFETCH(int, silentAt);
    Rig rig;
    rig.page.TestSheetEnter();
    rig.page.TestBtnClick();
    const QString before = rig.Text("Sensor1mVperV");
    rig.Card([&](sim::Card& c) {
      c.SetHandler(static_cast<uint16_t>(silentAt),
                   [](sim::CardState& state, const sim::CardCommand&) {
                     state.faults.silent = true;
                     return sim::CardAnswer{};
                   });
    });
    rig.page.TestBtnClick();
    QCOMPARE(rig.Message(), QString("Communication Failure!"));
    QCOMPARE(rig.Text("Sensor1mVperV"), before);
    QVERIFY(rig.TestEnabled());
  }

  // The measurement may take longer than the standard 30 seconds: here the card holds its
  // answer back for 45 seconds after taking the command.
  void measurementAnsweredAfterFortyFiveSeconds() {
    Rig rig;
    rig.page.TestSheetEnter();
    platform::TimerQueue& timers = rig.fixture.timers;
    platform::TimerQueue::TimerId answer = -1;
    answer = timers.Add(std::chrono::seconds(45), false, [&] {
      timers.SetEnabled(answer, false);
      rig.Card([](sim::Card& c) { c.faults().silent = false; });
    });
    const sim::CommandHandler measure = sim::BuiltInCommands().at(109);
    rig.Card([&](sim::Card& c) {
      c.SetHandler(109, [&, measure](sim::CardState& state, const sim::CardCommand& command) {
        state.faults.silent = true;
        timers.SetEnabled(answer, true);
        return measure(state, command);
      });
    });
    rig.page.TestBtnClick();
    QCOMPARE(rig.Message(), QString());
    QVERIFY(!timers.IsEnabled(answer));
    QCOMPARE(rig.Text("RTZ1"), QString("PASS"));
  }

  void testIsDated() {
    Rig rig;
    const QDateTime when(QDate(2025, 6, 14), QTime(9, 30, 5));
    rig.fixture.clock.SetWallTime(platform::Clock::WallTime(
        std::chrono::milliseconds(when.toMSecsSinceEpoch())));
    rig.page.TestSheetEnter();
    QCOMPARE(rig.TestTime(), QString());
    rig.page.TestBtnClick();
    QCOMPARE(rig.TestTime(), QString("Tested 2025-06-14 09:30:05"));
    QCOMPARE(rig.Base("RTZCombo"), kGreen);

    // A test that brings no results leaves the time of the last one.
    rig.Silence();
    rig.page.TestBtnClick();
    QCOMPARE(rig.Message(), QString("Communication Failure!"));
    QCOMPARE(rig.TestTime(), QString("Tested 2025-06-14 09:30:05"));
  }

  // Each sensor's share is divided by the number of sensors: results taken under another
  // number go, and with them their time and colours.
  void resultsClearedWhenTheSensorCountChanges() {
    Rig rig;
    rig.page.TestSheetEnter();
    rig.page.TestBtnClick();
    const QStringList results = rig.Results();
    QVERIFY(!results.contains(QString()));
    const QString baseR = rig.Text("BaseR");

    rig.SetSensorsTyped("4");
    QCOMPARE(rig.Results(), results);

    rig.SetSensorsTyped("2");
    QCOMPARE(rig.Results(), QStringList(results.size(), QString()));
    QCOMPARE(rig.TestTime(), QString());
    QCOMPARE(rig.Base("RTZCombo"), kGrey);
    QCOMPARE(rig.Base("RTZ1"), kGrey);
    QCOMPARE(rig.Rows(), QString("1100"));
    QCOMPARE(rig.Text("BaseR"), baseR);

    // The same on an entry that takes another number from the card.
    rig.page.TestBtnClick();
    QCOMPARE(rig.Text("RTZ1"), QString("PASS"));
    rig.fixture.context->inspectorSensors = -1;
    rig.page.TestSheetEnter();
    QCOMPARE(rig.fixture.context->inspectorSensors, 4);
    QCOMPARE(rig.Text("RTZ1"), QString());
  }
};

QTEST_MAIN(TestSheetPageTest)
#include "test_sheet_page_test.moc"
