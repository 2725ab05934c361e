// First: see its note on the order of includes.
#include "card_command_log.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <bit>

#include "module/block_transfers.h"
#include "module/number_format.h"
#include "module/parameter_block.h"
#include "settings/number_text.h"
#include "sim/parameter_image.h"
#include "ui/param_page.h"
#include "ui/rejected_entry.h"
#include "ui/setpoint_page.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::testing::CardBlock;
using ui::testing::CardBytes;
using ui::testing::CardCommandLog;
using ui::testing::UiFixture;

namespace {

constexpr float kKg = module::kKilogramFactor;

uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

const QStringList kModeItems = {"Trigger when weight is above setpoint Value",
                                "Trigger when weight is below setpoint Value",
                                "Force output high",
                                "Force output low",
                                "Trigger on Excitation error",
                                "Trigger on not Excitation error"};
const QStringList kUnitItems = {"Net", "Gross", "ROC"};

enum Entry { kValue, kPreact, kDeadband };
const char* const kEntryNames[] = {"Value", "Preact", "Deadband"};

size_t CardOffset(int setpoint, Entry entry) {
  const size_t within[] = {sim::image::kSetpointValue, sim::image::kSetpointPreact,
                           sim::image::kSetpointDeadband};
  return sim::image::kSetpoint[setpoint] + within[entry];
}

template <typename Block>
auto& Field(Block& block, int setpoint, Entry entry) {
  auto& record = block.setpoint[setpoint];
  return entry == kValue ? record.value : entry == kPreact ? record.preact : record.deadband;
}

// A Setpoint page over a fresh virtual rack, the card's commands logged with the page's
// message at each.
class Rig {
 public:
  Rig() : log(fixture, [this] { return Message(); }) {}

  template <typename Fn>
  void Card(Fn&& fn) {
    fixture.rack().WithCard(std::forward<Fn>(fn));
  }
  void CardMode(int setpoint, uint16_t word) {
    Card([&](sim::Card& card) {
      card.image().SetU16(sim::image::kSetpoint[setpoint] + sim::image::kSetpointMode, word);
    });
  }
  module::RunState& state() { return *fixture.state; }
  module::ParameterBlock& block() { return fixture.state->block; }
  uint16_t Word(int setpoint) { return block().setpoint[setpoint].mode; }

  QLineEdit* Edit(int setpoint, Entry entry) {
    return page.findChild<QLineEdit*>(
        QString("%1%2edit").arg(kEntryNames[entry]).arg(setpoint + 1));
  }
  QGroupBox* ModeGroup(int setpoint) {
    return page.findChild<QGroupBox*>(QString("Setmode%1").arg(setpoint + 1));
  }
  QGroupBox* UnitsGroup(int setpoint) {
    return page.findChild<QGroupBox*>(QString("ValueUnits%1").arg(setpoint + 1));
  }
  static QList<QRadioButton*> Items(QGroupBox* group) {
    return group->findChildren<QRadioButton*>();
  }
  // The checked item's index, -1 for none.
  static int Checked(QGroupBox* group) {
    const QList<QRadioButton*> items = Items(group);
    for (int i = 0; i < items.size(); ++i) {
      if (items[i]->isChecked()) return i;
    }
    return -1;
  }
  QString Message() { return page.findChild<QLabel*>("SetpointEditMsg")->text(); }

  void EnterQuietly() {
    page.SetpointSheetEnter();
    QCOMPARE(Message(), QString());
    log.Clear();
  }
  // Types `text` over the edit's text and presses Enter, which leaves the edit.
  static void Enter(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void LeaveUnits(int setpoint) {
    setpoint == 0 ? page.ValueUnits1Exit() : page.ValueUnits2Exit();
  }

  UiFixture fixture;
  ui::SetpointPage page{*fixture.context};
  CardCommandLog log;
};

// What the card keeps after a save, against what the page shows.
void CompareShownWithSavedCard(Rig& rig) {
  const module::ParameterBlock card = CardBlock(rig.fixture, true);
  const double factor = module::WeightUnitFactor(card.weightUnits);
  for (int setpoint = 0; setpoint < 2; ++setpoint) {
    const QString unit = QString(card.weightUnits ? " kgs" : " lbs") +
                         (card.setpoint[setpoint].mode & 0x01 ? "/s" : "");
    for (const Entry entry : {kValue, kPreact, kDeadband}) {
      const QString text = rig.Edit(setpoint, entry)->text();
      const std::optional<float> shown = settings::ParseLeadingFloat(text.toStdString());
      QVERIFY2(shown.has_value(), qPrintable(text));
      const double expected = Field(card, setpoint, entry) * factor;
      QVERIFY2(std::abs(*shown - expected) <= 0.0005 + 1e-6 * std::abs(expected), qPrintable(text));
      QVERIFY2(text.endsWith(unit), qPrintable(text));
    }
  }
}

enum Fault { kNoFault, kCardSilent, kDriverRefuses, kSilentAtChunk, kSilentAtSave };

}  // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Fault)

class SetpointPageTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsCarryTheirNamesAndTexts() {
    Rig rig;
    QCOMPARE(rig.Message(), QString("SetpointEditMsg"));
    for (int setpoint = 0; setpoint < 2; ++setpoint) {
      QCOMPARE(rig.ModeGroup(setpoint)->title(), QString("Setpoint Mode"));
      QCOMPARE(rig.UnitsGroup(setpoint)->title(), QString("Value Units"));
      QStringList modes, units;
      for (auto* item : Rig::Items(rig.ModeGroup(setpoint))) modes << item->text();
      for (auto* item : Rig::Items(rig.UnitsGroup(setpoint))) units << item->text();
      QCOMPARE(modes, kModeItems);
      QCOMPARE(units, kUnitItems);
      QCOMPARE(Rig::Checked(rig.ModeGroup(setpoint)), -1);
      QCOMPARE(Rig::Checked(rig.UnitsGroup(setpoint)), -1);
      QCOMPARE(rig.Edit(setpoint, kPreact)->toolTip(), QString("Preact should be non-negative"));
      QCOMPARE(rig.Edit(setpoint, kDeadband)->toolTip(),
               QString("Deadband should be non-negative"));
    }
    QStringList labels;
    for (auto* label : rig.page.findChildren<QLabel*>()) labels << label->text();
    for (const char* label : {"Setpoint 1", "Setpoint 2", "Value", "Preact", "Deadband"}) {
      QVERIFY2(labels.contains(label), label);
    }
    QCOMPARE(rig.page.findChild<QPushButton*>("SaveSetpoints")->text(), QString("&Save"));
    QCOMPARE(rig.page.findChild<QPushButton*>("CancelSetpoints")->text(), QString("&Cancel"));
  }

  void entryReadsTheBlockOnceAndShowsBothSetpoints() {
    Rig rig;
    rig.page.SetpointSheetEnter();

    QCOMPARE(rig.Message(), QString());
    QCOMPARE(rig.log.Count(105), 6);
    QCOMPARE(rig.log.taken().front().message, QString("Reading Parameters"));
    // The card's two set points: net above 500 lb, gross below 50 lb.
    QCOMPARE(rig.Edit(0, kValue)->text(), QString("   500.000 lbs"));
    QCOMPARE(rig.Edit(0, kPreact)->text(), QString("     0.000 lbs"));
    QCOMPARE(rig.Edit(0, kDeadband)->text(), QString("     5.000 lbs"));
    QCOMPARE(rig.Edit(1, kValue)->text(), QString("    50.000 lbs"));
    QCOMPARE(Rig::Checked(rig.ModeGroup(0)), 0);
    QCOMPARE(Rig::Checked(rig.ModeGroup(1)), 1);
    QCOMPARE(Rig::Checked(rig.UnitsGroup(0)), 0);
    QCOMPARE(Rig::Checked(rig.UnitsGroup(1)), 1);
    QCOMPARE(rig.Word(0), uint16_t{0x0004});
    QCOMPARE(rig.Word(1), uint16_t{0x000A});

    rig.log.Clear();
    rig.block().setpoint[1].value = 75.0f;
    rig.page.SetpointSheetEnter();
    QVERIFY(rig.log.taken().empty());
    QCOMPARE(rig.Edit(1, kValue)->text(), QString("    75.000 lbs"));
  }

  void entryReadFailureShowsItsMessage_data() {
    QTest::addColumn<Fault>("fault");
    QTest::newRow("card silent") << kCardSilent;
    QTest::newRow("driver refuses") << kDriverRefuses;
  }
  void entryReadFailureShowsItsMessage() {
    QFETCH(Fault, fault);
    Rig rig;
    if (fault == kCardSilent) rig.Card([](sim::Card& card) { card.faults().silent = true; });
    if (fault == kDriverRefuses) rig.fixture.simulator().SetFaults({.refuseSends = true});
    rig.page.SetpointSheetEnter();
    QCOMPARE(rig.Message(), QString("Communication Failure!"));
    QVERIFY(!rig.state().parametersRead);
    QCOMPARE(rig.Edit(0, kValue)->text(), QString());
    QCOMPARE(Rig::Checked(rig.ModeGroup(0)), -1);
    // Nothing here is the card's: dimmed, all but Cancel, which reads the block again.
    QVERIFY(!rig.Edit(0, kValue)->isEnabled());
    QVERIFY(!rig.Edit(1, kValue)->isEnabled());
    QVERIFY(!rig.page.findChild<QPushButton*>("SaveSetpoints")->isEnabled());
    QVERIFY(rig.page.findChild<QPushButton*>("CancelSetpoints")->isEnabled());
    QVERIFY(rig.page.findChild<QLabel*>("SetpointEditMsg")->isEnabled());

    rig.log.Speak();
    rig.fixture.simulator().SetFaults({});
    rig.page.SetpointSheetEnter();
    QCOMPARE(rig.Message(), QString());
    QCOMPARE(rig.Edit(0, kValue)->text(), QString("   500.000 lbs"));
    QVERIFY(rig.Edit(0, kValue)->isEnabled());
    QVERIFY(rig.page.findChild<QPushButton*>("SaveSetpoints")->isEnabled());
  }

  void modeWordPicksItsItem_data() {
    QTest::addColumn<int>("setpoint");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("wordShown");
    QTest::addColumn<bool>("unitsEnabled");
    QTest::newRow("0x0048, set point 1") << 0 << 0x0048 << 4 << 0x0040 << false;
    QTest::newRow("0x0048, set point 2") << 1 << 0x0048 << 1 << 0x0008 << true;
    QTest::newRow("0x0090, set point 1") << 0 << 0x0090 << 3 << 0x0010 << false;
    QTest::newRow("0x0090, set point 2") << 1 << 0x0090 << 3 << 0x0010 << false;
    QTest::newRow("0x00C8, set point 2") << 1 << 0x00C8 << 1 << 0x0008 << true;
    QTest::newRow("both forces, high wins") << 0 << 0x0030 << 2 << 0x0020 << false;
    QTest::newRow("high byte left as read") << 0 << 0xA5C4 << 4 << 0xA544 << false;
    QTest::newRow("no mode bit") << 1 << 0x5A02 << 0 << 0x5A02 << true;
    QTest::newRow("one mode bit") << 1 << 0x0081 << 5 << 0x0081 << false;
  }
  void modeWordPicksItsItem() {
    QFETCH(int, setpoint);
    QFETCH(int, word);
    QFETCH(int, item);
    QFETCH(int, wordShown);
    QFETCH(bool, unitsEnabled);
    Rig rig;
    rig.CardMode(setpoint, static_cast<uint16_t>(word));
    rig.EnterQuietly();

    QCOMPARE(Rig::Checked(rig.ModeGroup(setpoint)), item);
    QCOMPARE(int(rig.Word(setpoint)), wordShown);
    QCOMPARE(rig.UnitsGroup(setpoint)->isEnabled(), unitsEnabled);

    // A word rewritten by the display is a change that Cancel undoes.
    rig.page.CancelSetpointsClick();
    QCOMPARE(rig.Message(),
             QString(word == wordShown ? "No changes to cancel" : "Parameters read"));
    QCOMPARE(rig.log.Count(105), word == wordShown ? 0 : 6);
  }

  void modeChoiceWritesItsBit_data() {
    QTest::addColumn<int>("setpoint");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("unitsEnabled");
    // From 0x3304: net, above the value, a high byte of the card's.
    const struct {
      int item;
      int word;
      bool unitsEnabled;
    } choices[] = {{1, 0x330C, true},  {2, 0x3324, false}, {3, 0x3314, false},
                   {4, 0x3344, false}, {5, 0x3384, false}};
    for (int setpoint = 0; setpoint < 2; ++setpoint) {
      for (const auto& c : choices) {
        QTest::addRow("set point %d, %s", setpoint + 1, qPrintable(kModeItems[c.item]))
            << setpoint << c.item << c.word << c.unitsEnabled;
      }
    }
  }
  void modeChoiceWritesItsBit() {
    QFETCH(int, setpoint);
    QFETCH(int, item);
    QFETCH(int, word);
    QFETCH(bool, unitsEnabled);
    Rig rig;
    rig.CardMode(setpoint, 0x3304);
    rig.EnterQuietly();
    const QList<QRadioButton*> items = Rig::Items(rig.ModeGroup(setpoint));
    const uint16_t otherWord = rig.Word(1 - setpoint);

    items[item]->click();
    QCOMPARE(int(rig.Word(setpoint)), word);
    QCOMPARE(rig.UnitsGroup(setpoint)->isEnabled(), unitsEnabled);
    QCOMPARE(Rig::Checked(rig.UnitsGroup(setpoint)), 0);  // selection left alone
    QCOMPARE(rig.Word(1 - setpoint), otherWord);

    items[0]->click();
    QCOMPARE(int(rig.Word(setpoint)), 0x3304);
    QVERIFY(rig.UnitsGroup(setpoint)->isEnabled());
  }

  void unitsChoiceWritesItsBitAndUnitText_data() {
    QTest::addColumn<int>("setpoint");
    QTest::addColumn<bool>("kilograms");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("unit");
    // From 0x1108: below the value, no unit bit.
    QTest::newRow("set point 1, Net") << 0 << false << 0 << 0x110C << " lbs";
    QTest::newRow("set point 1, Gross") << 0 << false << 1 << 0x110A << " lbs";
    QTest::newRow("set point 1, ROC") << 0 << false << 2 << 0x1109 << " lbs/s";
    QTest::newRow("set point 2, ROC in kilograms") << 1 << true << 2 << 0x1109 << " kgs/s";
    QTest::newRow("set point 2, Gross in kilograms") << 1 << true << 1 << 0x110A << " kgs";
  }
  void unitsChoiceWritesItsBitAndUnitText() {
    QFETCH(int, setpoint);
    QFETCH(bool, kilograms);
    QFETCH(int, item);
    QFETCH(int, word);
    QFETCH(QString, unit);
    Rig rig;
    rig.CardMode(setpoint, 0x1108);
    rig.Card([&](sim::Card& card) {
      card.image().SetU16(sim::image::kWeightUnits, static_cast<uint16_t>(kilograms ? 1 : 0));
    });
    rig.EnterQuietly();
    // No unit bit: no unit chosen yet.
    QCOMPARE(Rig::Checked(rig.UnitsGroup(setpoint)), -1);
    const module::SetpointRecord held = rig.block().setpoint[setpoint];
    const QString otherValue = rig.Edit(1 - setpoint, kValue)->text();

    Rig::Items(rig.UnitsGroup(setpoint))[item]->click();
    QCOMPARE(int(rig.Word(setpoint)), 0x1108);  // taken only when the group is left
    rig.LeaveUnits(setpoint);

    QCOMPARE(int(rig.Word(setpoint)), word);
    for (const Entry entry : {kValue, kPreact, kDeadband}) {
      QVERIFY2(rig.Edit(setpoint, entry)->text().endsWith(unit),
               qPrintable(rig.Edit(setpoint, entry)->text()));
    }
    QCOMPARE(rig.block().setpoint[setpoint].value, held.value);
    QCOMPARE(rig.Edit(1 - setpoint, kValue)->text(), otherValue);
  }

  void numberEntry_data() {
    QTest::addColumn<int>("setpoint");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("kilograms");
    QTest::addColumn<float>("held");
    QTest::addColumn<QString>("typed");  // empty: the shown text left as it is
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("rejected");  // the held value put back, marked
    QTest::newRow("negative value taken")
        << 0 << kValue << false << 500.0f << "-5" << -5.0f << "    -5.000 lbs" << false;
    QTest::newRow("negative preact ignored")
        << 0 << kPreact << false << 2.0f << "-5" << 2.0f << "     2.000 lbs" << true;
    QTest::newRow("negative deadband ignored")
        << 1 << kDeadband << false << 5.0f << "-5" << 5.0f << "     5.000 lbs" << true;
    QTest::newRow("kilograms entry of 50")
        << 1 << kValue << true << 220.46226f << "50" << 50.0f / kKg << "    50.000 kgs" << false;
    QTest::newRow("kilograms, shown value left as it is")
        << 0 << kValue << true << 220.46226f << "" << 220.46226f << "   100.000 kgs" << false;
    QTest::newRow("kilograms, shown value rounded by more than 0.001 lb")
        << 0 << kDeadband << true << 152.75493f << "" << 69.288f / kKg << "    69.288 kgs"
        << false;
    QTest::newRow("closer than 0.001 keeps the held value")
        << 1 << kPreact << false << 100.0f << "100.0005" << 100.0f << "   100.000 lbs" << false;
    QTest::newRow("0.002 away replaces it")
        << 1 << kPreact << false << 100.0f << "100.002" << 100.002f << "   100.002 lbs" << false;
    QTest::newRow("no number keeps the held value")
        << 0 << kValue << false << 500.0f << "abc" << 500.0f << "   500.000 lbs" << true;
    QTest::newRow("shown unit after the number")
        << 0 << kPreact << false << 0.0f << " 12.5 lbs" << 12.5f << "    12.500 lbs" << false;
    QTest::newRow("decimal comma")
        << 1 << kValue << false << 500.0f << "12,5" << 12.5f << "    12.500 lbs" << false;
  }
  void numberEntry() {
    QFETCH(int, setpoint);
    QFETCH(Entry, entry);
    QFETCH(bool, kilograms);
    QFETCH(float, held);
    QFETCH(QString, typed);
    QFETCH(float, expected);
    QFETCH(QString, shown);
    QFETCH(bool, rejected);
    Rig rig;
    rig.Card([&](sim::Card& card) {
      card.image().SetU16(sim::image::kWeightUnits, static_cast<uint16_t>(kilograms ? 1 : 0));
      card.image().SetFloat(CardOffset(setpoint, entry), held);
    });
    rig.EnterQuietly();
    rig.page.findChild<QLabel*>("SetpointEditMsg")->setText("Parameters Saved    ");
    QLineEdit* edit = rig.Edit(setpoint, entry);

    Rig::Enter(edit, typed.isEmpty() ? edit->text() : typed);

    QCOMPARE(Bits(Field(rig.block(), setpoint, entry)), Bits(expected));
    QCOMPARE(edit->text(), shown);
    QCOMPARE(rig.Message(), QString());  // the redisplay empties it
    QCOMPARE(ui::IsMarkedRejected(*edit), rejected);
    QVERIFY(rig.log.taken().empty());
    rig.page.CancelSetpointsClick();
    QCOMPARE(rig.Message(),
             QString(Bits(expected) == Bits(held) ? "No changes to cancel" : "Parameters read"));
  }

  void leavingUnchangedEditsChangesNothing() {
    Rig rig;
    rig.EnterQuietly();
    for (int setpoint = 0; setpoint < 2; ++setpoint) {
      for (const Entry entry : {kValue, kPreact, kDeadband}) {
        QTest::keyClick(rig.Edit(setpoint, entry), Qt::Key_Return);
      }
      rig.LeaveUnits(setpoint);
      setpoint == 0 ? rig.page.Setmode1Exit() : rig.page.Setmode2Exit();
    }
    rig.page.CancelSetpointsClick();
    QCOMPARE(rig.Message(), QString("No changes to cancel"));
    QVERIFY(rig.log.taken().empty());

    rig.page.SaveSetpointsClick();
    QCOMPARE(rig.log.Writes(), QStringList{});
    QCOMPARE(rig.log.Count(4), 1);
    QCOMPARE(rig.log.taken().back().message, QString("Saving Parameters   "));
    QCOMPARE(rig.Message(), QString("Parameters Saved    "));
  }

  void cancelReadsTheCardBack_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<float>("valueAfter");
    QTest::newRow("read succeeds") << kNoFault << "Parameters read" << 500.0f;
    QTest::newRow("read fails") << kDriverRefuses << "Communication Failure!" << 321.0f;
  }
  void cancelReadsTheCardBack() {
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    QFETCH(float, valueAfter);
    Rig rig;
    rig.EnterQuietly();
    Rig::Enter(rig.Edit(0, kValue), "321");
    Rig::Items(rig.ModeGroup(1))[2]->click();
    if (fault == kDriverRefuses) rig.fixture.simulator().SetFaults({.refuseSends = true});

    rig.page.CancelSetpointsClick();

    QCOMPARE(rig.Message(), message);
    QCOMPARE(rig.block().setpoint[0].value, valueAfter);
    QCOMPARE(rig.Edit(0, kValue)->text(),
             QString::fromStdString(module::WeightText(valueAfter, false)));
    if (fault == kNoFault) {
      QCOMPARE(rig.log.Count(105), 6);
      QCOMPARE(rig.log.taken().front().message, QString("Reading Parameters"));
      QCOMPARE(rig.Word(1), uint16_t{0x000A});
      QCOMPARE(Rig::Checked(rig.ModeGroup(1)), 1);
      QVERIFY(!module::ParameterBlockDiffers(rig.state()));
    } else {
      QCOMPARE(rig.Word(1), uint16_t{0x0022});
    }
  }

  void saveWritesTheChangedChunksAndTheCardKeepsThem() {
    Rig rig;
    rig.EnterQuietly();
    Rig::Enter(rig.Edit(0, kPreact), "1.5");
    Rig::Items(rig.ModeGroup(1))[3]->click();
    Rig::Enter(rig.Edit(1, kDeadband), "7");

    rig.page.SaveSetpointsClick();

    QCOMPARE(rig.log.Writes(), (QStringList{"104 32,32", "104 64,32"}));
    // The save command, then the whole block read back.
    const auto& taken = rig.log.taken();
    QVERIFY(taken.size() >= 7);
    QCOMPARE(taken[taken.size() - 7].code, uint16_t{4});
    QCOMPARE(taken[taken.size() - 7].length, uint16_t{0});
    for (size_t i = taken.size() - 6; i < taken.size(); ++i) QCOMPARE(taken[i].code, uint16_t{105});
    QCOMPARE(rig.Message(), QString("Parameters Saved    "));
    const module::ParameterBlock saved = CardBlock(rig.fixture, true);
    QCOMPARE(saved.setpoint[0].preact, 1.5f);
    QCOMPARE(saved.setpoint[1].mode, uint16_t{0x0012});
    QCOMPARE(saved.setpoint[1].deadband, 7.0f);
    QVERIFY(saved == rig.block());
    CompareShownWithSavedCard(rig);
    QCOMPARE(Rig::Checked(rig.ModeGroup(1)), 3);
    QVERIFY(!rig.UnitsGroup(1)->isEnabled());
  }

  void saveNeverWritesTheFactoryBytes() {
    Rig rig;
    rig.EnterQuietly();
    const std::vector<uint8_t> cardBefore = CardBytes(rig.fixture);
    rig.block().currentGain = 9.5f;
    rig.block().paramB0 = 0xDEADBEEF;
    Rig::Enter(rig.Edit(1, kValue), "60");

    rig.page.SaveSetpointsClick();

    QCOMPARE(rig.log.Writes(), QStringList{"104 64,32"});
    const std::vector<uint8_t> cardAfter = CardBytes(rig.fixture);
    QVERIFY(std::equal(cardAfter.begin() + 168, cardAfter.end(), cardBefore.begin() + 168));
    QCOMPARE(rig.Message(), QString("Parameters Saved    "));
  }

  void saveFailureShowsItsMessage_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<int>("saveCommands");
    QTest::addColumn<bool>("chunksLeft");  // chunks still to be written by the next save
    QTest::newRow("second chunk write unanswered")
        << kSilentAtChunk << QStringList{"104 32,32", "104 64,32"} << 0 << true;
    QTest::newRow("save command unanswered")
        << kSilentAtSave << QStringList{"104 32,32", "104 64,32"} << 1 << false;
    QTest::newRow("driver refuses") << kDriverRefuses << QStringList{} << 0 << true;
  }
  void saveFailureShowsItsMessage() {
    QFETCH(Fault, fault);
    QFETCH(QStringList, writes);
    QFETCH(int, saveCommands);
    QFETCH(bool, chunksLeft);
    Rig rig;
    rig.EnterQuietly();
    Rig::Enter(rig.Edit(0, kValue), "400");
    Rig::Enter(rig.Edit(1, kValue), "40");
    if (fault == kSilentAtChunk) rig.log.SilenceAt(104, 64);
    if (fault == kSilentAtSave) rig.log.SilenceAt(4);
    if (fault == kDriverRefuses) rig.fixture.simulator().SetFaults({.refuseSends = true});

    rig.page.SaveSetpointsClick();

    QCOMPARE(rig.Message(), QString("Save Failed!        "));
    QCOMPARE(rig.log.Writes(), writes);
    QCOMPARE(rig.log.Count(4), saveCommands);
    QCOMPARE(CardBlock(rig.fixture, true).setpoint[0].value, 500.0f);
    QCOMPARE(module::ParameterBlockDiffers(rig.state()), chunksLeft);
  }

  void anUnsavedParametersEditReachesTheCardWithThisSave() {
    Rig rig;
    ui::ParamPage params(*rig.fixture.context);
    params.ParamSheetEnter();
    Rig::Enter(params.findChild<QLineEdit*>("tareweightedit"), "33");
    rig.EnterQuietly();

    rig.page.SaveSetpointsClick();

    QCOMPARE(rig.log.Writes(), QStringList{"104 0,32"});
    QCOMPARE(CardBlock(rig.fixture, true).tareWeight, 33.0f);
  }

  void escapePressesCancelOnlyWhileThePageIsShown() {
    Rig rig;
    QTabWidget tabs;
    auto* other = new QWidget;
    tabs.addTab(other, "Other");
    tabs.addTab(&rig.page, "Setpoint");
    tabs.show();
    tabs.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tabs));
    rig.EnterQuietly();
    Rig::Enter(rig.Edit(0, kValue), "321");

    tabs.setCurrentWidget(other);
    QTest::keyClick(&tabs, Qt::Key_Escape);
    QCOMPARE(rig.Message(), QString());
    QCOMPARE(rig.block().setpoint[0].value, 321.0f);

    tabs.setCurrentWidget(&rig.page);
    QTest::keyClick(&tabs, Qt::Key_Escape);
    QCOMPARE(rig.Message(), QString("Parameters read"));
    QCOMPARE(rig.block().setpoint[0].value, 500.0f);
    tabs.removeTab(1);
    rig.page.setParent(nullptr);
  }
};

QTEST_MAIN(SetpointPageTest)
#include "setpoint_page_test.moc"
