// First: see its note on the order of includes.
#include "card_command_log.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <bit>
#include <cstring>

#include "module/block_transfers.h"
#include "module/parameter_block.h"
#include "settings/number_text.h"
#include "sim/parameter_image.h"
#include "ui/param_page.h"
#include "ui/rejected_entry.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::testing::CardBlock;
using ui::testing::CardBytes;
using ui::testing::CardCommandLog;
using ui::testing::UiFixture;

namespace {

// Weights are held in pounds in the block and on the card, whichever unit is shown. Multiplying by
// this factor gives the kilograms on display, and dividing a typed kilogram number by it gives the
// pounds to hold.
constexpr float kKg = module::kKilogramFactor;

// QCOMPARE on floats allows a small difference. Comparing bit patterns catches a held weight that
// was changed slightly by being converted or rounded and stored again.
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

// The weight edits, their fields and their places in the card's image.
struct WeightField {
  const char* edit;
  // A pointer to member lets one test body serve all the weight edits: `block.*field` reads the
  // field that belongs to the edit under test.
  float module::ParameterBlock::*field;
  size_t cardOffset;
};
constexpr WeightField kWeightFields[] = {
    {"tareweightedit", &module::ParameterBlock::tareWeight, sim::image::kTareWeight},
    {"zeroTolEdit", &module::ParameterBlock::zeroTolerance, sim::image::kZeroTolerance},
    {"AutoZeroTolEdit", &module::ParameterBlock::autoZeroTolerance,
     sim::image::kAutoZeroTolerance},
    {"MotionTolEdit", &module::ParameterBlock::motionTolerance, sim::image::kMotionTolerance},
};

// The returned reference points into the constant table, so it stays valid after the call. An
// unknown name ends the whole program through qFatal, which is why nothing is returned after the
// loop.
const WeightField& WeightFieldOf(const QString& edit) {
  for (const WeightField& f : kWeightFields) {
    if (edit == f.edit) return f;
  }
  qFatal("no weight edit %s", qPrintable(edit));
}

// A Parameters page over a fresh virtual rack, the card's commands logged with the page's
// message at each.
class Rig {
 public:
  Rig() : log(fixture, [this] { return Message(); }) {}

  // Gives `fn` the simulated card itself, so a test can set image values, faults or handlers
  // without going through the page.
  template <typename Fn>
  void Card(Fn&& fn) {
    fixture.rack().WithCard(std::forward<Fn>(fn));
  }
  // This and block() return the live objects the page works on, not copies. A test that writes to
  // them changes what the page shows at its next entry or sends at its next save.
  module::RunState& state() { return *fixture.state; }
  module::ParameterBlock& block() { return fixture.state->block; }

  // The name is the Qt object name. A name without a matching edit gives null, which the callers
  // dereference unchecked, so renaming a control in the page means renaming it here too.
  QLineEdit* Edit(const QString& name) { return page.findChild<QLineEdit*>(name); }
  QComboBox* Steadix() { return page.findChild<QComboBox*>("steadixbox"); }
  QCheckBox* Check(const char* name) { return page.findChild<QCheckBox*>(name); }
  // The two radio buttons are told apart by their captions within the group box. The result is
  // null when no caption matches.
  QRadioButton* Unit(const char* caption) {
    for (auto* item : page.findChild<QGroupBox*>("WeightUnits")->findChildren<QRadioButton*>()) {
      if (item->text() == caption) return item;
    }
    return nullptr;
  }
  QString Message() { return page.findChild<QLabel*>("ParamMessage")->text(); }

  // Enters the page, then forgets the traffic of the entry.
  void EnterQuietly() {
    page.ParamSheetEnter();
    // A failing QCOMPARE returns from this helper only. The log then stays uncleared and the
    // calling test runs on, already marked as failed.
    QCOMPARE(Message(), QString());
    log.Clear();
  }
  // Types `text` over the edit's text and presses Enter, which leaves the edit.
  static void Enter(QLineEdit* edit, const QString& text) {
    // The text is replaced without key events, and the key is delivered straight to the edit, so
    // callers need neither a shown window nor the focus.
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Focus events reach a widget only while its window is active, so tests that leave a control by
  // moving the focus must call this first.
  void ShowAndActivate() {
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
  }

  // The order of these members matters. The page is built on the fixture's context, and the log's
  // callback reads the page's message, so the log comes last and is destroyed first.
  UiFixture fixture;
  ui::ParamPage page{*fixture.context};
  CardCommandLog log;
};

// The number an edit shows, and the unit after it.
void CompareShownWeight(QLineEdit* edit, double expected, bool kilograms) {
  const std::string text = edit->text().toStdString();
  const std::optional<float> shown = settings::ParseLeadingFloat(text);
  QVERIFY2(shown.has_value(), text.c_str());
  // A number shown with three decimals can be off by half of the last one, 0.0005. The relative
  // part allows for float precision: at 100 the limit is 0.0006.
  QVERIFY2(std::abs(*shown - expected) <= 0.0005 + 1e-6 * std::abs(expected), text.c_str());
  QVERIFY2(edit->text().endsWith(kilograms ? " kgs" : " lbs"), text.c_str());
}

// What the card keeps after a save, against what the page shows.
void CompareShownWithSavedCard(Rig& rig) {
  // Passing true asks for the block the card keeps after a save. Expectations are taken from there
  // and not from the page's block, so a page that only repeats its own values does not pass.
  const module::ParameterBlock card = CardBlock(rig.fixture, true);
  const bool kilograms = card.weightUnits != 0;
  const double factor = module::WeightUnitFactor(card.weightUnits);
  for (const WeightField& f : kWeightFields) {
    // The card's number is in pounds, so it is converted to the unit the card was saved with
    // before it is compared with the text.
    CompareShownWeight(rig.Edit(f.edit), card.*f.field * factor, kilograms);
  }
  QCOMPARE(rig.Unit("Kilograms")->isChecked(), kilograms);
  QCOMPARE(rig.Unit("Pounds")->isChecked(), !kilograms);
  QCOMPARE(rig.Steadix()->currentIndex(), int(card.filterSetting));
  QCOMPARE(rig.Edit("numAverageEdit")->text(), QString::number(card.numAverages));
  QCOMPARE(rig.Edit("ROCbaseEdit")->text(), QString::number(card.rocTimeBase));
  QCOMPARE(rig.Check("ZeroTrackEnabled")->isChecked(), card.zeroTrackEnabled != 0);
  QCOMPARE(rig.Check("TareEnabled")->isChecked(), card.tareEnabled != 0);
  QCOMPARE(rig.Check("ZeroEnabled")->isChecked(), card.zeroEnabled != 0);
}

// Where a test makes the communication fail. A silent card answers nothing and a refusing driver
// sends nothing, while the last three let the traffic run normally until one command goes
// unanswered: the version read, a chunk write or the save.
enum Fault {
  kNoFault,
  kCardSilent,
  kDriverRefuses,
  kSilentAtVersion,
  kSilentAtChunk,
  kSilentAtSave
};

}  // namespace

// QTest can carry the enum in a data column only when it is a known metatype. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Fault)

class ParamPageTest : public QObject {
  Q_OBJECT

 private slots:
  // The page is never entered here, so what is checked comes from its construction and not from a
  // card.
  void controlsCarryTheirNamesTextsAndRanges() {
    Rig rig;
    QStringList items;
    for (int i = 0; i < rig.Steadix()->count(); ++i) items << rig.Steadix()->itemText(i);
    // The order of the items is part of the contract, because the index is the number held as the
    // filter setting. A card holding 3 shows "0.50 Hertz".
    QCOMPARE(items, (QStringList{"7.50 Hertz", "3.50 Hertz", "1.00 Hertz", "0.50 Hertz",
                                 "0.25 Hertz"}));
    QCOMPARE(rig.page.findChild<QGroupBox*>("WeightUnits")->title(), QString("Weight Units"));
    QVERIFY(rig.Unit("Pounds") && rig.Unit("Kilograms"));
    QCOMPARE(rig.Edit("numAverageEdit")->toolTip(), QString("limit is 1-255"));
    QCOMPARE(rig.Edit("ROCbaseEdit")->toolTip(), QString("limit is 1-1800"));
    for (const char* tolerance : {"zeroTolEdit", "AutoZeroTolEdit", "MotionTolEdit"}) {
      QCOMPARE(rig.Edit(tolerance)->toolTip(), QString("should be non-negative"));
    }
    // The spin controls start at 1 and show it in their edits.
    QCOMPARE(rig.Edit("numAverageEdit")->text(), QString("1"));
    QCOMPARE(rig.Edit("ROCbaseEdit")->text(), QString("1"));
    QCOMPARE(rig.Check("ZeroTrackEnabled")->text(), QString("Zero Track Enabled"));
    QCOMPARE(rig.Check("TareEnabled")->text(), QString("Tare Enabled"));
    QCOMPARE(rig.Check("ZeroEnabled")->text(), QString("Zero Enabled"));
    QLineEdit* version = rig.Edit("Version");
    QVERIFY(version->isReadOnly());
    QCOMPARE(version->focusPolicy(), Qt::NoFocus);
    QCOMPARE(rig.page.findChild<QPushButton*>("ParamsSave")->text(), QString("&Save"));
    for (const char* label : {"Tare Weight", "Steadix", "NumAverages", "ROCTimeBase",
                              "ZeroTolerance", "AutoZeroTolerance", "MotionTolerance"}) {
      bool found = false;
      for (auto* l : rig.page.findChildren<QLabel*>()) found = found || l->text() == label;
      QVERIFY2(found, label);
    }
  }

  void entryReadsTheBlockThenTheVersionAndShowsThem() {
    Rig rig;
    rig.Card([](sim::Card& card) {
      // The high byte is shown before the point and the low byte after it, so 0x0305 becomes
      // "Version 3.5".
      card.factory().version = 0x0305;
      card.image().SetFloat(sim::image::kTareWeight, 12.5f);
      card.image().SetU16(sim::image::kFilterSetting, 3);
      card.image().SetU16(sim::image::kZeroTrackEnabled, 0);
    });
    rig.page.ParamSheetEnter();

    QCOMPARE(rig.Message(), QString());
    // Six chunk reads, code 105, bring in the block, and one command 149 follows for the version.
    // The message logged with each command shows that the page sets its text before it sends.
    QCOMPARE(rig.log.taken().size(), size_t{7});
    for (size_t i = 0; i < 6; ++i) {
      QCOMPARE(rig.log.taken()[i].code, uint16_t{105});
      QCOMPARE(rig.log.taken()[i].message, QString("Reading Parameters"));
    }
    QCOMPARE(rig.log.taken()[6].code, uint16_t{149});
    QCOMPARE(rig.log.taken()[6].message, QString("Reading            "));
    QVERIFY(rig.state().parametersRead);
    QVERIFY(rig.state().versionRead);
    QCOMPARE(rig.Edit("Version")->text(), QString("Version 3.5"));
    // The number is right-aligned in ten characters with three decimals, then a blank and the
    // unit. The leading blanks are therefore part of the expected text.
    QCOMPARE(rig.Edit("tareweightedit")->text(), QString("    12.500 lbs"));
    QCOMPARE(rig.Edit("zeroTolEdit")->text(), QString("    20.000 lbs"));
    QCOMPARE(rig.Edit("AutoZeroTolEdit")->text(), QString("     0.500 lbs"));
    QCOMPARE(rig.Edit("MotionTolEdit")->text(), QString("     1.000 lbs"));
    QCOMPARE(rig.Steadix()->currentText(), QString("0.50 Hertz"));
    QCOMPARE(rig.Edit("numAverageEdit")->text(), QString("4"));
    QCOMPARE(rig.Edit("ROCbaseEdit")->text(), QString("10"));
    QVERIFY(rig.Unit("Pounds")->isChecked());
    QVERIFY(!rig.Check("ZeroTrackEnabled")->isChecked());
    QVERIFY(rig.Check("TareEnabled")->isChecked());
    QVERIFY(rig.Check("ZeroEnabled")->isChecked());

    // Later entries show the held block, unsaved edits included, without asking the card.
    rig.log.Clear();
    // Only the held block is changed, not the card. If the next entry read the card again, the
    // edit would show 1.000 instead of 3.250.
    rig.block().motionTolerance = 3.25f;
    rig.page.ParamSheetEnter();
    QVERIFY(rig.log.taken().empty());
    QCOMPARE(rig.Edit("MotionTolEdit")->text(), QString("     3.250 lbs"));
  }

  void entryFailureShowsItsMessageAndRetriesWhatFailed_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("parametersReadAfter");
    QTest::addColumn<int>("chunkReadsOnRetry");
    // The card, awake again, first takes the chunk read it was left with; the retry does not
    // take that answer for its own and reads all six chunks.
    QTest::newRow("card silent") << kCardSilent << false << 7;
    // A refused send never reaches the card, so no late answer is waiting and the retry takes
    // exactly the six chunk reads.
    QTest::newRow("driver refuses") << kDriverRefuses << false << 6;
    // The block had arrived before the version read failed, so the retry asks for the version
    // alone and reads no chunk.
    QTest::newRow("version read fails") << kSilentAtVersion << true << 0;
  }
  void entryFailureShowsItsMessageAndRetriesWhatFailed() {
    QFETCH(Fault, fault);
    QFETCH(bool, parametersReadAfter);
    QFETCH(int, chunkReadsOnRetry);
    Rig rig;
    rig.EnterQuietly();
    // As after a change of connection settings: both reads are due again.
    rig.state().parametersRead = false;
    rig.state().versionRead = false;
    // The first entry showed a tare of 0. With 40 on the card now, the test can tell a page that
    // kept its old text from one that took the new value.
    rig.Card([](sim::Card& card) { card.image().SetFloat(sim::image::kTareWeight, 40.0f); });
    if (fault == kCardSilent) rig.Card([](sim::Card& card) { card.faults().silent = true; });
    if (fault == kDriverRefuses) rig.fixture.simulator().SetFaults({.refuseSends = true});
    if (fault == kSilentAtVersion) rig.log.SilenceAt(149);

    rig.page.ParamSheetEnter();
    QCOMPARE(rig.Message(), QString("Communication Failure!"));
    // The cause on the line under it, in the words of the layer that saw the failure.
    const QString cause = rig.page.findChild<QLabel*>("ParamMessageCause")->text();
    QCOMPARE(cause, fault == kDriverRefuses
                        ? QString("driver: driver refused the message")
                        : QString("card: card did not answer command %1 within 30 s")
                              .arg(fault == kSilentAtVersion ? 149 : 105));
    // The two reads are tracked separately. When only the version fails, the block counts as read,
    // yet the edit still shows the old 0.000, so the controls are refilled only after both reads
    // succeed.
    QCOMPARE(rig.state().parametersRead, parametersReadAfter);
    QVERIFY(!rig.state().versionRead);
    // The controls keep what they showed, dimmed: it is not known to be the card's.
    QCOMPARE(rig.Edit("tareweightedit")->text(), QString("     0.000 lbs"));
    for (QWidget* control : std::initializer_list<QWidget*>{
             rig.Edit("tareweightedit"), rig.Edit("MotionTolEdit"), rig.Steadix(),
             rig.Check("ZeroEnabled"), rig.Unit("Kilograms"),
             rig.page.findChild<QPushButton*>("ParamsSave")}) {
      QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }
    // The message must stay enabled while the controls around it are dimmed, as it tells the
    // operator why.
    QVERIFY(rig.page.findChild<QLabel*>("ParamMessage")->isEnabled());

    // The card's silence and the driver's refusal are both lifted in every row, whichever was set.
    // The log is cleared afterwards so that the count below covers the retry alone.
    rig.log.Speak();
    rig.fixture.simulator().SetFaults({});
    rig.log.Clear();
    rig.page.ParamSheetEnter();
    QCOMPARE(rig.Message(), QString());
    QVERIFY(rig.Edit("tareweightedit")->isEnabled());
    QVERIFY(rig.Unit("Kilograms")->isEnabled());
    QVERIFY(rig.page.findChild<QPushButton*>("ParamsSave")->isEnabled());
    QCOMPARE(rig.log.Count(105), chunkReadsOnRetry);
    QVERIFY(rig.state().versionRead);
    QCOMPARE(rig.Edit("Version")->text(), QString("Version 2.4"));
    QCOMPARE(rig.Edit("tareweightedit")->text(), QString("    40.000 lbs"));
  }

  void weightEntry_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("kilograms");
    QTest::addColumn<float>("held");
    QTest::addColumn<QString>("typed");  // empty: the shown text left as it is
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    // The shown 12.346 is 0.0004 away from the held 12.3456. Storing the shown text would lose the
    // held digits, although the operator changed nothing.
    QTest::newRow("unchanged tare, pounds")
        << "tareweightedit" << false << 12.3456f << "" << 12.3456f << "    12.346 lbs" << "";
    QTest::newRow("unchanged tare, kilograms")
        << "tareweightedit" << true << 22.0462f << "" << 22.0462f << "    10.000 kgs" << "";
    // One pound shows as 0.454 kgs, which would come back as about 1.0009 pounds. The held value
    // has to survive this bit for bit.
    QTest::newRow("unchanged motion tolerance, kilograms")
        << "MotionTolEdit" << true << 1.0f << "" << 1.0f << "     0.454 kgs" << "";
    // Ten kilograms are held as about 22.046 pounds, while the edit goes on showing 10.000 kgs.
    QTest::newRow("kilograms entry of 10")
        << "tareweightedit" << true << 0.0f << "10" << 10.0f / kKg << "    10.000 kgs" << "";
    // A negative tolerance is not clamped to zero: the held 20 stays, its text is shown again and
    // the message reports the refusal.
    QTest::newRow("negative tolerance")
        << "zeroTolEdit" << false << 20.0f << "-1" << 20.0f << "    20.000 lbs"
        << "Out of Range!";
    QTest::newRow("negative tolerance, kilograms")
        << "AutoZeroTolEdit" << true << 2.0f << "-0.5" << 2.0f << "     0.907 kgs"
        << "Out of Range!";
    // The typed number is 0.0005 away from the held one and counts as the same. The next row,
    // 0.002 away, counts as a change.
    QTest::newRow("closer than 0.001 keeps the held value")
        << "AutoZeroTolEdit" << false << 100.0f << "100.0005" << 100.0f << "   100.000 lbs"
        << "";
    QTest::newRow("0.002 away replaces it")
        << "AutoZeroTolEdit" << false << 100.0f << "100.002" << 100.002f << "   100.002 lbs"
        << "";
    QTest::newRow("shown unit after the number")
        << "MotionTolEdit" << false << 1.0f << "  2.5 lbs" << 2.5f << "     2.500 lbs" << "";
    QTest::newRow("zero is in range")
        << "zeroTolEdit" << false << 20.0f << "0" << 0.0f << "     0.000 lbs" << "";
    QTest::newRow("no number keeps the held value")
        << "tareweightedit" << false << 5.0f << "abc" << 5.0f << "     5.000 lbs"
        << "Out of Range!";
    // A single blank stands for an emptied edit here, since an empty string in this column means
    // that the shown text is left as it is.
    QTest::newRow("empty keeps the held value")
        << "MotionTolEdit" << false << 1.0f << " " << 1.0f << "     1.000 lbs"
        << "Out of Range!";
    QTest::newRow("decimal comma")
        << "tareweightedit" << false << 0.0f << "12,5" << 12.5f << "    12.500 lbs" << "";
    // A decimal comma, the unit suffix and the conversion all meet in this row: 0,25 kgs is held
    // as about 0.551 pounds.
    QTest::newRow("decimal comma, kilograms")
        << "zeroTolEdit" << true << 0.0f << "0,25 kgs" << 0.25f / kKg << "     0.250 kgs" << "";
  }
  void weightEntry() {
    QFETCH(QString, edit);
    QFETCH(bool, kilograms);
    QFETCH(float, held);
    QFETCH(QString, typed);
    QFETCH(float, expected);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    const WeightField& field = WeightFieldOf(edit);
    Rig rig;
    rig.Card([&](sim::Card& card) {
      card.image().SetU16(sim::image::kWeightUnits, static_cast<uint16_t>(kilograms ? 1 : 0));
      card.image().SetFloat(field.cardOffset, held);
    });
    rig.EnterQuietly();
    // The image holds the bytes as last read from the card. Leaving an edit may change only the
    // block; the difference between the two is what marks a value as unsaved.
    const module::ParameterImage before = rig.state().image;

    Rig::Enter(rig.Edit(edit), typed.isEmpty() ? rig.Edit(edit)->text() : typed);

    QCOMPARE(Bits(rig.block().*field.field), Bits(expected));
    QCOMPARE(rig.Edit(edit)->text(), shown);
    QCOMPARE(rig.Message(), message);
    // A rejected entry leaves the held value marked until the next typing.
    QCOMPARE(ui::IsMarkedRejected(*rig.Edit(edit)), !message.isEmpty());
    QVERIFY(rig.log.taken().empty());
    QVERIFY(rig.state().image == before);
    // The block has to count as changed exactly when the bits of the held weight changed, so
    // rejected and unchanged entries leave nothing to save.
    QCOMPARE(module::ParameterBlockDiffers(rig.state()), Bits(expected) != Bits(held));
  }

  void leavingControlsByFocus() {
    Rig rig;
    rig.EnterQuietly();
    rig.ShowAndActivate();
    QLineEdit* tare = rig.Edit("tareweightedit");
    tare->setFocus();
    // Without the selection, the typed digit would be added to the shown number instead of
    // replacing it.
    tare->selectAll();
    QTest::keyClicks(tare, "7");
    rig.Edit("zeroTolEdit")->setFocus();
    QCOMPARE(rig.block().tareWeight, 7.0f);
    QCOMPARE(tare->text(), QString("     7.000 lbs"));

    // Moving between the two items stays inside the radio group; leaving it takes the choice.
    rig.Unit("Kilograms")->setFocus();
    // The click alone does not reach the block. With the focus moved to Pounds the unit is still
    // 0, and it becomes 1 once a control outside the group gets the focus.
    rig.Unit("Kilograms")->click();
    rig.Unit("Pounds")->setFocus();
    QCOMPARE(rig.block().weightUnits, uint16_t{0});
    rig.Unit("Kilograms")->click();
    rig.Check("TareEnabled")->setFocus();
    QCOMPARE(rig.block().weightUnits, uint16_t{1});
    QCOMPARE(rig.state().weightUnitFactor, kKg);

    rig.Check("TareEnabled")->click();
    rig.Edit("numAverageEdit")->setFocus();
    QCOMPARE(rig.block().tareEnabled, uint16_t{0});
    // The arrow key steps the card's 4 averages to 5 in the edit, and the block takes the 5 when
    // the focus moves on.
    QTest::keyClick(rig.Edit("numAverageEdit"), Qt::Key_Up);
    rig.Edit("MotionTolEdit")->setFocus();
    QCOMPARE(rig.block().numAverages, uint16_t{5});
  }

  void switchingToAnotherTabLeavesTheFocusedEdit() {
    Rig rig;
    QTabWidget tabs;
    tabs.addTab(&rig.page, "Parameters");
    tabs.addTab(new QLineEdit, "Other");
    tabs.show();
    tabs.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tabs));
    rig.EnterQuietly();
    QLineEdit* motion = rig.Edit("MotionTolEdit");
    motion->setFocus();
    motion->selectAll();
    QTest::keyClicks(motion, "3.5");

    // Changing the tab hides the page, which takes the focus from the edit. The typed 3.5 must be
    // stored by that, without Enter or a click on another control.
    tabs.setCurrentIndex(1);

    QCOMPARE(rig.block().motionTolerance, 3.5f);
    // Adding the page as a tab made the tab widget its parent, but the page is a member of the
    // rig. It is taken out and given no parent, since `tabs` is destroyed first and would
    // otherwise delete it as a child.
    tabs.removeTab(0);
    rig.page.setParent(nullptr);
  }

  void unitChoiceShowsEveryWeightInTheNewUnitAtOnce_data() {
    QTest::addColumn<bool>("startInKilograms");
    QTest::newRow("pounds to kilograms") << false;
    QTest::newRow("kilograms to pounds") << true;
  }
  void unitChoiceShowsEveryWeightInTheNewUnitAtOnce() {
    QFETCH(bool, startInKilograms);
    Rig rig;
    rig.Card([&](sim::Card& card) {
      card.image().SetU16(sim::image::kWeightUnits,
                          static_cast<uint16_t>(startInKilograms ? 1 : 0));
      card.image().SetFloat(sim::image::kTareWeight, 100.0f);
    });
    rig.EnterQuietly();
    const module::ParameterBlock held = rig.block();
    const bool kilograms = !startInKilograms;

    // Calling the exit handler directly stands for leaving the group, so this test needs no active
    // window. The click selects the unit and the handler applies it to the block and the shown
    // texts.
    rig.Unit(kilograms ? "Kilograms" : "Pounds")->click();
    rig.page.WeightUnitsExit();

    QCOMPARE(int(rig.block().weightUnits), kilograms ? 1 : 0);
    QCOMPARE(rig.state().weightUnitFactor, kilograms ? kKg : 1.0f);
    // The pounds stay the same and only their display changes: 100 pounds show as 45.359 kgs and
    // 20 pounds as 9.072 kgs.
    QCOMPARE(rig.Edit("tareweightedit")->text(),
             QString(kilograms ? "    45.359 kgs" : "   100.000 lbs"));
    QCOMPARE(rig.Edit("zeroTolEdit")->text(),
             QString(kilograms ? "     9.072 kgs" : "    20.000 lbs"));
    // Leaving the weights as shown keeps every held value.
    for (const WeightField& f : kWeightFields) {
      // The shown 9.072 kgs would convert back to about 20.0003 pounds, so entering each text
      // again shows whether the held pounds are preserved in the new unit.
      Rig::Enter(rig.Edit(f.edit), rig.Edit(f.edit)->text());
      QCOMPARE(Bits(rig.block().*f.field), Bits(held.*f.field));
    }

    rig.page.ParamsSaveClick();
    QCOMPARE(rig.Message(), QString("Parameters Saved    "));
    // A logged write reads as command code, offset and length. Only the unit changed, so the one
    // 32-byte chunk at offset 0 is sent; a weight that had been converted in the block could add
    // further chunks.
    QCOMPARE(rig.log.Writes(), QStringList{"104 0,32"});
    QCOMPARE(CardBlock(rig.fixture, true).tareWeight, 100.0f);
    CompareShownWithSavedCard(rig);
  }

  void countEntry_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    // The card holds 4 averages and a time base of 10.
    QTest::newRow("averages within range") << "numAverageEdit" << "255" << 255;
    QTest::newRow("averages above range") << "numAverageEdit" << "300" << 4;
    QTest::newRow("averages below range") << "numAverageEdit" << "0" << 4;
    // Counts are taken only when the whole text is a number, unlike the weights, which accept a
    // number followed by a unit.
    QTest::newRow("averages not a whole number") << "numAverageEdit" << "12abc" << 4;
    QTest::newRow("averages with a decimal comma") << "numAverageEdit" << "12,5" << 4;
    QTest::newRow("averages empty") << "numAverageEdit" << "" << 4;
    QTest::newRow("time base at its top") << "ROCbaseEdit" << "1800" << 1800;
    // The limits themselves are accepted, as the rows with 1800 and 1 show. One step beyond, the
    // held 10 stays instead of being clamped to 1800.
    QTest::newRow("time base above range") << "ROCbaseEdit" << "1801" << 10;
    QTest::newRow("time base negative") << "ROCbaseEdit" << "-3" << 10;
    QTest::newRow("time base at its bottom") << "ROCbaseEdit" << "1" << 1;
  }
  void countEntry() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    Rig rig;
    rig.EnterQuietly();
    Rig::Enter(rig.Edit(edit), typed);
    // Both counts are 16-bit fields of the block, so one variable can carry whichever the row's
    // edit belongs to.
    const uint16_t field =
        edit == "numAverageEdit" ? rig.block().numAverages : rig.block().rocTimeBase;
    QCOMPARE(int(field), expected);
    QCOMPARE(rig.Edit(edit)->text(), QString::number(expected));
    // A text not taken leaves the held number marked until the next typing.
    QCOMPARE(ui::IsMarkedRejected(*rig.Edit(edit)), QString::number(expected) != typed);
    // This is a real key press, because typing is what must clear the mark of a rejected entry.
    QTest::keyClicks(rig.Edit(edit), "1");
    QVERIFY(!ui::IsMarkedRejected(*rig.Edit(edit)));
  }

  void spinArrowsStepWithinTheRangeWithoutWrapping() {
    Rig rig;
    rig.EnterQuietly();
    QLineEdit* averages = rig.Edit("numAverageEdit");
    // Finds the button of the averages control by the direction of its arrow. It gives null when
    // there is none.
    const auto arrow = [&](Qt::ArrowType type) {
      for (auto* button :
           rig.page.findChild<QWidget*>("NumAveUpDown")->findChildren<QToolButton*>()) {
        if (button->arrowType() == type) return button;
      }
      // A lambda without a declared return type needs the same type from each return, and a bare
      // nullptr would not match the button pointer.
      return static_cast<QToolButton*>(nullptr);
    };
    arrow(Qt::UpArrow)->click();
    QCOMPARE(averages->text(), QString("5"));
    averages->setText("255");  // a typed position is taken before the step
    arrow(Qt::UpArrow)->click();
    QCOMPARE(averages->text(), QString("255"));
    averages->setText("1");
    arrow(Qt::DownArrow)->click();
    QCOMPARE(averages->text(), QString("1"));
    QTest::keyClick(averages, Qt::Key_Up);
    QCOMPARE(averages->text(), QString("2"));
    // The block takes the position only when the edit is left.
    QCOMPARE(rig.block().numAverages, uint16_t{4});
    QTest::keyClick(averages, Qt::Key_Return);
    QCOMPARE(rig.block().numAverages, uint16_t{2});
  }

  void filterChoice_data() {
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("entered");  // an item's text, or typed text
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an item") << 1 << "0.25 Hertz" << 4 << "0.25 Hertz";
    // Text that matches no item is dropped, and the box goes back to the item of the held setting,
    // here 1 with "3.50 Hertz".
    QTest::newRow("typed text that is no item") << 1 << "2.00 Hertz" << 1 << "3.50 Hertz";
    // A card may hold a setting outside the list. The box then shows no item, and leaving it empty
    // must keep the 7 rather than replace it with a listed value.
    QTest::newRow("held value without an item") << 7 << "" << 7 << "";
    QTest::newRow("an item instead of a value without one") << 7 << "7.50 Hertz" << 0
                                                            << "7.50 Hertz";
  }
  void filterChoice() {
    QFETCH(int, held);
    QFETCH(QString, entered);
    QFETCH(int, expected);
    QFETCH(QString, shown);
    Rig rig;
    rig.Card([&](sim::Card& card) {
      card.image().SetU16(sim::image::kFilterSetting, static_cast<uint16_t>(held));
    });
    rig.EnterQuietly();
    QCOMPARE(rig.Steadix()->currentIndex(), held < 5 ? held : -1);
    rig.Steadix()->setEditText(entered);
    QTest::keyClick(rig.Steadix(), Qt::Key_Return);
    QCOMPARE(int(rig.block().filterSetting), expected);
    QCOMPARE(rig.Steadix()->currentText(), shown);
    // An editable QComboBox by default adds typed text to its list on Return. The count shows that
    // the page does not let the list grow.
    QCOMPARE(rig.Steadix()->count(), 5);
  }

  void checkBoxesTakeEffectWhenLeft() {
    Rig rig;
    rig.EnterQuietly();
    const std::pair<const char*, uint16_t module::ParameterBlock::*> boxes[] = {
        {"ZeroTrackEnabled", &module::ParameterBlock::zeroTrackEnabled},
        {"TareEnabled", &module::ParameterBlock::tareEnabled},
        {"ZeroEnabled", &module::ParameterBlock::zeroEnabled}};
    for (const auto& [name, field] : boxes) {
      // The fresh card has all three flags set. Clearing a box must not touch the block yet; only
      // the exit handlers called after this loop carry the change over.
      rig.Check(name)->setChecked(false);
      QCOMPARE(rig.block().*field, uint16_t{1});
    }
    rig.page.ZeroTrackEnabledExit();
    rig.page.TareEnabledExit();
    rig.page.ZeroEnabledExit();
    for (const auto& [name, field] : boxes) QCOMPARE(rig.block().*field, uint16_t{0});
  }

  void unchangedControlsLeaveTheBlockAndSaveSendsOnlyTheSaveCommand() {
    Rig rig;
    rig.Card([](sim::Card& card) {
      card.image().SetU16(sim::image::kWeightUnits, 1);
      // Weights that do not survive rounding in kilograms are chosen on purpose. For example, 1.1
      // pounds show as 0.499 kgs, which would convert back to about 1.1001 pounds.
      card.image().SetFloat(sim::image::kTareWeight, 22.0462f);
      card.image().SetFloat(sim::image::kMotionTolerance, 1.1f);
    });
    rig.EnterQuietly();
    module::ParameterImage before{};
    // Turning the block into its wire bytes before and after lets one comparison cover all the
    // fields that could be sent.
    module::MemoryToWire(rig.block(), before);

    for (const char* edit : {"tareweightedit", "zeroTolEdit", "AutoZeroTolEdit", "MotionTolEdit",
                             "numAverageEdit", "ROCbaseEdit"}) {
      QTest::keyClick(rig.Edit(edit), Qt::Key_Return);
    }
    QTest::keyClick(rig.Steadix(), Qt::Key_Return);
    rig.page.WeightUnitsExit();
    rig.page.ZeroTrackEnabledExit();
    rig.page.TareEnabledExit();
    rig.page.ZeroEnabledExit();
    module::ParameterImage after{};
    module::MemoryToWire(rig.block(), after);
    QVERIFY(after == before);

    rig.page.ParamsSaveClick();
    QCOMPARE(rig.log.Writes(), QStringList{});
    // With nothing changed no chunk is written, but the save command still goes out and the page
    // still reports the parameters as saved.
    QCOMPARE(rig.log.Count(4), 1);
    QCOMPARE(rig.log.taken().back().message, QString("Saving Parameters   "));
    QCOMPARE(rig.Message(), QString("Parameters Saved    "));
    CompareShownWithSavedCard(rig);
  }

  void saveWritesTheChangedChunksAndTheCardKeepsThem() {
    Rig rig;
    rig.EnterQuietly();
    Rig::Enter(rig.Edit("tareweightedit"), "33");
    Rig::Enter(rig.Edit("MotionTolEdit"), "2.5");
    rig.Check("ZeroEnabled")->setChecked(false);
    rig.page.ZeroEnabledExit();
    // Typed but not left: Save takes the spin positions itself.
    rig.Edit("numAverageEdit")->setText("8");
    // 2000 lies above the limit of 1800, so Save puts the held 10 back into the edit, while the 8
    // typed for the averages is taken. An entry out of range does not stop the rest from being
    // saved.
    rig.Edit("ROCbaseEdit")->setText("2000");

    rig.page.ParamsSaveClick();

    // The tare lies in the chunk at offset 0, the averages in the one at 32 and the motion
    // tolerance in the one at 64. Chunks are sent whole and in ascending order.
    QCOMPARE(rig.log.Writes(), (QStringList{"104 0,32", "104 32,32", "104 64,32"}));
    // The save command, then the whole block read back.
    const auto& taken = rig.log.taken();
    // Seven is the save command plus six reads. The check also keeps the unsigned subtraction
    // below from wrapping round when too few commands were logged.
    QVERIFY(taken.size() >= 7);
    QCOMPARE(taken[taken.size() - 7].code, uint16_t{4});
    QCOMPARE(taken[taken.size() - 7].length, uint16_t{0});
    for (size_t i = taken.size() - 6; i < taken.size(); ++i) QCOMPARE(taken[i].code, uint16_t{105});
    for (const auto& taken : rig.log.taken()) {
      QCOMPARE(taken.message, QString("Saving Parameters   "));
    }
    QCOMPARE(rig.Message(), QString("Parameters Saved    "));
    QCOMPARE(rig.Edit("numAverageEdit")->text(), QString("8"));
    QCOMPARE(rig.Edit("ROCbaseEdit")->text(), QString("10"));
    const module::ParameterBlock saved = CardBlock(rig.fixture, true);
    QCOMPARE(saved.tareWeight, 33.0f);
    QCOMPARE(saved.motionTolerance, 2.5f);
    QCOMPARE(saved.numAverages, uint16_t{8});
    QCOMPARE(saved.rocTimeBase, uint16_t{10});
    QCOMPARE(saved.zeroEnabled, uint16_t{0});
    // Comparing the whole blocks also covers the fields no edit touched: the card must keep
    // exactly what the page holds.
    QVERIFY(saved == rig.block());
    CompareShownWithSavedCard(rig);
  }

  void saveNeverWritesTheFactoryBytes() {
    Rig rig;
    rig.EnterQuietly();
    const std::vector<uint8_t> cardBefore = CardBytes(rig.fixture);
    // These fields are set straight in the block, so that it differs from the card in places Save
    // must leave alone.
    rig.block().currentGain = 9.5f;
    rig.block().currentOffset = -1.0f;
    rig.block().paramB0 = 0xDEADBEEF;
    rig.block().calDay = 2;  // in the last chunk the page writes

    rig.page.ParamsSaveClick();

    // The last write starts at 160 and is only 8 bytes long, so it ends at 168. The day of
    // calibration is sent, and the factory bytes that begin there are not.
    QCOMPARE(rig.log.Writes(), QStringList{"104 160,8"});
    const std::vector<uint8_t> cardAfter = CardBytes(rig.fixture);
    QVERIFY(std::equal(cardAfter.begin() + 168, cardAfter.end(), cardBefore.begin() + 168));
    QCOMPARE(CardBlock(rig.fixture, false).calDay, int16_t{2});
    // The day reached the card, but the changed factory fields were never sent, so the block must
    // still count as different after the save.
    QVERIFY(module::ParameterBlockDiffers(rig.state()));
  }

  void saveFailureShowsItsMessage_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<int>("saveCommands");
    // The chunk at 0 is answered and the one at 64 is sent but gets no answer. Both appear in the
    // log, and the save command must not follow an unconfirmed write.
    QTest::newRow("second chunk write unanswered") << kSilentAtChunk
                                                   << QStringList{"104 0,32", "104 64,32"} << 0;
    QTest::newRow("save command unanswered")
        << kSilentAtSave << QStringList{"104 0,32", "104 64,32"} << 1;
    // The list is empty because a message the driver refuses does not get as far as the card's
    // log.
    QTest::newRow("driver refuses") << kDriverRefuses << QStringList{} << 0;
  }
  void saveFailureShowsItsMessage() {
    QFETCH(Fault, fault);
    QFETCH(QStringList, writes);
    QFETCH(int, saveCommands);
    Rig rig;
    rig.EnterQuietly();
    Rig::Enter(rig.Edit("tareweightedit"), "33");
    Rig::Enter(rig.Edit("MotionTolEdit"), "2.5");
    if (fault == kSilentAtChunk) rig.log.SilenceAt(104, 64);
    if (fault == kSilentAtSave) rig.log.SilenceAt(4);
    if (fault == kDriverRefuses) rig.fixture.simulator().SetFaults({.refuseSends = true});

    rig.page.ParamsSaveClick();

    QCOMPARE(rig.Message(), QString("Save Failed!        "));
    QCOMPARE(rig.log.Writes(), writes);
    QCOMPARE(rig.log.Count(4), saveCommands);
    // In two of the rows the chunk with the tare had been written. The kept block still holds 0,
    // because written chunks are kept only once the save command has been carried out.
    QCOMPARE(CardBlock(rig.fixture, true).tareWeight, 0.0f);
  }

  // The card answers but refuses (or answers short): the page shows its designed failure text
  // and the cause under it, never the refused answer's zeros.
  void refusalsShowTheDesignedTextWithTheirCause_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("length");  // -1: the card's own
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cause");
    QTest::newRow("version refused") << false << 149 << -32768 << -1
                                     << "Communication Failure!"
                                     << "card: command 149 refused: result -32768";
    // The result reports success, yet the answer has no data. The length has to be checked as
    // well, or a version would be taken from bytes that never came.
    QTest::newRow("version short") << false << 149 << 0 << 0 << "Communication Failure!"
                                   << "card: command 149: response length 0, needs at least 2";
    QTest::newRow("chunk read refused") << false << 105 << -1 << -1 << "Communication Failure!"
                                        << "card: command 105 at offset 0 refused: result -1";
    // The edited tare lies in the first chunk, so the refused write is the one at offset 0.
    QTest::newRow("chunk write refused") << true << 104 << -1 << -1 << "Save Failed!        "
                                         << "card: command 104 at offset 0 refused: result -1";
    QTest::newRow("save refused") << true << 4 << -1 << -1 << "Save Failed!        "
                                  << "card: command 4 refused: result -1";
  }
  void refusalsShowTheDesignedTextWithTheirCause() {
    QFETCH(bool, save);
    QFETCH(int, code);
    QFETCH(int, result);
    QFETCH(int, length);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    Rig rig;
    // The rows that save need a page that has been read and edited, so this entry comes before the
    // fault is set. The other rows meet the fault at their first entry.
    if (save) {
      rig.EnterQuietly();
      Rig::Enter(rig.Edit("tareweightedit"), "33");
    }
    rig.Card([&](sim::Card& card) {
      const auto command = static_cast<uint16_t>(code);
      // Just one of the two faults is set per row: a length of -1 forces the result code, and any
      // other length forces the length and leaves the row's result unused.
      if (length < 0) card.faults().forcedResults[command] = static_cast<int16_t>(result);
      if (length >= 0) card.faults().forcedLengths[command] = static_cast<uint16_t>(length);
    });

    if (save) {
      rig.page.ParamsSaveClick();
    } else {
      rig.page.ParamSheetEnter();
    }
    QCOMPARE(rig.Message(), message);
    QCOMPARE(rig.page.findChild<QLabel*>("ParamMessageCause")->text(), cause);
    // A failed first entry leaves the version empty. In the rows that save it still shows 2.4 from
    // the entry before the fault.
    QCOMPARE(rig.Edit("Version")->text(), QString(save ? "Version 2.4" : ""));
    // The flag must be down after a failed entry. The rows that save pass this check whatever the
    // flag says.
    QVERIFY(!rig.state().versionRead || save);
    QCOMPARE(CardBlock(rig.fixture, true).tareWeight, 0.0f);
  }

  // The card answered every command but holds another value than written: the read-back after
  // the save finds it, and the save fails saying which.
  void saveThatTheCardDoesNotKeepFails() {
    Rig rig;
    rig.EnterQuietly();
    Rig::Enter(rig.Edit("MotionTolEdit"), "2.5");
    rig.Card([](sim::Card& card) {
      // Replaces the card's handling of chunk writes. The data is stored as sent, then one value
      // is altered, and the default answer reports success, so only reading the block back can
      // reveal the difference.
      card.SetHandler(104, [](sim::CardState& state, const sim::CardCommand& command) {
        std::copy_n(command.data.begin(), command.length,
                    state.image.bytes().begin() + command.start);
        // This has to come after the copy: the chunk at 64 carries the entered 2.5 and would
        // overwrite the 2.0.
        state.image.SetFloat(sim::image::kMotionTolerance, 2.0f);
        return sim::CardAnswer{};
      });
    });

    rig.page.ParamsSaveClick();

    QCOMPARE(rig.Message(), QString("Save Failed!        "));
    QCOMPARE(rig.page.findChild<QLabel*>("ParamMessageCause")->text(),
             QString("card: card holds other values than written: motionTolerance"));
    // The operator's 2.5 stays in the block instead of being replaced by the card's 2.0, and it
    // still counts as unsaved.
    QCOMPARE(rig.block().motionTolerance, 2.5f);
    QVERIFY(module::ParameterBlockDiffers(rig.state()));
  }
};

// The macro supplies a main function with a QApplication, which the widgets need. The moc file is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(ParamPageTest)
#include "param_page_test.moc"
