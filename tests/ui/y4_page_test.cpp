/*
 * Drives the Y4 page against a virtual card and checks its message, its count line and its serial
 * boxes. Rig holds the fixture and the page: a test alters the card through Card, enters the page
 * or clicks Refresh, and reads the widgets back by object name. The number of commands the card
 * took shows how far the page read, one for the count and one for each serial asked for. The list
 * ends at an empty answer, at a read without an answer, or when the eight boxes are full.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <string>
#include <vector>

#include "sim/card.h"
#include "sim/card_commands.h"
#include "sim/wire.h"
#include "ui/y4_page.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::Y4Page;
using ui::testing::UiFixture;

namespace {

// A Y4 page over a fresh virtual rack.
class Rig {
 public:
  template <typename Fn>
  auto Card(Fn&& fn) {
    return fixture.rack().WithCard(std::forward<Fn>(fn));
  }
  // Fits load sensors with these serial numbers; an empty one cannot be identified.
  void FitSensors(const QStringList& serials) {
    Card([&](sim::Card& c) {
      auto& sensors = c.scale().sensors();
      // The sensors already fitted are removed first, so the list given is the complete set.
      sensors.clear();
      for (const QString& serial : serials) {
        sim::LoadSensor sensor;
        sensor.serial = serial.toStdString();
        sensors.push_back(sensor);
      }
    });
  }
  uint64_t CommandsTaken() {
    return Card([](sim::Card& c) { return c.commandsTaken(); });
  }
  // Enters the page and gives the number of commands it sent.
  int Enter() {
    const uint64_t before = CommandsTaken();
    page.Y4SheetEnter();
    return static_cast<int>(CommandsTaken() - before);
  }

  QString Message() { return page.findChild<QLabel*>("Y4Message")->text(); }
  QString Count() { return page.findChild<QLabel*>("Y4CountMsg")->text(); }
  QStringList Serials() {
    QStringList serials;
    // The boxes are named from 1, Y4Serial1 upwards, while the card is asked for serials from
    // index 0.
    for (int k = 1; k <= Y4Page::kSerialBoxes; ++k) {
      serials << page.findChild<QLineEdit*>(QString("Y4Serial%1").arg(k))->text();
    }
    return serials;
  }

  // The fixture must stay ahead of the page: the page is built from the fixture's context, and
  // members are destroyed in reverse order, so the page goes first.
  UiFixture fixture;
  Y4Page page{*fixture.context};
};

// Fills the list up with empty strings to the number of boxes. Comparing the padded list also
// proves that the boxes after the last serial are empty.
QStringList Padded(QStringList serials) {
  while (serials.size() < Y4Page::kSerialBoxes) serials << QString();
  return serials;
}

}  // namespace

class Y4PageTest : public QObject {
  Q_OBJECT

 private slots:
  void beforeTheFirstEntry() {
    Rig rig;
    QCOMPARE(rig.Message(), QString("Reading Serial Numbers"));
    QCOMPARE(rig.Count(), QString("-"));
  }

  void listsTheVirtualSensors() {
    Rig rig;
    // One command for the count, four for the serials and a fifth serial read whose empty answer
    // ends the list.
    QCOMPARE(rig.Enter(), 6);
    QCOMPARE(rig.Message(), QString());
    QCOMPARE(rig.Count(), QString("4 sensors, 1 J-Box switches"));
    // The last serial number fills all 32 bytes of its answer, with no zero byte.
    QCOMPARE(rig.Serials(), Padded({"Y4-104413", "Y4-104414", "QMLC 250 #104415",
                                    "QMLC-2000-250LB-2023-06-00004417"}));
  }

  void serialsUntilTheFirstEmptyAnswer_data() {
    QTest::addColumn<QStringList>("fitted");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QString>("count");
    // With no sensor the page still asks once, which makes two commands, and the notice takes the
    // place of the first serial.
    QTest::newRow("none") << QStringList{} << QStringList{"No Y4 sensors found"} << 2
                          << "0 sensors, 1 J-Box switches";
    QTest::newRow("three") << QStringList{"A-1", "A-2", "A-3"}
                           << QStringList{"A-1", "A-2", "A-3"} << 5
                           << "3 sensors, 1 J-Box switches";
    // Eight serials fill the boxes, so no further read is needed to find the end: 1 + 8 = 9
    // commands.
    QTest::newRow("eight") << QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"}
                           << QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"} << 9
                           << "8 sensors, 1 J-Box switches";
    // The ninth sensor is counted but not asked for, so the number of commands stays at 9.
    QTest::newRow("nine: eight boxes")
        << QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}
        << QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"} << 9
        << "9 sensors, 1 J-Box switches";
    QTest::newRow("32 characters") << QStringList{QString(32, 'Z'), "B"}
                                   << QStringList{QString(32, 'Z'), "B"} << 4
                                   << "2 sensors, 1 J-Box switches";
  }
  void serialsUntilTheFirstEmptyAnswer() {
    QFETCH(QStringList, fitted);
    QFETCH(QStringList, shown);
    QFETCH(int, commands);
    QFETCH(QString, count);
    Rig rig;
    rig.FitSensors(fitted);
    QCOMPARE(rig.Enter(), commands);
    QCOMPARE(rig.Message(), QString());
    QCOMPARE(rig.Count(), count);
    QCOMPARE(rig.Serials(), Padded(shown));
  }

  // The count is shown as the card gives it and does not bound the reading.
  void countAsTheCardGivesIt_data() {
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("switches");
    QTest::addColumn<QString>("count");
    QTest::newRow("3 and 1") << 3 << 1 << "3 sensors, 1 J-Box switches";
    QTest::newRow("negative") << -2 << 0 << "-2 sensors, 0 J-Box switches";
    QTest::newRow("fewer than answer") << 1 << 2 << "1 sensors, 2 J-Box switches";
  }
  void countAsTheCardGivesIt() {
    QFETCH(int, sensors);
    QFETCH(int, switches);
    QFETCH(QString, count);
    Rig rig;
    rig.FitSensors({"A-1", "A-2"});
    rig.Card([&](sim::Card& c) {
      std::vector<uint8_t> data;
      // The two counts travel as 16-bit words. -2 is sent as 65534, and the page has to read it
      // back as a signed number to show -2.
      sim::wire::Append16(data, static_cast<uint16_t>(sensors));
      sim::wire::Append16(data, static_cast<uint16_t>(switches));
      // The handler keeps its own copy of the data, because it is called after this block has
      // ended.
      c.SetHandler(110, [data](sim::CardState&, const sim::CardCommand&) {
        return sim::CardAnswer{0, data};
      });
    });
    // One count command, two serials and one empty answer, in each of the rows, whatever count the
    // card claims.
    QCOMPARE(rig.Enter(), 4);
    QCOMPARE(rig.Count(), count);
    QCOMPARE(rig.Serials(), Padded({"A-1", "A-2"}));
  }

  void countWithoutTheCard() {
    Rig rig;
    // The first entry fills the page. The second then shows that a failure clears the old count
    // and serials and does not leave them standing as current.
    rig.Enter();
    rig.Card([](sim::Card& c) { c.faults().silent = true; });
    rig.Enter();
    QCOMPARE(rig.Message(), QString("Communication Failure!"));
    QCOMPARE(rig.Count(), QString());
    QCOMPARE(rig.Serials(), Padded({}));
  }

  // A serial read that gets no answer ends the list like an empty one.
  void serialReadFailureEndsTheList_data() {
    QTest::addColumn<int>("failingIndex");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("first") << 0 << QStringList{"No Y4 sensors found"};
    QTest::newRow("third") << 2 << QStringList{"Y4-104413", "Y4-104414"};
  }
  void serialReadFailureEndsTheList() {
    QFETCH(int, failingIndex);
    QFETCH(QStringList, shown);
    Rig rig;
    // The built-in handler is kept and wrapped, so serials before the failing index are answered
    // as usual.
    const sim::CommandHandler serial = sim::BuiltInCommands().at(112);
    rig.Card([&](sim::Card& c) {
      c.SetHandler(112, [serial, failingIndex](sim::CardState& state,
                                               const sim::CardCommand& command) {
        // The index counts from 0, so 2 fails the third sensor and leaves two serials shown.
        if (command.start == failingIndex) state.faults.silent = true;
        return serial(state, command);
      });
    });
    rig.Enter();
    // The count was read before the card fell silent, so it stays and no communication failure is
    // reported.
    QCOMPARE(rig.Message(), QString());
    QCOMPARE(rig.Count(), QString("4 sensors, 1 J-Box switches"));
    QCOMPARE(rig.Serials(), Padded(shown));
  }

  // A sensor fitted while the page is shown appears on Refresh, without leaving the page.
  void refreshReadsTheSensorsAgain() {
    Rig rig;
    rig.FitSensors({"A100"});
    rig.Enter();
    rig.FitSensors({"A100", "B200"});
    auto* refresh = rig.page.findChild<QPushButton*>("Y4Refresh");
    const uint64_t before = rig.CommandsTaken();
    refresh->click();
    // Refresh reads everything again: the count, two serials and the empty answer that ends the
    // list.
    QCOMPARE(rig.CommandsTaken() - before, uint64_t{4});
    QCOMPARE(rig.Serials(), Padded({"A100", "B200"}));
    QVERIFY(rig.Count().startsWith("2 sensors, "));
    // The button has to be usable again once the reading is over.
    QVERIFY(refresh->isEnabled());
  }
};

QTEST_MAIN(Y4PageTest)
#include "y4_page_test.moc"
