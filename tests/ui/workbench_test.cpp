// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"
#include "sim/card_commands.h"
#include "sim/parameter_image.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/file_menu.h"
#include "app/main_window.h"
#include "module/certificate_identity.h"
#include "module/history_log.h"
#include "module/parameter_backup.h"
#include "rack_window_services.h"
#include "support/card_traffic.h"
#include "ui/cal_date_dialog.h"
#include "ui/calibrate_page.h"
#include "ui/differences_dialog.h"

using namespace vesmer;
using app::FileMenu;
using app::TForm1;

namespace {

// A main window over the in-process virtual rack, shown and active, in a settings folder of
// its own.
class Bench : public testing::RackWindowServices {
 public:
  // The base class supplies the services, and Make() turns them into the window's argument. The
  // window is shown and made active here because later steps send it clicks, keys and the Ctrl+S
  // shortcut, and Qt gives shortcuts to the active window.
  Bench() {
    window = std::make_unique<TForm1>(Make());
    window->show();
    QApplication::setActiveWindow(window.get());
    (void)QTest::qWaitForWindowActive(window.get());
  }

  QTabWidget* pages() { return window->findChild<QTabWidget*>("PageControl"); }
  // Finds the page by object name and then its tab index. A name that matches no page gives a null
  // widget, for which indexOf returns -1.
  int IndexOf(const char* page) { return pages()->indexOf(pages()->findChild<QWidget*>(page)); }
  // Switches by code, which raises no question about unsaved edits, so tests use it to reach a
  // starting page. ClickTab goes through the tab bar's mouse handling and does raise it.
  void SwitchTo(const char* page) { pages()->setCurrentIndex(IndexOf(page)); }
  // The operator clicks the tab of `page`.
  void ClickTab(const char* page) {
    QTabBar* bar = pages()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(IndexOf(page)).center());
  }
  QString Shown() { return pages()->currentWidget()->objectName(); }
  QString TabText(const char* page) { return pages()->tabText(IndexOf(page)); }
  // isVisibleTo(p) tells whether the label would show if its page did, so the answer also holds
  // for a page that is not the current tab. Plain isVisible would be false there.
  bool UnsavedLineShown(const char* page) {
    QWidget* p = pages()->findChild<QWidget*>(page);
    return p->findChild<QLabel*>("UnsavedChanges")->isVisibleTo(p);
  }
  // Types `text` into an edit of the shown page and presses Enter, which leaves it.
  void Type(const char* edit, const QString& text) {
    // The edit is looked up in the current page, so that page must be shown first. setText
    // replaces the whole formatted text, unit included, and the Return key is what makes the page
    // take the value.
    auto* line = pages()->currentWidget()->findChild<QLineEdit*>(edit);
    line->setFocus();
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
  }
  // Hands the callable to the rack's WithCard and returns its result. The plain auto return type
  // drops references, so a reference into the card comes back as a copied value.
  template <typename Fn>
  auto Card(Fn&& fn) {
    return rack->WithCard(std::forward<Fn>(fn));
  }
  float CardFloat(size_t offset) {
    return Card([offset](sim::Card& c) { return c.image().Float(offset); });
  }
  // Reads the saved image, which the card keeps apart from the one CardFloat reads. A test that
  // compares through this checks that a save took place, not merely that the value reached the
  // card.
  float SavedFloat(size_t offset) {
    return Card([offset](sim::Card& c) { return c.savedImage().Float(offset); });
  }
  // A running count of commands the card has taken. Equal counts before and after an action show
  // that it sent nothing.
  uint64_t Commands() {
    return Card([](sim::Card& c) { return c.commandsTaken(); });
  }
  FileMenu& menu() { return window->fileMenu(); }
  QString File(const char* name) { return dir.filePath(name); }

  // As a member of the derived class the window is destroyed before the base, so the services it
  // was made from outlive it.
  std::unique_ptr<TForm1> window;
};

// Answers the next message box with `button`, once it is shown; `texts` collects its text.
class Answer {
 public:
  // A message box blocks the caller in its own event loop, so the answer has to come from a timer
  // that runs inside that loop. Create the object before the action that raises the box. The box
  // must offer the given standard button, since the pointer looked up for it is used directly.
  explicit Answer(QMessageBox::StandardButton button) : button_(button) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text_ = box->text();
      // Stopped before the click, so one object answers one box. A second question in the same
      // scope would stay open unless another Answer is waiting for it.
      timer_.stop();
      box->button(button_)->click();
    });
    timer_.start();
  }
  // Tells from the recorded text whether a box was answered, so it relies on the box having a
  // non-empty text.
  bool given() const { return !text_.isEmpty(); }
  const QString& text() const { return text_; }

 private:
  QMessageBox::StandardButton button_;
  // Being a member, the timer ends with the object. Tests put an Answer in its own block so that
  // one which met no box cannot answer a later question.
  QTimer timer_;
  QString text_;
};

// Answers the prompts as they come: the message box by its button captioned `choice`, the
// calibration-date dialog with OK or Cancel. `asked` collects the message boxes' texts.
class AnswerPrompts {
 public:
  // Unlike Answer, the timer keeps running after a click, because one action can raise a message
  // box and then the date dialog. With "Save" as the choice, the first tick clicks the box and a
  // later one finds the dialog.
  AnswerPrompts(QString choice, bool dateOk) : choice_(std::move(choice)), dateOk_(dateOk) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        asked << box->text();
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        for (QAbstractButton* button : box->buttons()) {
          // Leaves the handler at the first matching caption, as the click may close the box whose
          // buttons are being walked. If no caption matched, the box would stay open and its text
          // would be added again at each tick, so a count of one in `asked` also shows that the
          // first look settled it.
          if (button->text() == choice_) return button->click();
        }
      }
      if (auto* dialog = qobject_cast<ui::TForm9*>(modal)) {
        dateShown = true;
        dialog->findChild<QPushButton*>(dateOk_ ? "OkBtn" : "CancelBtn")->click();
      }
    });
    timer_.start();
  }

  QStringList asked;
  QStringList buttons;
  bool dateShown = false;

 private:
  QString choice_;
  bool dateOk_;
  QTimer timer_;
};

// These are the object names of the pages, which findChild needs, and not the tab captions:
// "ParamSheet" is the tab captioned "Parameters".
const char* kParam = "ParamSheet";
const char* kSetpoint = "SetpointSheet";
const char* kLive = "LiveWeightSheet";

}  // namespace

// Tests that need a window build their own Bench, so no card content or settings pass from one to
// the next. They act through the window as an operator would, then check both sides: what the
// widgets show and what the virtual card received, holds and has saved. Prompts are modal, so an
// answering object is set up before the action that raises one.
class WorkbenchTest : public QObject {
  Q_OBJECT

 private slots:
  // A calibration done and not saved is decided about before the page is left: Save (the
  // date dialog), Undo (the card's old calibration back, read again) or Stay. A date dialog
  // refused is Stay, with Save and Cancel still there to use.
  void leavingWithACalibrationPendingAsksSaveUndoOrStay_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("dateOk");
    QTest::addColumn<bool>("left");
    QTest::addColumn<std::vector<uint16_t>>("codes");
    // One whole read of the parameter block is six chunk reads, each a command 105. Undo and Save
    // are followed by such a read when the next page is entered.
    const std::vector<uint16_t> read(6, 105);
    // Joins two code lists. then({16}, read) gives 16 and six times 105, seven codes; then({104,
    // 4}, read) gives eight.
    auto then = [](std::vector<uint16_t> head, const std::vector<uint16_t>& tail) {
      head.insert(head.end(), tail.begin(), tail.end());
      return head;
    };
    QTest::newRow("stay") << "Stay" << true << false << std::vector<uint16_t>{};
    QTest::newRow("undo") << "Undo" << true << true << then({16}, read);
    QTest::newRow("save") << "Save" << true << true << then({104, 4}, read);
    // The date dialog is refused here, so `left` is false although the choice is Save: the page
    // stays and the calibration is still pending.
    QTest::newRow("save, date dialog cancelled") << "Save" << false << false
                                                << std::vector<uint16_t>{};
  }
  void leavingWithACalibrationPendingAsksSaveUndoOrStay() {
    QFETCH(QString, choice);
    QFETCH(bool, dateOk);
    QFETCH(bool, left);
    QFETCH(std::vector<uint16_t>, codes);
    Bench bench;
    // The dialog works on the window's own block and the bench clock. It is installed before the
    // calibration, so it is in place when the Save choice asks for the date.
    auto* dateDialog = new ui::TForm9(bench.window->state().block, bench.clock, bench.window.get());
    bench.window->SetCalibrationDateDialog(dateDialog);
    test_support::CardTraffic<int> traffic(*bench.rack);
    bench.ClickTab("CalibrateSheet");
    traffic.Force(module::command::kCalibrateY4, module::result::kMotionBit);
    auto* page = bench.pages()->currentWidget()->findChild<ui::CalibratePage*>();
    QVERIFY(page);
    page->findChild<QPushButton*>("CalLow")->click();
    QVERIFY(page->calibrationPending());
    // Forgets the commands of the page entry and of the calibration itself, so that the codes
    // compared later begin with what the prompt's answer caused.
    traffic.Clear();

    AnswerPrompts answers(choice, dateOk);
    bench.ClickTab(kParam);
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(answers.asked[0].contains("calibration"));
    // The order of buttons in a message box depends on the platform's style, so the captions are
    // sorted before they are compared.
    answers.buttons.sort();
    QCOMPARE(answers.buttons, (QStringList{"Save", "Stay", "Undo"}));
    QCOMPARE(answers.dateShown, choice == "Save");
    QCOMPARE(bench.Shown(), QString(left ? kParam : "CalibrateSheet"));
    // The tab bar is checked apart from the page, because a refused change must leave the
    // highlighted tab in step with the page still shown.
    QCOMPARE(bench.pages()->tabBar()->currentIndex(), bench.IndexOf(left ? kParam : "CalibrateSheet"));
    // The page's weight reads may come between; the page entered next reads what it shows.
    std::vector<uint16_t> sent = traffic.Codes();
    std::erase(sent, module::command::kReadWeight);
    // Compares just the beginning of the traffic, as the entered page may send more. For Undo the
    // first seven codes count. The min keeps a shorter list as it is, where resize alone would pad
    // it with zeros.
    sent.resize(std::min(sent.size(), codes.size()));
    QCOMPARE(sent, codes);
    QCOMPARE(page->calibrationPending(), !left);
    QCOMPARE(page->findChild<QPushButton*>("CalSave")->isEnabled(), !left);
    QCOMPARE(page->findChild<QPushButton*>("Cancel")->isEnabled(), !left);
  }

  void unsavedEditsAreMarkedAndAskedAboutWhenLeaving_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("offset");
    QTest::newRow("tare") << kParam << "tareweightedit"
                          << "Parameters" << int(sim::image::kTareWeight);
    // The offset of a set point's value is the start of that set point's record plus the place of
    // the value within it. The tare above is a single field with an offset of its own.
    QTest::newRow("set point 1") << kSetpoint << "Value1edit"
                                 << "Setpoint"
                                 << int(sim::image::kSetpoint[0] + sim::image::kSetpointValue);
  }
  void unsavedEditsAreMarkedAndAskedAboutWhenLeaving() {
    QFETCH(QString, page);
    QFETCH(QString, edit);
    QFETCH(QString, caption);
    QFETCH(int, offset);
    const QByteArray name = page.toLatin1();
    Bench bench;
    bench.SwitchTo(name);
    const float card = bench.CardFloat(offset);
    QVERIFY(!bench.UnsavedLineShown(name));

    // Typing the value shown changes nothing; a new one is marked.
    auto* line = bench.pages()->currentWidget()->findChild<QLineEdit*>(edit);
    // The text typed back is the formatted one, with padding and unit, so the page must parse its
    // own display to the same value and see no edit.
    bench.Type(edit.toLatin1(), line->text());
    QCOMPARE(bench.TabText(name), caption);
    bench.Type(edit.toLatin1(), "12");
    QCOMPARE(bench.TabText(name), caption + " *");
    QVERIFY(bench.UnsavedLineShown(name));

    {
      Answer stay(QMessageBox::Cancel);
      bench.ClickTab(kLive);
      QVERIFY(stay.given());
      QVERIFY(stay.text().contains("The " + caption + " page has changes"));
    }
    QCOMPARE(bench.Shown(), page);

    {
      Answer discard(QMessageBox::Discard);
      bench.ClickTab(kLive);
      QVERIFY(discard.given());
    }
    QCOMPARE(bench.Shown(), QString(kLive));
    QCOMPARE(bench.TabText(name), caption);
    // The block holds the card's value again, for every page; the card was never written.
    module::ParameterImage image{};
    // Turning the block back into wire form and comparing it with the image held in the state
    // checks all the fields this conversion writes, not just the one that was edited.
    module::MemoryToWire(bench.window->state().block, image);
    QCOMPARE(image, bench.window->state().image);
    QCOMPARE(bench.CardFloat(offset), card);

    // Leaving without an edit asks nothing.
    bench.ClickTab(name);
    // No Answer is waiting here, so an unexpected question would block the test instead of passing
    // unnoticed.
    QCOMPARE(bench.Shown(), page);
    bench.ClickTab(kLive);
    QCOMPARE(bench.Shown(), QString(kLive));
  }

  // Every way the operator picks another tab asks; the code's own switches do not.
  void keysAndTheWheelAskToo() {
    Bench bench;
    bench.SwitchTo(kParam);
    bench.Type("tareweightedit", "12");
    QTabBar* bar = bench.pages()->tabBar();
    // Arms a Cancel, runs one way of picking a tab, and is true if the question came and the page
    // stayed. Since Cancel keeps the edit, each call starts from the same state as the one before.
    const auto stays = [&](const std::function<void()>& pick) {
      Answer stay(QMessageBox::Cancel);
      pick();
      return stay.given() && bench.Shown() == kParam;
    };
    QVERIFY(stays([&] { QTest::keyClick(bar, Qt::Key_Right); }));
    QVERIFY(stays([&] { QTest::keyClick(bar, Qt::Key_Home); }));
    QVERIFY(stays([&] { QTest::keyClick(bench.pages(), Qt::Key_PageDown, Qt::ControlModifier); }));
    QVERIFY(stays([&] {
      // An angle delta of -120 is one notch of a common mouse wheel, turned towards the user,
      // which moves a tab bar to its next tab. sendEvent delivers it at once, so the question has
      // been answered when it returns.
      QWheelEvent wheel(bar->rect().center(), bar->mapToGlobal(bar->rect().center()), {}, {0, -120},
                        Qt::NoButton, {}, Qt::NoScrollPhase, false);
      QApplication::sendEvent(bar, &wheel);
    }));
    QCOMPARE(bench.TabText(kParam), QString("Parameters *"));
  }

  void saveOnLeavingWritesTheCardAndAnEditClearsParametersSaved() {
    Bench bench;
    bench.SwitchTo(kParam);
    bench.Type("tareweightedit", "12");
    {
      Answer save(QMessageBox::Save);
      bench.ClickTab(kSetpoint);
      QVERIFY(save.given());
    }
    QCOMPARE(bench.Shown(), QString(kSetpoint));
    QCOMPARE(bench.SavedFloat(sim::image::kTareWeight), 12.0f);
    QCOMPARE(bench.TabText(kParam), QString("Parameters"));

    // Ctrl+S saves the page shown; its next edit takes "Parameters Saved" away.
    bench.Type("Value1edit", "40");
    // The message box took the activation while it was open. The main window needs it back before
    // Ctrl+S, or the shortcut may not fire.
    QApplication::setActiveWindow(bench.window.get());
    QVERIFY(QTest::qWaitForWindowActive(bench.window.get()));
    QTest::keyClick(bench.window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(bench.SavedFloat(sim::image::kSetpoint[0] + sim::image::kSetpointValue), 40.0f);
    auto* message = bench.window->findChild<QLabel*>("SetpointEditMsg");
    // The comparison is exact and the message is padded with blanks to 20 characters: 16 of text
    // and four blanks here, 12 and eight for "Save Failed!". Trimming either text in the page
    // breaks these checks.
    QCOMPARE(message->text(), QString("Parameters Saved    "));
    QCOMPARE(bench.TabText(kSetpoint), QString("Setpoint"));
    bench.Type("Value1edit", "41");
    QCOMPARE(message->text(), QString());
  }

  void aSaveThatFailsKeepsThePage() {
    Bench bench;
    bench.SwitchTo(kParam);
    bench.Type("tareweightedit", "12");
    // Silenced after the page has loaded and the edit is made, so what fails is the save and not
    // the read before it.
    bench.Card([](sim::Card& c) { c.state().faults.silent = true; });
    {
      Answer save(QMessageBox::Save);
      bench.ClickTab(kLive);
      QVERIFY(save.given());
    }
    QCOMPARE(bench.Shown(), QString(kParam));
    QCOMPARE(bench.window->findChild<QLabel*>("ParamMessage")->text(),
             QString("Save Failed!        "));
    QCOMPARE(bench.TabText(kParam), QString("Parameters *"));
  }

  void closingAsksAboutUnsavedEditsAndAWaitingCalibration() {
    Bench bench;
    // Closing hides the window but does not destroy it, as the bench still owns it. That is why
    // the test can show the same window again and go on.
    QVERIFY(bench.window->close());  // nothing unsaved: no question
    bench.window->show();
    bench.SwitchTo(kParam);
    bench.Type("tareweightedit", "12");
    {
      Answer cancel(QMessageBox::Cancel);
      QVERIFY(!bench.window->close());
      QVERIFY(cancel.given());
      QVERIFY(cancel.text().contains("Parameters: unsaved changes"));
    }
    QVERIFY(bench.window->isVisible());
    {
      Answer save(QMessageBox::Save);
      QVERIFY(bench.window->close());
      QVERIFY(save.given());
    }
    QCOMPARE(bench.SavedFloat(sim::image::kTareWeight), 12.0f);

    // A calibration that ran and waits for its Save.
    bench.window->show();
    bench.SwitchTo("CalibrateSheet");
    auto* calibrate = bench.window->findChild<ui::CalibratePage*>("CalibrateSheet");
    // Runs the step by a direct call with the page's default method. The card's usual answer must
    // leave a calibration pending, which the next line checks before the close question is tried.
    calibrate->CalLowClick();
    QVERIFY(calibrate->calibrationPending());
    {
      Answer cancel(QMessageBox::Cancel);
      QVERIFY(!bench.window->close());
      QVERIFY(cancel.text().contains("Calibrate: a calibration waits for its Save"));
    }
    {
      Answer discard(QMessageBox::Discard);
      QVERIFY(bench.window->close());
      QVERIFY(discard.given());
    }
  }

  void backupCompareAndRestoreFromTheWindow() {
    Bench bench;
    bench.SwitchTo(kParam);
    const QString file = bench.File("card.backup");
    QCOMPARE(bench.menu().BackUpCard(file).message, "Parameter image saved to " + file);
    QVERIFY(QFile(file).size() > 360);

    std::vector<module::FieldDifference> differences;
    QVERIFY(bench.menu().CompareWithFile(file, differences).done);
    QVERIFY(differences.empty());

    // Changes the card behind the window's back, without any command. Two fields differ from the
    // file afterwards, yet one difference is expected.
    bench.Card([](sim::Card& c) {
      c.image().SetFloat(sim::image::kTareWeight, 55.0f);
      c.image().SetFloat(sim::image::kCurrentGain, 0.005f);  // the factory part is left out
    });
    QVERIFY(bench.menu().CompareWithFile(file, differences).done);
    QCOMPARE(differences.size(), size_t(1));
    QCOMPARE(differences[0].name, std::string("tareWeight"));
    QCOMPARE(differences[0].card, std::string("55.000"));
    QCOMPARE(differences[0].file, std::string("0.000"));
    QCOMPARE(differences[0].unit, std::string("lbs"));

    // Refused at the question: nothing written.
    size_t asked = 0;
    // Stands in for the operator's "no" and records how many differences were put to the question.
    // The count of one proves that the question was reached.
    const auto refuse = [&](const auto& shown) {
      asked = shown.size();
      return false;
    };
    const FileMenu::Outcome refused = bench.menu().RestoreFromFile(file, refuse);
    QVERIFY(!refused.done);
    // A refusal by the operator gives an outcome that is not done and has no message; failures
    // carry a message. Callers can tell the two apart by this.
    QVERIFY(refused.message.isEmpty());
    QCOMPARE(asked, size_t(1));
    QCOMPARE(bench.CardFloat(sim::image::kTareWeight), 55.0f);

    const FileMenu::Outcome restored =
        bench.menu().RestoreFromFile(file, [](const auto&) { return true; });
    QVERIFY2(restored.done, qPrintable(restored.message));
    QCOMPARE(bench.SavedFloat(sim::image::kTareWeight), 0.0f);
    QCOMPARE(bench.CardFloat(sim::image::kCurrentGain), 0.005f);
    // The page shown shows the card's new value, not the one it showed before.
    QCOMPARE(bench.window->findChild<QLineEdit*>("tareweightedit")->text(),
             QString("     0.000 lbs"));
  }

  // Another card's backup: refused without the question; the question shows the fields
  // without the calibration and offers it; the answer decides whether it is written.
  void restoreOfAnotherCardsBackupAsksAndKeepsTheCalibrationUnlessTicked() {
    Bench bench;
    bench.SwitchTo(kParam);
    const QString file = bench.File("other.backup");
    QVERIFY(bench.menu().BackUpCard(file).done);
    // A new serial number makes the backup another card's. One changed calibration field and one
    // ordinary field let the test see each land in its own list.
    bench.Card([](sim::Card& c) {
      c.factory().serialNumber = 44100999;
      c.image().SetI32(sim::image::kZeroCount, 61234);
      c.image().SetFloat(sim::image::kTareWeight, 55.0f);
    });
    // This would agree if asked, so the refusal that follows cannot come from the operator's
    // answer. It results from calling without the second callback, the one for another card.
    const auto never = [](const auto&) { return true; };

    const FileMenu::Outcome refused = bench.menu().RestoreFromFile(file, never);
    QVERIFY(!refused.done);
    QCOMPARE(refused.message,
             file + " is a backup of card 44100123, not of this card (44100999).");
    QCOMPARE(bench.CardFloat(sim::image::kTareWeight), 55.0f);

    // The order matters. The pass without calibration leaves 61234 on the card, so zeroCount still
    // differs in the second pass; the other way round, the first pass would overwrite it and there
    // would be nothing to offer. The tare is set to 55 again each time because the restore brings
    // it back to 0.
    for (const bool withCalibration : {false, true}) {
      bench.Card([](sim::Card& c) { c.image().SetFloat(sim::image::kTareWeight, 55.0f); });
      std::vector<std::string> shown, offered;
      int32_t fileSerial = 0, cardSerial = 0;
      // The same-card callback returns false, yet the restore must succeed: for another card's
      // file the second callback decides, and its bool argument carries the tick for the
      // calibration.
      const FileMenu::Outcome outcome = bench.menu().RestoreFromFile(
          file, [](const auto&) { return false; },
          [&](const FileMenu::OtherCardRestore& other, bool& calibration) {
            for (const auto& d : other.differences) shown.push_back(d.name);
            offered = other.calibration;
            fileSerial = other.fileSerial;
            cardSerial = other.cardSerial;
            calibration = withCalibration;
            return true;
          });
      QVERIFY2(outcome.done, qPrintable(outcome.message));
      QCOMPARE(fileSerial, 44100123);
      QCOMPARE(cardSerial, 44100999);
      QCOMPARE(shown, std::vector<std::string>{"tareWeight"});
      QCOMPARE(offered, std::vector<std::string>{"zeroCount"});
      QCOMPARE(bench.SavedFloat(sim::image::kTareWeight), 0.0f);
      const int32_t zero = bench.Card([](sim::Card& c) { return c.savedImage().I32(sim::image::kZeroCount); });
      // True on both sides or false on both: the card's own count survives exactly when the
      // calibration was not ticked.
      QCOMPARE(zero == 61234, !withCalibration);
    }
  }

  // The question of another card's restore: its warning, and the check box it answers with.
  void otherCardConfirmationOffersTheCalibration() {
    // The dialog is tested alone, without a card. The first number is the file's serial and the
    // second this card's, as the warning's text below confirms.
    ui::DifferencesDialog dialog({{"tareWeight", "Tare Weight", "55.000", "0.000", "lbs"}}, "other.backup",
                                 ui::DifferencesDialog::OtherCard{44100123, 44100999,
                                                                  {"zeroCount", "countWeight"}});
    auto* warning = dialog.findChild<QLabel*>("OtherCardWarning");
    QVERIFY(warning);
    QVERIFY(warning->text().contains("serial number 44100123, this card is 44100999"));
    auto* box = dialog.findChild<QCheckBox*>("WithCalibration");
    QVERIFY(box);
    QVERIFY(!box->isChecked());
    QCOMPARE(dialog.findChild<QLabel*>("CalibrationFields")->text(),
             QString("zeroCount, countWeight"));
    QVERIFY(!dialog.withCalibration());
    box->setChecked(true);
    QVERIFY(dialog.withCalibration());
  }

  void restoreThatFailsLeavesNoValueShownAsTheCards() {
    Bench bench;
    bench.SwitchTo(kParam);
    const QString file = bench.File("card.backup");
    QVERIFY(bench.menu().BackUpCard(file).done);
    bench.Card([](sim::Card& c) {
      c.image().SetFloat(sim::image::kTareWeight, 55.0f);
      // The card falls silent when the first command 104 arrives. The reads that come before it
      // are answered, so the failure falls in the writing part of the restore.
      c.SetHandler(104, [](sim::CardState& state, const sim::CardCommand&) {
        state.faults.silent = true;
        return sim::CardAnswer{};
      });
    });
    const FileMenu::Outcome outcome =
        bench.menu().RestoreFromFile(file, [](const auto&) { return true; });
    QVERIFY(!outcome.done);
    QCOMPARE(outcome.message, QString("Restore failed: Save Failed!        "));
    // The block must hold the card's 55 and not the file's 0, and the tab must bear no star: the
    // failed restore is neither shown as the card's value nor left behind as an unsaved edit.
    QCOMPARE(bench.window->state().block.tareWeight, 55.0f);
    QCOMPARE(bench.TabText(kParam), QString("Parameters"));
  }

  void badFilesAreRefusedBeforeAnyTraffic() {
    Bench bench;
    const QString file = bench.File("foreign.backup");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // A well-formed settings file of another kind, so it opens and reads without trouble and has
    // to be refused for its content. The missing file below covers the failure to read.
    out.write("[CommSettings]\nSlot=3\n");
    out.close();
    const uint64_t before = bench.Commands();
    std::vector<module::FieldDifference> differences;
    const FileMenu::Outcome compared = bench.menu().CompareWithFile(file, differences);
    QVERIFY(!compared.done);
    QVERIFY(compared.message.contains("not a parameter backup"));
    const FileMenu::Outcome restored = bench.menu().RestoreFromFile(
        bench.File("missing.backup"), [](const auto&) { return true; });
    QCOMPARE(restored.message, "Cannot read " + bench.File("missing.backup"));
    QCOMPARE(bench.Commands(), before);
  }

  void menuWorkThatReadsTheBlockAsksAboutUnsavedEditsFirst() {
    Bench bench;
    bench.SwitchTo(kParam);
    bench.Type("tareweightedit", "12");
    const uint64_t before = bench.Commands();
    {
      Answer cancel(QMessageBox::Cancel);
      const FileMenu::Outcome outcome = bench.menu().BackUpCard(bench.File("card.backup"));
      QVERIFY(cancel.given());
      QVERIFY(!outcome.done);
    }
    // The question comes before the first command, so after Cancel the count is unchanged. The
    // block keeps the typed 12, which a read for the backup would have replaced.
    QCOMPARE(bench.Commands(), before);
    QCOMPARE(bench.window->state().block.tareWeight, 12.0f);
  }

  // The tests kept in the change history go onto the certificate; the identification typed
  // for the card is offered again the next time.
  void certificateRendersTheTestsAndRemembersTheIdentification() {
    Bench bench;
    const int32_t serial = bench.Card([](sim::Card& c) { return c.factory().serialNumber; });
    module::HistoryLog log(bench.File("history.log").toStdString());
    for (const char* phase : {"as found", "as left"}) {
      // `phase` is a plain character pointer, so it is wrapped in a string to compare text and not
      // addresses.
      const bool found = std::string(phase) == "as found";
      // Both records use a load of 750 and a permitted error of 0.5. "As found" reads 750.75, an
      // error of 0.75, and fails; "as left" reads 750.25, an error of 0.25, and passes.
      QVERIFY(log.Append({{"kind", "weight test"}, {"phase", phase}, {"serial", serial},
                          {"unit", "lbs"}, {"interval", 0.5}, {"max", 1000}, {"sensors", 4},
                          {"steps", {{{"kind", "increasing"}, {"number", 0}, {"load", 750},
                                      {"reading", found ? 750.75 : 750.25}, {"error", found ? 0.75 : 0.25},
                                      {"mpe", 0.5}, {"pass", !found}}}},
                          {"verdict", found ? "FAIL" : "PASS"}})
                  .ok());
    }
    const QString pdf = bench.File("certificate.pdf");
    int32_t askedFor = 0;
    const FileMenu::Outcome outcome =
        bench.menu().ExportCertificate(pdf, [&](int32_t card, module::CertificateIdentity& id) {
          askedFor = card;
          // The angle brackets and the ampersand are deliberate test input: they are markup
          // characters, and the text taken from the PDF below must show them just as typed.
          id = {"Plant <4>", "S-12", "Mill & Co", "J. Ortiz"};
          return true;
        });
    QVERIFY2(outcome.done, qPrintable(outcome.message));
    QCOMPARE(askedFor, serial);
    QProcess text;
    // Needs pdftotext on the path; the dash sends the text to standard output. If the program
    // cannot be started, waitForFinished returns false and the test fails there.
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* part : {"QM-4410 calibration", "Plant <4>", "Mill & Co",
                             "As found, before the calibration", "750.750", "FAIL",
                             "As left, after the calibration", "750.250", "PASS", "Signatures"}) {
      QVERIFY2(words.contains(part), part);
    }

    module::CertificateIdentity offered;
    const QString html = bench.File("certificate.html");
    const FileMenu::Outcome calledOff =
        bench.menu().ExportCertificate(html, [&](int32_t, module::CertificateIdentity& id) {
          // Copies what the window offers before anything is typed, then calls the export off. The
          // offer must hold the identification from the first export, and no file may have been
          // created.
          offered = id;
          return false;
        });
    QVERIFY(!calledOff.done && calledOff.message.isEmpty());
    QCOMPARE(offered.site, std::string("Plant <4>"));
    QCOMPARE(offered.technician, std::string("J. Ortiz"));
    QVERIFY(!QFile::exists(html));
  }

  // A file the window cannot write: the designed start, the path and the system's reason.
  void eachFileWriteSaysWhyItCannotWrite_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Four kinds of write with three obstacles each make twelve rows. The reasons are the system's
    // English error texts, so the rows depend on a POSIX system and its language setting.
    for (const char* write : {"backup", "report", "report as PDF", "certificate"}) {
      const QString pdf = QString(write).endsWith("PDF") ? ".pdf" : ".html";
      QTest::addRow("%s, folder missing", write) << write << "missing/out" + pdf
                                                 << "No such file or directory";
      QTest::addRow("%s, file read-only", write) << write << "read-only" + pdf
                                                 << "Permission denied";
      QTest::addRow("%s, folder a file", write) << write << "plain/out" + pdf
                                                << "Not a directory";
    }
  }
  void eachFileWriteSaysWhyItCannotWrite() {
    QFETCH(QString, write);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Bench bench;
    for (const char* kept : {"plain", "read-only.html", "read-only.pdf"}) {
      QFile file(bench.File(kept));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("kept");
      file.close();
      // Made read-only after its content is written. The superuser may write such files
      // regardless, so the "Permission denied" rows need an ordinary user.
      QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    }
    const QString path = bench.File(name.toUtf8().constData());
    FileMenu::Outcome outcome;
    if (write == "backup") {
      outcome = bench.menu().BackUpCard(path);
    } else if (write.startsWith("report")) {
      outcome = bench.menu().ExportReport(path);
    } else {
      outcome = bench.menu().ExportCertificate(
          path, [](int32_t, module::CertificateIdentity&) { return true; });
    }
    QVERIFY(!outcome.done);
    QCOMPARE(outcome.message, "Cannot write " + path + ": " + reason);
    // The refused write must not have emptied the existing file either. For rows aimed at other
    // paths this simply holds.
    QFile kept(bench.File("read-only.html"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
  }

  void reportAsPdfRendersWithItsContents() {
    Bench bench;
    const QString pdf = bench.File("report.pdf");
    const FileMenu::Outcome outcome = bench.menu().ExportReport(pdf);
    QVERIFY2(outcome.done, qPrintable(outcome.message));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");

    QProcess render;
    // Renders the pages at 50 dots per inch to files that begin with "page". pdftoppm pads page
    // numbers to equal width, so the name page-1.png below holds for a report of fewer than ten
    // pages.
    render.start("pdftoppm", {"-png", "-r", "50", pdf, bench.File("page")});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    QVERIFY(QFile(bench.File("page-1.png")).size() > 1000);

    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* part : {"commissioning report", "Version 2.4", "Tare weight", "Setpoint 2",
                             "Last calibration", "Onboard Inspector", "PASS", "Y4 load sensors"}) {
      QVERIFY2(words.contains(part), part);
    }

    const QString html = bench.File("report.html");
    // The same call with another suffix must give HTML: the file name alone selects the format.
    QVERIFY(bench.menu().ExportReport(html).done);
    QFile htmlFile(html);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    QVERIFY(htmlFile.readAll().startsWith("<!DOCTYPE html>"));
  }
};

// Supplies main with an application object and runs the slots. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WorkbenchTest)
#include "workbench_test.moc"
