/*
 * Drives the Calibrate page against a virtual card and checks both what the operator sees and
 * which commands reach the card, in what order and with what data. A rig per test joins the page,
 * its date dialog, a clock moved by hand and a recorder that notes each command together with the
 * page's message at that moment. The usual path is to enter the page, which reads the parameter
 * block, pick a method, run one or two steps, then save or cancel. Traffic is cleared between
 * these stages so that each check sees its own commands. The card's answers can be forced or
 * withheld, which brings failures about without a faulty scale.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "link/progress.h"
#include "module/block_transfers.h"
#include "module/parameter_block.h"
#include "sim/card.h"
#include "sim/card_commands.h"
#include "sim/parameter_image.h"
#include "support/card_traffic.h"
#include "support/link_seam.h"
#include "support/sys_cal_bench.h"
#include "ui/cal_date_dialog.h"
#include "ui/calibrate_page.h"
#include "ui/live_weight_page.h"
#include "ui/rejected_entry.h"
#include "ui/round_lamp.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::CalibratePage;
using ui::testing::UiFixture;

namespace {

// The virtual card starts with type 0, the value a good hard calibration sets, so resultCodes
// stores 3 first. A 3 still there afterwards shows that the step set no type.
constexpr int16_t kNoCalType = 3;  // a type no calibration of the page sets

// The clock at local noon of 14 June 2025: the date the dialog shows, however long the test.
const platform::Clock& OnJune14th2025(platform::ManualClock& clock) {
  // Returning the clock that was passed in lets Rig set the date while it initialises its members,
  // before the dialog is built on that clock.
  clock.SetWallTime(test_support::LocalNoon(2025, 6, 14));
  return clock;
}

// The instruction texts are compared whole with the page's box, line breaks included, so a change
// of wording on the page has to be made here too.
const QString kY4Instructions =
    "1. Remove all weight from scale or place Cal Low Weight on scale\n"
    "2. Enter the Cal Low Weight value\n"
    "3. Click on CalLow button\n"
    "4. Click on Save button\n"
    "5. Enter your initials and date";
const QString kHardInstructions =
    "1. Remove all weight from scale or place Cal Low Weight on scale\n"
    "2. Enter value of Cal Low Weight\n"
    "3. Click on CalLow button\n"
    "4. Place Span Weight on scale\n"
    "5. Enter the Span Weight value\n"
    "6. Click on CalHigh button\n"
    "7. Click on Save button\n"
    "8. Enter your initials and date";
const QString kSoftInstructions =
    "1. Place Cal Low Weight on scale\n"
    "2. Enter value of Cal Low Weight\n"
    "3. Enter scale Capacity value\n"
    "4. Enter scale Sensitivity value\n"
    "5. Click on CalLow button\n"
    "6. Click on Save button\n"
    "7. Enter your initials and date";
// The two literals join into one line. The hard low step shows this text on success, and several
// tests use it to make sure that the low step went through before they go on.
const QString kLowDone =
    "Cal Low successfully completed. Place Span Weight on the scale and press the CalHigh "
    "button";

// Every command the virtual card takes, with its arguments and the page's message at that
// moment. A command can be answered otherwise (a forced result code) or left unanswered.
using CardTraffic = test_support::CardTraffic<QString>;

// Runs the weight timer's handler at every move of every transaction, as its ticks arrive
// inside their waits.
class TickInside : public link::ProgressDisplay {
 public:
  // The page is held by reference and has to outlive this object. The display is attached to the
  // run state just for the length of a step and detached again, so the state keeps no pointer to
  // it after the test.
  explicit TickInside(CalibratePage& page) : page_(page) {}
  void ShowProgress(int) override {
    // If the weight handler did start a transaction, that transaction would report progress here
    // again and recurse. The flag ends such a nested call at once, and the nested call is not
    // counted in ticks.
    if (inside_) return;
    inside_ = true;
    page_.ShowWeightBetweenSteps();
    inside_ = false;
    ++ticks;
  }
  // The value passed on does not matter, as ShowProgress ignores its argument; a busy display is
  // simply one more moment at which a tick can arrive.
  void ShowBusy(int) override { ShowProgress(100); }
  void HideProgress() override {}
  // No other program reaches the built-in virtual rack: nothing waits for its lock.
  void ShowWaiting(const platform::Message&, int) override {}

  // Counts the handler calls that ran to their end. A test checks that it is above zero, since an
  // undisturbed step proves nothing if no tick ever arrived.
  int ticks = 0;

 private:
  CalibratePage& page_;
  bool inside_ = false;
};

// Gives a braced list a type. A bare {104, 4} cannot follow << in a data row, and its comma would
// split the arguments of QCOMPARE; inside the parentheses of this call it does neither.
std::vector<uint16_t> Codes(std::initializer_list<uint16_t> codes) { return codes; }
// One read of the whole block takes six read commands. Comparing with the full list also catches a
// read that stops early or runs twice.
const std::vector<uint16_t> kFullRead{105, 105, 105, 105, 105, 105};

// Takes the head by value so that it can be extended without touching the caller's list.
// Then({16}, kFullRead), for example, is command 16 followed by the six reads.
std::vector<uint16_t> Then(std::vector<uint16_t> head, const std::vector<uint16_t>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A Calibrate page over a fresh virtual rack, with its date dialog fixed on 14 June 2025.
class Rig {
 public:
  // The page was built on the same context before this pointer is set, so this relies on the page
  // looking the dialog up when it needs it, not in its constructor.
  Rig() { fixture.context->calibrationDateDialog = &dialog; }

  // Runs fn on the card and returns its result. The lambdas used here have deduced return types
  // and so return by value: an image fetched this way is a snapshot that stays as it was while the
  // card changes.
  template <typename Fn>
  auto Card(Fn&& fn) {
    return fixture.rack().WithCard(std::forward<Fn>(fn));
  }
  module::RunState& state() { return *fixture.state; }
  module::ParameterBlock& block() { return fixture.state->block; }

  // Finds the page's own boxes by object name. The dialog also has boxes called Initials, day,
  // month and year, but it is not a child of the page, so those are looked up through the dialog.
  // An unknown name gives null.
  QLineEdit* Edit(const char* name) { return page.findChild<QLineEdit*>(name); }
  QPushButton* Button(const char* name) { return page.findChild<QPushButton*>(name); }
  QString Label(const char* name) { return page.findChild<QLabel*>(name)->text(); }
  QString CalMessage() { return page.findChild<QPlainTextEdit*>("CalMessage")->toPlainText(); }
  QString Instructions() {
    return page.findChild<QPlainTextEdit*>("CalInstructions")->toPlainText();
  }
  // The method numbers serve as indexes into the group's radio buttons, so the buttons must be
  // created in the order Y4, hard, soft. Another order would make the tests click the wrong
  // method.
  QRadioButton* MethodItem(int method) {
    return page.findChild<QGroupBox*>("CalMethod")->findChildren<QRadioButton*>().at(method);
  }
  // The four buttons' enabled states: CalLow, CalHigh, CalSave, Cancel.
  QString Buttons() {
    // One digit per button in the order of the list: "1101" means that CalLow, CalHigh and Cancel
    // can be pressed and CalSave cannot. A single comparison then checks all four and shows on
    // failure which one differs.
    QString states;
    for (const char* name : {"CalLow", "CalHigh", "CalSave", "Cancel"}) {
      states += Button(name)->isEnabled() ? '1' : '0';
    }
    return states;
  }

  // Enters the page, picks the method and forgets the traffic so far.
  void EnterWith(int method) {
    // Entering comes first because it reads the block from the card. Clearing comes last, so the
    // six reads of the entry do not show up ahead of the commands a test is about.
    page.CalibrateSheetEnter();
    MethodItem(method)->click();
    traffic.Clear();
  }
  // Return is what makes the page take the text. Tests that need a box changed but not yet taken
  // call setText alone.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Answers the date dialog as soon as it shows: OK (with these initials typed) or Cancel.
  void AnswerDialog(bool ok, std::optional<QString> initials = std::nullopt) {
    // Has to be called before the action that opens the dialog, because that action does not
    // return until the dialog is answered. The zero timer fires once the dialog's own event loop
    // runs. If no dialog opens, dialogShown stays false, and a timer that fires later finds the
    // dialog hidden and presses nothing. With the dialog as its context, the timer is dropped when
    // the dialog is destroyed, so the captured rig is not used after its end.
    dialogShown = false;
    QTimer::singleShot(0, &dialog, [this, ok, initials] {
      dialogShown = dialog.isVisible();
      if (!dialogShown) return;
      if (initials) dialog.findChild<QLineEdit*>("Initials")->setText(*initials);
      dialog.findChild<QPushButton*>(ok ? "OkBtn" : "CancelBtn")->click();
    });
  }
  // A calibration step the card refuses with motion: pending without changing the card.
  void MakePending() {
    // Switches to Y4 whatever method was chosen before, so the buttons afterwards read "1011":
    // CalHigh stays off. The final Clear leaves the recorder empty for the save, cancel or exit
    // under test.
    traffic.Force(module::command::kCalibrateY4, module::result::kMotionBit);
    MethodItem(CalibratePage::kY4Method)->click();
    page.CalLowClick();
    QVERIFY(page.calibrationPending());
    traffic.Clear();
  }
  // The weight timer's next tick, outside any transaction.
  void Tick() {
    // Time moves by exactly one interval and the due timers are run by hand, so a tick comes when
    // the test wants it and without real waiting.
    fixture.clock.Advance(CalibratePage::kWeightInterval);
    fixture.timers.DispatchPendingTimers();
  }
  QColor Lamp() { return page.findChild<ui::RoundLamp*>("CalMotion")->color(); }
  // Lets the card follow a changed load. Tests call it after weight is put on or taken off, before
  // they read the weight or start the next step.
  void Settle() {
    fixture.rack().RunScans(20);
  }
  float GrossWeight() {
    // Returns the weight of the third record read. A failed read gives -1e9, which cannot pass a
    // closeness check such as "within 0.5 of 1000". The record also stays in the state, where the
    // failure messages print it.
    for (int i = 0; i < 3; ++i) {
      if (!module::ReadWeightRecord(state()).ok()) return -1e9f;
    }
    return state().weight.grossWeight;
  }

  // The order of these members matters. The dialog needs the fixture's block and clock, the page
  // needs its context, and the recorder's callback reads the page. They are destroyed in reverse,
  // so none outlives what it refers to.
  UiFixture fixture;
  ui::TForm9 dialog{fixture.state->block, OnJune14th2025(fixture.clock)};
  CalibratePage page{*fixture.context};
  CardTraffic traffic{fixture.rack(), [this] { return CalMessage(); }};
  bool dialogShown = false;
};

}  // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data. Each test
// builds its own Rig, so card, page and clock start afresh for each row and no test depends on
// another's order.
class CalibratePageTest : public QObject {
  Q_OBJECT

 private slots:
  // Fixes what the later tests take for granted about a fresh card: a hard calibration, cal low 0,
  // span and capacity 1000 lb, sensitivity 2, initials RK. Weights are padded to ten characters
  // before the unit, which is why the expected texts begin with blanks.
  void entryShowsTheCardsCalibration() {
    Rig rig;
    rig.page.CalibrateSheetEnter();
    QCOMPARE(rig.Label("CalMessageLabel"), QString());
    QCOMPARE(rig.Label("LastCal"), QString("Last Calibration was Hard Cal"));
    QCOMPARE(rig.Edit("calLowWeightedit")->text(), QString("     0.000 lbs"));
    QCOMPARE(rig.Edit("spanweightedit")->text(), QString("  1000.000 lbs"));
    QCOMPARE(rig.Edit("CapacityEdit")->text(), QString("1000.000000"));
    QCOMPARE(rig.Edit("VeqEdit")->text(), QString("2.000000"));
    QCOMPARE(rig.Edit("Initials")->text(), QString("RK"));
    QCOMPARE(rig.Edit("day")->text(), QString("18"));
    QCOMPARE(rig.Edit("month")->text(), QString("3"));
    QCOMPARE(rig.Edit("year")->text(), QString("2024"));
    QCOMPARE(rig.Instructions(), kY4Instructions);
    QCOMPARE(rig.CalMessage(), QString());
    QCOMPARE(rig.Buttons(), QString("1000"));
    QCOMPARE(rig.traffic.Codes(), kFullRead);
  }

  // The card holds pounds and the page converts for display: 1000 times 0.4535924 is 453.5924,
  // which as a float with six decimals prints 453.592377. The sensitivity is no weight and must
  // stay 2.000000.
  void entryInKilograms() {
    Rig rig;
    rig.Card([](sim::Card& c) { c.image().SetU16(sim::image::kWeightUnits, 1); });
    rig.page.CalibrateSheetEnter();
    QCOMPARE(rig.Edit("spanweightedit")->text(), QString("   453.592 kgs"));
    QCOMPARE(rig.Edit("CapacityEdit")->text(), QString("453.592377"));
    QCOMPARE(rig.Edit("VeqEdit")->text(), QString("2.000000"));
  }

  // Without a block there is nothing to calibrate on, so even CalLow and Cancel are off, unlike
  // the "1000" of a good entry.
  void entryFailureDisablesTheButtons() {
    Rig rig;
    rig.Card([](sim::Card& c) { c.faults().silent = true; });
    rig.page.CalibrateSheetEnter();
    QCOMPARE(rig.Label("CalMessageLabel"), QString("Communication Failure!"));
    QCOMPARE(rig.Buttons(), QString("0000"));
  }

  void lastCalibrationText_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("hard") << 0 << "Last Calibration was Hard Cal";
    QTest::newRow("Y4") << 1 << "Last Calibration was Y4 Cal";
    QTest::newRow("soft") << 2 << "Last Calibration was Soft Cal";
    QTest::newRow("button") << 3 << "Last Calibration was Button Cal";
    // The types 0 to 3 have a text of their own; 7 and -1 stand for values above and below that
    // range. The field is signed, so the -1 must come back as -1 and not as a large positive type.
    QTest::newRow("7") << 7 << "No Calibration has ever been done";
    QTest::newRow("-1") << -1 << "No Calibration has ever been done";
  }
  void lastCalibrationText() {
    QFETCH(int, type);
    QFETCH(QString, text);
    Rig rig;
    rig.Card([&](sim::Card& c) { c.image().SetI16(sim::image::kLastCalType, type); });
    rig.page.CalibrateSheetEnter();
    QCOMPARE(rig.Label("LastCal"), text);
  }

  void methodSetsInstructionsAndControls_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("spanEditable");
    QTest::addColumn<bool>("softEditable");
    QTest::newRow("Y4") << 0 << kY4Instructions << "1000" << false << false;
    // Hard is the one method with a separate span step, so it alone enables CalHigh and the span
    // weight box. Y4 and soft do their whole calibration with CalLow.
    QTest::newRow("hard") << 1 << kHardInstructions << "1100" << true << false;
    QTest::newRow("soft") << 2 << kSoftInstructions << "1000" << false << true;
  }
  void methodSetsInstructionsAndControls() {
    QFETCH(int, method);
    QFETCH(QString, instructions);
    QFETCH(QString, buttons);
    QFETCH(bool, spanEditable);
    QFETCH(bool, softEditable);
    Rig rig;
    rig.EnterWith(method);
    QCOMPARE(rig.Instructions(), instructions);
    QCOMPARE(rig.CalMessage(), QString());
    QCOMPARE(rig.Buttons(), buttons);
    QCOMPARE(!rig.Edit("spanweightedit")->isReadOnly(), spanEditable);
    QCOMPARE(!rig.Edit("CapacityEdit")->isReadOnly(), softEditable);
    QCOMPARE(!rig.Edit("VeqEdit")->isReadOnly(), softEditable);
    QVERIFY(!rig.Edit("calLowWeightedit")->isReadOnly());
    // A box that cannot be edited must not take the keyboard focus either, so the focus policy has
    // to change together with the read-only state.
    QCOMPARE(rig.Edit("spanweightedit")->focusPolicy() == Qt::StrongFocus, spanEditable);

    // The method stays chosen across a visit elsewhere; the last outcome goes.
    rig.page.findChild<QPlainTextEdit*>("CalMessage")->setPlainText("old outcome");
    rig.page.CalibrateSheetEnter();
    QVERIFY(rig.MethodItem(method)->isChecked());
    QCOMPARE(rig.Instructions(), instructions);
    QCOMPARE(rig.CalMessage(), QString());
  }

  void weightEditExit_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("kilograms");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("held");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");
    QTest::newRow("span") << "spanweightedit" << false << "1250" << 1250.0f << "  1250.000 lbs"
                          << "";
    QTest::newRow("span unchanged text") << "spanweightedit" << false << "  1000.000 lbs"
                                         << 1000.0f << "  1000.000 lbs" << "";
    // The box shows three decimals while the block may hold more, so an entry that differs by less
    // than 0.001 counts as unchanged. Taking it would alter the held value, and with it the bytes
    // to be written, just because the operator passed through the field.
    QTest::newRow("span within 0.001") << "spanweightedit" << false << "1000.0009" << 1000.0f
                                       << "  1000.000 lbs" << "";
    QTest::newRow("cal low, blanks and unit") << "calLowWeightedit" << false << "  20.5 lbs"
                                              << 20.5f << "    20.500 lbs" << "";
    QTest::newRow("cal low negative") << "calLowWeightedit" << false << "-1" << 0.0f
                                      << "     0.000 lbs" << "Out of Range!";
    QTest::newRow("cal low no number") << "calLowWeightedit" << false << "lots" << 0.0f
                                       << "     0.000 lbs" << "Out of Range!";
    QTest::newRow("cal low, decimal comma") << "calLowWeightedit" << false << "12,5" << 12.5f
                                            << "    12.500 lbs" << "";
    // The block stays in pounds whatever unit is shown: 500 kg is held as 500 / 0.4535924, about
    // 1102.31 lb, and shown as 500.000 kgs again.
    QTest::newRow("span kilograms") << "spanweightedit" << true << "500" << 500.0f / 0.4535924f
                                    << "   500.000 kgs" << "";
  }
  void weightEditExit() {
    QFETCH(QString, edit);
    QFETCH(bool, kilograms);
    QFETCH(QString, typed);
    QFETCH(float, held);
    QFETCH(QString, shown);
    QFETCH(QString, label);
    Rig rig;
    rig.Card([&](sim::Card& c) { c.image().SetU16(sim::image::kWeightUnits, kilograms); });
    rig.EnterWith(CalibratePage::kHardMethod);
    QLineEdit* box = rig.Edit(qPrintable(edit));
    Rig::Type(box, typed);
    const float& field = edit == "spanweightedit" ? rig.block().spanWeight
                                                  : rig.block().calLowWeight;
    // QCOMPARE treats nearly equal floats as equal, and 1000.0009 would pass for 1000. Comparing
    // the bits shows that the held value was really left alone.
    QCOMPARE(std::bit_cast<uint32_t>(field), std::bit_cast<uint32_t>(held));
    QCOMPARE(box->text(), shown);
    QCOMPARE(rig.Label("CalMessageLabel"), label);
    // The value put back is marked until the next typing.
    QCOMPARE(ui::IsMarkedRejected(*box), !label.isEmpty());
    QTest::keyClicks(box, "1");
    QVERIFY(!ui::IsMarkedRejected(*box));
    // Typing into a box changes the block in memory; the card hears of it when a step starts.
    QVERIFY(rig.traffic.taken().empty());
  }

  // Covers the way out of a box without Return. Focus events need a shown and active window, hence
  // the wait. The block must still hold 0 after the typing and take 100 once the focus moves on,
  // so half-typed numbers are never used.
  void leavingAWeightEditTakesIt() {
    Rig rig;
    rig.EnterWith(CalibratePage::kHardMethod);
    rig.page.show();
    rig.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.page));
    QLineEdit* calLow = rig.Edit("calLowWeightedit");
    calLow->setFocus();
    calLow->selectAll();
    QTest::keyClicks(calLow, "100");
    QCOMPARE(rig.block().calLowWeight, 0.0f);
    rig.Edit("spanweightedit")->setFocus();
    QCOMPARE(rig.block().calLowWeight, 100.0f);
    QCOMPARE(calLow->text(), QString("   100.000 lbs"));
  }

  void equalWeightsRefuseTheHardSteps_data() {
    QTest::addColumn<bool>("spanStep");
    QTest::newRow("low step") << false;
    QTest::newRow("span step") << true;
  }
  void equalWeightsRefuseTheHardSteps() {
    QFETCH(bool, spanStep);
    Rig rig;
    rig.EnterWith(CalibratePage::kHardMethod);
    // The span weight is 1000 as well, so the two weights are equal. That is refused like a
    // smaller span, although the message speaks of "less than". The check comes before anything is
    // sent, so nothing becomes pending and Save stays off.
    Rig::Type(rig.Edit("calLowWeightedit"), "1000");
    spanStep ? rig.page.CalHighClick() : rig.page.CalLowClick();
    QCOMPARE(rig.CalMessage(),
             QString("Cannot calibrate if Span Weight is less than Cal Low Weight"));
    QVERIFY(rig.traffic.taken().empty());
    QVERIFY(!rig.page.calibrationPending());
    QCOMPARE(rig.Buttons(), QString("1100"));
  }

  // The card's answers by method, in the order the page tests them.
  void resultCodes_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("spanStep");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("calType");
    // The same code can mean different things by method: -7 is unequal load cells for Y4 but an
    // A/D problem for hard and soft. Motion is reported for exactly 64; 65, which has a further
    // bit set, counts as A/D. In binary the codes reported as A/D have one of the two lowest bits
    // set (2, 65, -7, -6), while the unknown ones have neither (4, 128, -8). Codes with a message
    // of their own must therefore be tested before the bits.
    const QString motion = "Calibration failure: scale in motion";
    const QString ad = "Failure. A/D problem";
    const QString unknown = "Calibration failure: unknown error";
    const int hard = CalibratePage::kHardMethod, y4 = CalibratePage::kY4Method,
              soft = CalibratePage::kSoftMethod;
    const int none = kNoCalType;
    QTest::newRow("hard low 0") << hard << false << 0 << kLowDone << 0;
    QTest::newRow("hard span 0") << hard << true << 0 << "Cal High successfully completed" << 0;
    QTest::newRow("hard -8") << hard << false << -8
                             << "Failure: not enough counts between Span and Low" << none;
    QTest::newRow("hard span -8") << hard << true << -8
                                  << "Failure: not enough counts between Span and Low" << none;
    QTest::newRow("hard 64") << hard << false << 64 << motion << none;
    QTest::newRow("hard 65") << hard << false << 65 << ad << none;
    QTest::newRow("hard -7") << hard << false << -7 << ad << none;
    QTest::newRow("hard -6") << hard << true << -6 << ad << none;
    QTest::newRow("hard 4") << hard << false << 4 << unknown << none;
    QTest::newRow("Y4 -7") << y4 << false << -7
                           << "Calibration failure: unequal loadcell capacities" << none;
    QTest::newRow("Y4 -6") << y4 << false << -6 << "Calibration failure: no Y4 loadcell detected"
                           << none;
    QTest::newRow("Y4 0") << y4 << false << 0 << "Y4 Cal successfully completed" << 1;
    QTest::newRow("Y4 -8") << y4 << false << -8 << unknown << none;
    QTest::newRow("Y4 64") << y4 << false << 64 << motion << none;
    QTest::newRow("Y4 65") << y4 << false << 65 << ad << none;
    QTest::newRow("Y4 2") << y4 << false << 2 << ad << none;
    QTest::newRow("soft 0") << soft << false << 0 << "Calibration Complete" << 2;
    QTest::newRow("soft -8") << soft << false << -8 << unknown << none;
    QTest::newRow("soft -7") << soft << false << -7 << ad << none;
    QTest::newRow("soft -6") << soft << false << -6 << ad << none;
    QTest::newRow("soft 64") << soft << false << 64 << motion << none;
    QTest::newRow("soft 65") << soft << false << 65 << ad << none;
    QTest::newRow("soft 128") << soft << false << 128 << unknown << none;
  }
  void resultCodes() {
    QFETCH(int, method);
    QFETCH(bool, spanStep);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(int, calType);
    Rig rig;
    // Stored before the page is entered, so that the entry reads it into the block. Otherwise the
    // type 0 of a good hard step could not be told from the 0 already there.
    rig.Card([](sim::Card& c) { c.image().SetI16(sim::image::kLastCalType, kNoCalType); });
    rig.EnterWith(method);
    // The command to force depends on the method, and for hard on the step too. Y4 and soft have
    // no span rows, so spanStep is looked at last.
    const uint16_t command = method == CalibratePage::kY4Method     ? module::command::kCalibrateY4
                             : method == CalibratePage::kSoftMethod ? module::command::kSoftCalibration
                             : spanStep ? module::command::kCalibrateSpan
                                        : module::command::kCalibrateLow;
    rig.traffic.Force(command, static_cast<int16_t>(code));
    spanStep ? rig.page.CalHighClick() : rig.page.CalLowClick();
    QCOMPARE(rig.CalMessage(), message);
    QCOMPARE(int(rig.block().lastCalType), calType);
    // Pending holds for refusals as well: the card did answer the command, so the operator still
    // has to save or cancel.
    QVERIFY(rig.page.calibrationPending());
    // A span step that failed leaves nothing Save could keep.
    QCOMPARE(rig.Buttons().right(2), QString(spanStep && code != 0 ? "01" : "11"));
    // The step's command, then the block read back with what the card changed.
    const std::vector<uint16_t> codes = rig.traffic.Codes();
    // Compares the last seven commands, the step and the six reads after it, so a write sent ahead
    // of the step would not disturb the check.
    QCOMPARE(std::vector<uint16_t>(codes.end() - 7, codes.end()), Then({command}, kFullRead));
    const CardTraffic::Taken& step = rig.traffic.taken().end()[-7];
    QCOMPARE(int(step.length), 0);
    // The recorder took the page's message when the command arrived, so this proves that the
    // operator saw the notice before the step began, not merely at some time during it.
    QCOMPARE(step.message, QString("Command in Progress"));
  }

  // A step writes what changed in the block before the card calibrates on it.
  void changesReachTheCardBeforeTheStep() {
    Rig rig;
    rig.EnterWith(CalibratePage::kHardMethod);
    Rig::Type(rig.Edit("calLowWeightedit"), "10");
    rig.page.CalLowClick();
    // One changed field causes one write, of the 32 bytes from offset 32, and not of the whole
    // block. The write must precede command 100, or the card would calibrate with the old cal low
    // weight of 0.
    QCOMPARE(rig.traffic.Codes(), Then({104, 100}, kFullRead));
    QCOMPARE(int(rig.traffic.taken()[0].start), 32);
    QCOMPARE(int(rig.traffic.taken()[0].length), 32);
    QCOMPARE(rig.CalMessage(), kLowDone);
    // The kind of calibration travels with the next write.
    QCOMPARE(int(rig.Card([](sim::Card& c) { return c.image().I16(sim::image::kLastCalType); })), 0);
  }

  void communicationFailureDuringAStep_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("pending");
    // The hard steps count as pending once the command is on its way.
    QTest::newRow("hard") << int(CalibratePage::kHardMethod) << true;
    QTest::newRow("Y4") << int(CalibratePage::kY4Method) << false;
    QTest::newRow("soft") << int(CalibratePage::kSoftMethod) << false;
  }
  void communicationFailureDuringAStep() {
    QFETCH(int, method);
    QFETCH(bool, pending);
    Rig rig;
    rig.EnterWith(method);
    const uint16_t command = method == CalibratePage::kY4Method     ? module::command::kCalibrateY4
                             : method == CalibratePage::kSoftMethod ? module::command::kSoftCalibration
                                                                    : module::command::kCalibrateLow;
    // The card falls silent at the step's own command, so what came before still worked. CalLow
    // stays enabled in each case so that the step can be tried again.
    rig.traffic.SilenceAt(command);
    rig.page.CalLowClick();
    QCOMPARE(rig.CalMessage(), QString("Communication Failure!"));
    QCOMPARE(rig.page.calibrationPending(), pending);
    QCOMPARE(rig.Button("CalSave")->isEnabled(), pending);
    QVERIFY(rig.Button("CalLow")->isEnabled());
  }

  void softCalibrationTakesCapacityAndSensitivityAtItsStart_data() {
    QTest::addColumn<bool>("kilograms");
    QTest::addColumn<float>("capacity");
    QTest::addColumn<QString>("sensitivity");
    QTest::newRow("pounds") << false << 500.0f << "2.5 mV/V";
    // Covers unit conversion and lenient parsing together: 500 kg must be held as about 1102.31
    // lb, and "2,5 mV/V" read as 2.5 despite the comma and the trailing unit.
    QTest::newRow("kilograms, decimal comma") << true << 500.0f / 0.4535924f << "2,5 mV/V";
  }
  void softCalibrationTakesCapacityAndSensitivityAtItsStart() {
    QFETCH(bool, kilograms);
    QFETCH(float, capacity);
    QFETCH(QString, sensitivity);
    Rig rig;
    rig.Card([&](sim::Card& c) { c.image().SetU16(sim::image::kWeightUnits, kilograms); });
    rig.EnterWith(CalibratePage::kSoftMethod);
    const float heldCapacity = rig.block().capacity;
    rig.Edit("CapacityEdit")->setText("500");
    rig.Edit("VeqEdit")->setText(sensitivity);
    // Unlike the weight boxes, these two are set without Return, and the block must not have
    // changed yet. CalLowClick takes them, so a value still being edited is included when the step
    // starts.
    QCOMPARE(rig.block().capacity, heldCapacity);
    rig.page.CalLowClick();
    QCOMPARE(rig.block().capacity, capacity);
    QCOMPARE(rig.block().sensitivity, 2.5f);
    // The changed capacity and sensitivity go out in two writes before command 108, as the soft
    // calibration is computed from the values in the card.
    QCOMPARE(rig.traffic.Codes(), Then({104, 104, 108}, kFullRead));
    const auto card = rig.Card([](sim::Card& c) { return c.image(); });
    QCOMPARE(card.Float(sim::image::kCapacity), capacity);
    QCOMPARE(card.Float(sim::image::kSensitivity), 2.5f);
    QCOMPARE(rig.CalMessage(), QString("Calibration Complete"));
    QCOMPARE(int(rig.block().lastCalType), 2);
  }

  // The card would calibrate on the value held before: no calibration, the held value shown
  // again and marked.
  void softCalibrationRefusesAnEntryWithoutANumber_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("held");
    QTest::newRow("capacity") << "CapacityEdit" << "1000.000000";
    QTest::newRow("sensitivity") << "VeqEdit" << "2.000000";
  }
  void softCalibrationRefusesAnEntryWithoutANumber() {
    QFETCH(QString, edit);
    QFETCH(QString, held);
    Rig rig;
    rig.EnterWith(CalibratePage::kSoftMethod);
    QLineEdit* box = rig.Edit(qPrintable(edit));
    box->setText("lots");
    rig.page.CalLowClick();
    // The refusal appears in the label used for bad entries, while CalMessage stays empty because
    // no step was begun. Nothing is sent, so the card keeps its calibration.
    QCOMPARE(rig.Label("CalMessageLabel"), QString("Out of Range!"));
    QVERIFY(rig.traffic.taken().empty());
    QCOMPARE(box->text(), held);
    QVERIFY(ui::IsMarkedRejected(*box));
    QCOMPARE(rig.CalMessage(), QString());
    QVERIFY(!rig.page.calibrationPending());
    QCOMPARE(rig.Buttons(), QString("1000"));
  }

  // After a span step that failed the card holds the low step's zero under the old slope.
  void halfAHardCalibrationIsNeverKept_data() {
    QTest::addColumn<bool>("unanswered");
    QTest::newRow("span step refused by the card") << false;
    QTest::newRow("span step unanswered") << true;
  }
  void halfAHardCalibrationIsNeverKept() {
    QFETCH(bool, unanswered);
    Rig rig;
    // A copy of what the card has stored permanently, taken before the first step, to show at the
    // end that neither the failed step nor the restore touched it.
    const auto saved = rig.Card([](sim::Card& c) { return c.savedImage(); });
    rig.EnterWith(CalibratePage::kHardMethod);
    rig.page.CalLowClick();
    QCOMPARE(rig.CalMessage(), kLowDone);
    QCOMPARE(rig.Buttons(), QString("1111"));
    if (unanswered) {
      rig.traffic.SilenceAt(module::command::kCalibrateSpan);
    } else {
      rig.traffic.Force(module::command::kCalibrateSpan, module::result::kNotEnoughCounts);
    }
    rig.page.CalHighClick();
    // The card answers again.
    rig.traffic.SilenceAt(0);
    rig.Card([](sim::Card& c) { c.faults().silent = false; });
    QCOMPARE(rig.Buttons(), QString("1101"));
    rig.traffic.Clear();

    // An answer is prepared although no dialog should open: if one did, the test would record it
    // and go on instead of hanging. The click handler is called directly, past the disabled
    // button, so the handler itself has to refuse.
    rig.AnswerDialog(true);
    rig.page.CalSaveClick();
    QVERIFY(rig.traffic.taken().empty());
    // Leaving the page restores the old calibration: left in the card, the half one would be
    // kept by the next save of any page.
    rig.page.ExitPage();
    QVERIFY(!rig.dialogShown);
    QCOMPARE(rig.traffic.Codes(), Then({16}, kFullRead));
    const auto card = rig.Card([](sim::Card& c) { return c.image(); });
    // The low step had moved the zero in the working image. Command 16 must bring back the stored
    // one, and the block is then read again so that the page does not keep the abandoned values.
    QCOMPARE(card.I32(sim::image::kZeroCount), saved.I32(sim::image::kZeroCount));
    QVERIFY(rig.Card([](sim::Card& c) { return c.savedImage(); }) == saved);

    // A span step that goes through completes the calibration, which Save keeps.
    rig.EnterWith(CalibratePage::kHardMethod);
    rig.page.CalLowClick();
    // The second part fails the span step once and then lets it through. Save has to come back
    // without a new low step, so the ban on saving ends with the next good span step.
    rig.traffic.Force(module::command::kCalibrateSpan, module::result::kNotEnoughCounts);
    rig.page.CalHighClick();
    rig.traffic.Force(module::command::kCalibrateSpan, module::result::kDone);
    rig.page.CalHighClick();
    QCOMPARE(rig.Buttons(), QString("1111"));
  }

  // A scale whose sensors give 10% more than the card was calibrated for reads 1100 lb for
  // 1000 lb; calibrating makes it read right.
  void calibrationCorrectsTheWeight_data() {
    QTest::addColumn<int>("method");
    QTest::newRow("hard") << int(CalibratePage::kHardMethod);
    QTest::newRow("soft") << int(CalibratePage::kSoftMethod);
  }
  void calibrationCorrectsTheWeight() {
    QFETCH(int, method);
    Rig rig;
    rig.Card([](sim::Card& c) {
      // The card expects 2 mV/V, so sensors giving 2.2 produce 10% more signal and 1000 lb reads
      // about 1100. Checking this first proves that there is an error for the calibration to
      // remove.
      for (sim::LoadSensor& sensor : c.scale().sensors()) sensor.ratedOutputMvPerV = 2.2;
      c.scale().SetAppliedWeight(1000.0);
    });
    rig.Settle();
    QVERIFY(std::abs(rig.GrossWeight() - 1100.0f) < 1.0f);
    rig.Card([](sim::Card& c) { c.scale().SetAppliedWeight(0.0); });
    rig.Settle();

    rig.EnterWith(method);
    // Hard measures two loads: the empty scale, then the 1000 lb that match the span weight in the
    // block. Soft computes the slope from the entered 2.2 mV/V, so it needs no known weight, and
    // 1000 lb is put on afterwards just to check the result.
    if (method == CalibratePage::kHardMethod) {
      rig.page.CalLowClick();
      QCOMPARE(rig.CalMessage(), kLowDone);
      rig.Card([](sim::Card& c) { c.scale().SetAppliedWeight(1000.0); });
      rig.Settle();
      rig.page.CalHighClick();
      QCOMPARE(rig.CalMessage(), QString("Cal High successfully completed"));
    } else {
      rig.Edit("VeqEdit")->setText("2.2");
      rig.page.CalLowClick();
      QCOMPARE(rig.CalMessage(), QString("Calibration Complete"));
      rig.Card([](sim::Card& c) { c.scale().SetAppliedWeight(1000.0); });
      rig.Settle();
    }
    rig.AnswerDialog(true, "QA");
    rig.page.CalSaveClick();
    QCOMPARE(rig.CalMessage(), QString("Finished reading params"));
    QVERIFY2(std::abs(rig.GrossWeight() - 1000.0f) < 0.5f,
             qPrintable(QString::number(rig.state().weight.grossWeight)));
    const auto saved = rig.Card([](sim::Card& c) { return c.savedImage(); });
    // After the save the block was read back, so the count weight in the card's permanent image
    // and the one on the page must agree.
    QCOMPARE(saved.Float(sim::image::kCountWeight), rig.block().countWeight);
  }

  // The low step moves the card's zero; the span weight typed after it, as the instructions
  // have it, goes to the card in the zero's chunk just before the span step, which must find
  // the low step's zero there.
  void spanWeightTypedAfterTheLowStep() {
    Rig rig;
    const auto cardZero = [&rig] {
      return rig.Card([](sim::Card& c) { return c.image().I32(sim::image::kZeroCount); });
    };
    rig.Card([](sim::Card& c) {
      // Shifting the zero by a million counts makes the empty scale read more than 50 lb too low.
      // The low step then has to move the zero a long way, and a write that put the old zero back
      // could not go unnoticed.
      c.image().SetI32(sim::image::kZeroCount, c.image().I32(sim::image::kZeroCount) + 1000000);
    });
    rig.Settle();
    QVERIFY(rig.GrossWeight() < -50.0f);

    rig.EnterWith(CalibratePage::kHardMethod);
    rig.page.CalLowClick();
    QCOMPARE(rig.CalMessage(), kLowDone);
    const int32_t lowZero = cardZero();
    Rig::Type(rig.Edit("spanweightedit"), "800");
    rig.Card([](sim::Card& c) { c.scale().SetAppliedWeight(800.0); });
    rig.Settle();
    rig.page.CalHighClick();
    QCOMPARE(rig.CalMessage(), QString("Cal High successfully completed"));
    // The zero shares a chunk with the span weight, so it is rewritten before the span step. It
    // stays right because the block was read again after the low step and already holds the new
    // zero when 800 is typed.
    QCOMPARE(cardZero(), lowZero);
    QVERIFY2(std::abs(rig.GrossWeight() - 800.0f) < 0.5f,
             qPrintable(QString::number(rig.state().weight.grossWeight)));
  }

  // The virtual card's own Y4 verdicts on its load sensors.
  void y4CalibrationOnTheVirtualCard_data() {
    QTest::addColumn<QString>("sensors");
    QTest::addColumn<QString>("message");
    QTest::newRow("certified") << "" << "Y4 Cal successfully completed";
    QTest::newRow("one of another capacity") << "unequal"
                                             << "Calibration failure: unequal loadcell capacities";
    QTest::newRow("none certified") << "uncertified"
                                    << "Calibration failure: no Y4 loadcell detected";
  }
  void y4CalibrationOnTheVirtualCard() {
    QFETCH(QString, sensors);
    QFETCH(QString, message);
    Rig rig;
    // No result code is forced here: the card judges the sensors fitted to it. One sensor of 500
    // lb among the others makes the capacities unequal, and clearing the serials leaves no sensor
    // that counts as a Y4 cell.
    rig.Card([&](sim::Card& c) {
      auto& fitted = c.scale().sensors();
      if (sensors == "unequal") fitted[2].capacityLb = 500.0f;
      if (sensors == "uncertified") {
        for (sim::LoadSensor& sensor : fitted) sensor.serial.clear();
      }
    });
    rig.EnterWith(CalibratePage::kY4Method);
    rig.page.CalLowClick();
    QCOMPARE(rig.CalMessage(), message);
  }

  void saveWritesTheDateThenSavesAndRereads() {
    Rig rig;
    // A value other than -1 is planted so that the reset by the save can be seen. What was found
    // out about the sensors before must not survive a new calibration.
    rig.fixture.context->inspectorSensors = 3;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.page.CalLowClick();
    rig.traffic.Clear();
    rig.AnswerDialog(true, "JD");
    rig.page.CalSaveClick();
    QVERIFY(rig.dialogShown);

    // The order matters: command 4 stores what the card holds at that moment, so the date has to
    // be written first, and the reads come last to show the stored result.
    QCOMPARE(rig.traffic.Codes(), Then({104, 4}, kFullRead));
    const CardTraffic::Taken& date = rig.traffic.taken()[0];
    QCOMPARE(int(date.start), 156);
    QCOMPARE(int(date.length), 8);
    // Year, month and day are 16-bit values with the low byte first: 2025 is 0x07E9 and so E9 07,
    // then 6 and 14, each followed by a zero byte. The two initials fill the last two of the eight
    // bytes.
    const std::array<uint8_t, 8> record{0xE9, 0x07, 6, 0, 14, 0, 'J', 'D'};
    QVERIFY(std::equal(record.begin(), record.end(), date.data.begin()));
    QCOMPARE(date.message, QString("Saving Calibration Values"));
    QCOMPARE(int(rig.traffic.taken()[1].length), 0);
    QCOMPARE(rig.traffic.taken()[2].message, QString("Save Completed OK, Reading Params"));

    QCOMPARE(rig.CalMessage(), QString("Finished reading params"));
    QVERIFY(!rig.page.calibrationPending());
    QCOMPARE(rig.Buttons(), QString("1000"));
    QCOMPARE(rig.fixture.context->inspectorSensors, -1);
    QCOMPARE(rig.Label("LastCal"), QString("Last Calibration was Y4 Cal"));
    const auto saved = rig.Card([](sim::Card& c) { return c.savedImage(); });
    QCOMPARE(int(saved.I16(sim::image::kCalYear)), 2025);
    QCOMPARE(int(saved.I16(sim::image::kLastCalType)), 1);
    QCOMPARE(int(rig.block().calDay), 14);
  }

  // The record boxes show who calibrated and when as soon as the save is through, read back
  // from the card or, for a remote rack, as entered.
  void saveShowsTheNewDateAndInitialsAtOnce_data() {
    QTest::addColumn<int>("remote");
    QTest::newRow("local rack") << 0;
    QTest::newRow("remote rack") << 1;
  }
  void saveShowsTheNewDateAndInitialsAtOnce() {
    QFETCH(int, remote);
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    // Set after the entry, so both rows start from the same boxes. With a remote rack the save
    // reads nothing back, and the new date has to reach the boxes from what was entered.
    rig.state().settings().RemoteUnit = remote;
    QCOMPARE(rig.Edit("Initials")->text(), QString("RK"));
    rig.page.CalLowClick();
    rig.AnswerDialog(true, "JD");
    rig.page.CalSaveClick();
    QVERIFY(!rig.page.calibrationPending());
    QCOMPARE(rig.Edit("Initials")->text(), QString("JD"));
    QCOMPARE(rig.Edit("day")->text(), QString("14"));
    QCOMPARE(rig.Edit("month")->text(), QString("6"));
    QCOMPARE(rig.Edit("year")->text(), QString("2025"));
  }

  void saveRefusedInTheDialogSendsNothing() {
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.MakePending();
    const QString before = rig.CalMessage();
    // Initials are typed before Cancel is pressed, to prove that the dialog's entries reach the
    // block on OK alone. The block must still hold RK and 2024.
    rig.AnswerDialog(false, "ZZ");
    rig.page.CalSaveClick();
    QVERIFY(rig.dialogShown);
    QVERIFY(rig.traffic.taken().empty());
    QVERIFY(rig.page.calibrationPending());
    QCOMPARE(rig.Buttons(), QString("1011"));
    QCOMPARE(rig.CalMessage(), before);
    QCOMPARE(ui::InitialsText(rig.block().calInitials), QString("RK"));
    QCOMPARE(int(rig.block().calYear), 2024);
  }

  void saveFailureKeepsTheCalibrationPending_data() {
    QTest::addColumn<int>("silentAt");
    QTest::addColumn<std::vector<uint16_t>>("codes");
    // The recorder also lists a command that gets no answer, so each list ends with the one that
    // failed. If the date write fails, command 4 must not follow, or the card would store the
    // calibration under the old date.
    QTest::newRow("date write") << 104 << Codes({104});
    QTest::newRow("save command") << 4 << Codes({104, 4});
  }
  void saveFailureKeepsTheCalibrationPending() {
    QFETCH(int, silentAt);
    QFETCH(std::vector<uint16_t>, codes);
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.MakePending();
    rig.traffic.SilenceAt(static_cast<uint16_t>(silentAt));
    rig.AnswerDialog(true);
    rig.page.CalSaveClick();
    QCOMPARE(rig.traffic.Codes(), codes);
    QCOMPARE(rig.CalMessage(), QString("Communication Failure!"));
    QVERIFY(rig.page.calibrationPending());
    // Save and Cancel both stay available, so the operator can try again or go back to the old
    // calibration.
    QCOMPARE(rig.Buttons(), QString("1011"));
  }

  void saveOnARemoteRackLeavesTheReadForLater() {
    Rig rig;
    // The block is read through the remote area, where the steps then write it.
    rig.state().settings().RemoteUnit = 1;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.page.CalLowClick();
    QCOMPARE(rig.CalMessage(), QString("Y4 Cal successfully completed"));
    rig.traffic.Clear();
    rig.AnswerDialog(true, "RM");
    rig.page.CalSaveClick();
    QCOMPARE(rig.traffic.Codes(), Codes({104, 4}));
    QCOMPARE(rig.CalMessage(), QString());
    // The save marks the block as not read instead of reading it at once. This flag is what makes
    // the next entry fetch it; left set, the page would go on showing the block it had.
    QVERIFY(!rig.state().parametersRead);
    QVERIFY(!rig.page.calibrationPending());
    const auto saved = rig.Card([](sim::Card& c) { return c.savedImage(); });
    QCOMPARE(saved.bytes()[sim::image::kCalInitials], uint8_t('R'));
    QCOMPARE(saved.bytes()[sim::image::kCalInitials + 1], uint8_t('M'));

    // The next entry reads the block again, through the remote area.
    rig.page.CalibrateSheetEnter();
    // The recorder was not cleared after the save, so its two commands still head the list,
    // followed by the six reads of the entry.
    QCOMPARE(rig.traffic.Codes(), Then({104, 4}, kFullRead));
    QCOMPARE(rig.Edit("Initials")->text(), QString("RM"));
  }

  void initialsFromTheDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    // The length is given because a QByteArray built from a plain C string ends at the first zero
    // byte. Missing initials are stored as zeros, so an empty or single entry must clear the old
    // RK completely.
    QTest::newRow("empty") << "" << QByteArray("\0\0", 2) << "";
    QTest::newRow("one") << "J" << QByteArray("J\0", 2) << "J";
    QTest::newRow("three") << "ABC" << QByteArray("AB") << "AB";
  }
  void initialsFromTheDialog() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.MakePending();
    rig.AnswerDialog(true, typed);
    rig.page.CalSaveClick();
    const auto saved = rig.Card([](sim::Card& c) { return c.savedImage(); });
    QCOMPARE(saved.bytes()[sim::image::kCalInitials], uint8_t(stored[0]));
    QCOMPARE(saved.bytes()[sim::image::kCalInitials + 1], uint8_t(stored[1]));
    rig.page.CalibrateSheetEnter();
    QCOMPARE(rig.Edit("Initials")->text(), shown);
    QCOMPARE(rig.Edit("day")->text(), QString("14"));
    QCOMPARE(rig.Edit("month")->text(), QString("6"));
  }

  void initialsEditTakesTwoCharactersAsTyped() {
    Rig rig;
    auto* initials = rig.dialog.findChild<QLineEdit*>("Initials");
    // Keys are sent one by one, as an operator types, and the third must be ignored in the box
    // itself, not cut off when the record is stored.
    QTest::keyClicks(initials, "ABC");
    QCOMPARE(initials->text(), QString("AB"));
  }

  void dialogShowsStoredInitialsAndToday() {
    Rig rig;
    rig.page.CalibrateSheetEnter();
    rig.block().calInitials = {'M', '\0'};
    QString initials, day, month, year;
    // exec() does not return until the dialog closes, so the boxes are read from a timer inside
    // its event loop. The comparisons wait until afterwards: a failing QCOMPARE returns from the
    // function it stands in, which here would be the lambda, before reject() is reached, and the
    // dialog would stay open.
    QTimer::singleShot(0, &rig.dialog, [&] {
      initials = rig.dialog.findChild<QLineEdit*>("Initials")->text();
      day = rig.dialog.findChild<QLineEdit*>("day")->text();
      month = rig.dialog.findChild<QLineEdit*>("month")->text();
      year = rig.dialog.findChild<QLineEdit*>("year")->text();
      rig.dialog.reject();
    });
    rig.dialog.exec();
    QCOMPARE(rig.dialog.windowTitle(), QString("Calibration date"));
    QCOMPARE(initials, QString("M"));
    QCOMPARE(day, QString("14"));
    QCOMPARE(month, QString("6"));
    QCOMPARE(year, QString("2025"));
  }

  void cancelRestoresTheOldCalibration() {
    Rig rig;
    const float before = rig.Card([](sim::Card& c) {
      return c.image().Float(sim::image::kCountWeight);
    });
    rig.Card([](sim::Card& c) {
      for (sim::LoadSensor& sensor : c.scale().sensors()) sensor.ratedOutputMvPerV = 2.2;
    });
    rig.EnterWith(CalibratePage::kSoftMethod);
    rig.Edit("VeqEdit")->setText("2.2");
    rig.page.CalLowClick();
    QCOMPARE(rig.CalMessage(), QString("Calibration Complete"));
    // Makes sure that the soft calibration really changed the count weight in the card. Otherwise
    // the later match with the old value would prove nothing about the restore.
    QVERIFY(rig.Card([](sim::Card& c) { return c.image().Float(sim::image::kCountWeight); }) !=
            before);
    rig.traffic.Clear();

    rig.page.CancelClick();
    QCOMPARE(rig.traffic.Codes(), Then({16}, kFullRead));
    QCOMPARE(rig.traffic.taken()[0].message, QString("Restoring Old Calibration Values"));
    QCOMPARE(int(rig.traffic.taken()[0].length), 0);
    QCOMPARE(rig.traffic.taken()[1].message, QString("Restore Completed OK, reading params"));
    QCOMPARE(rig.CalMessage(), QString("Finished reading params"));
    QCOMPARE(rig.block().countWeight, before);
    // The type has to go back from 2 to 0 along with the weights, which shows that the whole block
    // was read after the restore.
    QCOMPARE(int(rig.block().lastCalType), 0);
    QVERIFY(!rig.page.calibrationPending());
    QCOMPARE(rig.Buttons(), QString("1000"));
  }

  void cancelWithoutTheCard() {
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.MakePending();
    rig.traffic.SilenceAt(module::command::kRestoreCalibration);
    rig.page.CancelClick();
    QCOMPARE(rig.CalMessage(), QString("Communication Failure!"));
    // A cancel ends the pending state even when the card does not answer, unlike a failed save,
    // which keeps it. Otherwise the operator could not get out of the calibration while the card
    // is away.
    QVERIFY(!rig.page.calibrationPending());
    QCOMPARE(rig.Buttons(), QString("1000"));
  }

  void escapeCancelsAPendingCalibration() {
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.page.show();
    rig.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.page));
    // The first Escape has nothing to cancel and must not send a restore; the second comes with a
    // calibration pending and does the same as the Cancel button.
    QTest::keyClick(&rig.page, Qt::Key_Escape);
    QVERIFY(rig.traffic.taken().empty());

    rig.MakePending();
    QTest::keyClick(&rig.page, Qt::Key_Escape);
    QCOMPARE(rig.traffic.Codes(), Then({16}, kFullRead));
    QVERIFY(!rig.page.calibrationPending());
  }

  void leavingThePageWithACalibrationPending_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<std::vector<uint16_t>>("codes");
    // Refusing the dialog lets the operator leave, but sends neither a save nor a restore.
    // Accepting it runs the same sequence as the Save button: date, save command, full read.
    QTest::newRow("dialog refused") << false << Codes({});
    QTest::newRow("dialog accepted") << true << Then({104, 4}, kFullRead);
  }
  void leavingThePageWithACalibrationPending() {
    QFETCH(bool, ok);
    QFETCH(std::vector<uint16_t>, codes);
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.MakePending();
    rig.AnswerDialog(ok);
    rig.page.ExitPage();
    QVERIFY(rig.dialogShown);
    QCOMPARE(rig.traffic.Codes(), codes);
    // Unsaved and not restored: the next entry forgets it.
    rig.page.EnterPage();
    QVERIFY(!rig.page.calibrationPending());
    QCOMPARE(rig.Buttons(), QString("1000"));
  }

  void leavingThePageWithNothingPending() {
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    // The answer is ready in case a dialog opens by mistake: it would be closed and recorded in
    // dialogShown, so the test fails instead of waiting for ever.
    rig.AnswerDialog(true);
    rig.page.ExitPage();
    QVERIFY(!rig.dialogShown);
    QVERIFY(rig.traffic.taken().empty());
  }

  // While the page is shown the gross weight and the motion lamp follow the scale between
  // steps. A tick falling due inside a step's wait sends nothing: the step runs alone.
  void weightBetweenStepsNeverDuringOne() {
    Rig rig;
    rig.Settle();
    rig.EnterWith(CalibratePage::kHardMethod);
    QLineEdit* gross = rig.Edit("CalGross");
    QVERIFY(rig.page.weightPollEnabled());
    rig.Tick();
    // One tick costs one command, 107, the read of the weight record. That is how the checks below
    // tell a weight read from a step's own traffic.
    QCOMPARE(rig.traffic.Codes(), Codes({107}));
    QVERIFY(gross->isEnabled());
    QVERIFY(gross->text().endsWith(" lbs"));
    QVERIFY(std::abs(gross->text().toFloat() - rig.state().weight.grossWeight) < 0.001f);
    QCOMPARE(rig.Lamp(), ui::LiveWeightPage::kLampGreen);

    rig.Card([](sim::Card& c) { c.scale().StartMotion(std::chrono::seconds(30), 40.0); });
    rig.fixture.rack().RunScans(3);
    rig.Tick();
    QCOMPARE(rig.Lamp(), ui::LiveWeightPage::kLampRed);
    rig.Settle();

    TickInside inside(rig.page);
    // Without this the display might not be called during such short transactions, and then no
    // tick would fall inside a step.
    test_support::ShowProgressAtOnce(rig.state());
    for (const auto& step : {&CalibratePage::CalLowClick, &CalibratePage::CalHighClick}) {
      rig.traffic.Clear();
      // The display is attached for the step alone. The Tick further down is an ordinary one,
      // outside any transaction, and must read the weight again.
      rig.state().AttachProgressDisplay(&inside);
      (rig.page.*step)();
      rig.state().AttachProgressDisplay(nullptr);
      QVERIFY(inside.ticks > 0);
      const uint16_t code = step == &CalibratePage::CalLowClick ? 100 : 101;
      // A weight read slipped in by the display would show up as a 107 in this list. The exact
      // match proves that the step's commands ran undisturbed, with 100 for the low step and 101
      // for the span step.
      QCOMPARE(rig.traffic.Codes(), Then({code}, kFullRead));
      QCOMPARE(rig.Label("CalWeightMessage"), QString());
      QVERIFY(rig.page.weightPollEnabled());
      // The weight shown is the one before the step until the next tick reads it.
      QVERIFY(!gross->isEnabled());
      QCOMPARE(rig.Instructions(), kHardInstructions);
      rig.Tick();
      QCOMPARE(rig.traffic.Codes().back(), uint16_t{107});
      QVERIFY(gross->isEnabled());
    }

    rig.page.ExitPage();
    QVERIFY(!rig.page.weightPollEnabled());
  }

  // A read that fails stops the reads, each of which would hold the page up as long; the next
  // step starts them again.
  void weightReadFailure() {
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    rig.Card([](sim::Card& c) { c.faults().silent = true; });
    rig.Tick();
    QCOMPARE(rig.Label("CalWeightMessage"), QString("Communication Failure!"));
    QCOMPARE(rig.Edit("CalGross")->text(), QString());
    QVERIFY(!rig.page.weightPollEnabled());
    // The card answers again before the next tick, so the empty traffic shows that the page itself
    // has stopped asking and is not just failing a second time.
    rig.Card([](sim::Card& c) { c.faults().silent = false; });
    rig.traffic.Clear();
    rig.Tick();
    QVERIFY(rig.traffic.taken().empty());

    rig.page.CalLowClick();
    QVERIFY(rig.page.weightPollEnabled());
    rig.Tick();
    QCOMPARE(rig.Label("CalWeightMessage"), QString());
    QVERIFY(!rig.Edit("CalGross")->text().isEmpty());
  }

  // F5 reads the block again only with nothing pending: after a step the block was read, and
  // the calibration waits for Save or Cancel.
  void rereadKeepsAPendingCalibration() {
    Rig rig;
    rig.EnterWith(CalibratePage::kY4Method);
    QVERIFY(rig.page.RereadsParameterBlock());
    rig.page.Reread();
    QCOMPARE(rig.traffic.Codes(), kFullRead);

    rig.MakePending();
    QVERIFY(!rig.page.RereadsParameterBlock());
    rig.page.Reread();
    // With a calibration pending, the same call reads just the weight. A full read is left out,
    // and the pending state and the buttons stay as they were.
    QCOMPARE(rig.traffic.Codes(), Codes({107}));
    QVERIFY(rig.page.calibrationPending());
    QCOMPARE(rig.Buttons(), QString("1011"));
  }

  // The designed captions gave Alt+H to Hard and CalHigh and Alt+S to Soft and Save, so those
  // keys only moved the focus. Alt+H is left to the Help menu.
  void altKeysPressTheirOwnControl_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::newRow("L") << int(Qt::Key_L) << "CalLow";
    QTest::newRow("I") << int(Qt::Key_I) << "CalHigh";
    QTest::newRow("S") << int(Qt::Key_S) << "CalSave";
    QTest::newRow("C") << int(Qt::Key_C) << "Cancel";
    QTest::newRow("4") << int(Qt::Key_4) << "Y4";
    QTest::newRow("A") << int(Qt::Key_A) << "Hard";
    QTest::newRow("O") << int(Qt::Key_O) << "Soft";
    // No control has an empty name, so this row expects that none of the spied buttons is pressed.
    QTest::newRow("H") << int(Qt::Key_H) << "";
  }
  void altKeysPressTheirOwnControl() {
    QFETCH(int, key);
    QFETCH(QString, control);
    Rig rig;
    rig.EnterWith(CalibratePage::kHardMethod);
    // A hard low step answered with motion leaves all four buttons enabled. That is needed because
    // a disabled button does not react to its key, and the test could not tell this from a wrong
    // caption.
    rig.traffic.Force(module::command::kCalibrateLow, module::result::kMotionBit);
    rig.page.CalLowClick();
    QCOMPARE(rig.Buttons(), QString("1111"));
    rig.page.show();
    rig.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.page));

    // The spies are held by pointer because a QSignalSpy cannot be copied. Keying them by control
    // name lets one loop check both the control that must react and those that must not.
    std::map<QString, std::unique_ptr<QSignalSpy>> pressed;
    for (const char* name : {"CalLow", "CalHigh", "CalSave", "Cancel"}) {
      pressed[name] = std::make_unique<QSignalSpy>(rig.Button(name), &QPushButton::pressed);
    }
    for (const auto& [method, name] : {std::pair{CalibratePage::kY4Method, "Y4"},
                                       std::pair{CalibratePage::kHardMethod, "Hard"},
                                       std::pair{CalibratePage::kSoftMethod, "Soft"}}) {
      pressed[name] = std::make_unique<QSignalSpy>(rig.MethodItem(method), &QRadioButton::pressed);
    }
    // The press comes at once; the click it leads to would need the event loop.
    QTest::keyClick(&rig.page, Qt::Key(key), Qt::AltModifier);
    for (const auto& [name, spy] : pressed) QCOMPARE(spy->count(), name == control ? 1 : 0);
  }
};

// Supplies the main function with the application object that widgets need, then runs the slots of
// the class. The moc include below is required because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(CalibratePageTest)
#include "calibrate_page_test.moc"
