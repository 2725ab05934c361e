// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "app/main_window.h"
#include "rack_window_services.h"
#include "ui/comm_trace_window.h"
#include "ui/link_status_bar.h"
#include "ui/page_set.h"
#include "ui/rejected_entry.h"
#include "ui/window_placement.h"

using namespace vesmer;
using app::TForm1;
using ui::PlaceInside;

namespace {

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Wholly on the screen, with the room the frame takes.
bool OnScreen(const QWidget& window) {
  const QRect screen = Available();
  const QRect placed(window.pos(), window.size() + ui::kFrameAllowance);
  return screen.contains(placed);
}

class Bench : public testing::RackWindowServices {
 public:
  std::unique_ptr<TForm1> Open() {
    auto window = std::make_unique<TForm1>(Make());
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    return window;
  }
  static QTabWidget* Pages(TForm1& window) {
    return window.findChild<QTabWidget*>("PageControl");
  }
  static void Show(TForm1& window, const char* page) {
    QTabWidget* pages = Pages(window);
    pages->setCurrentWidget(pages->findChild<QWidget*>(page));
    QCoreApplication::processEvents();
  }
};

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void placeInside_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("placed");
    // A screen of 1024x768 with a panel of 32 at the top.
    QTest::newRow("fits: stays") << QRect(100, 100, 600, 400) << QRect(100, 100, 600, 400);
    QTest::newRow("too tall: shortened, moved up")
        << QRect(50, 200, 900, 725) << QRect(50, 32, 900, 696);
    QTest::newRow("off the right: moved in") << QRect(900, 100, 400, 300)
                                            << QRect(608, 100, 400, 300);
    QTest::newRow("off the top left: moved in") << QRect(-300, -50, 400, 300)
                                               << QRect(0, 32, 400, 300);
    QTest::newRow("larger both ways: the screen") << QRect(10, 10, 2000, 1500)
                                                 << QRect(0, 32, 1008, 696);
  }
  void placeInside() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceInside(wanted, QRect(0, 32, 1024, 736)), placed);
  }

  // However tall a page, the window stays on the screen: the page scrolls instead.
  void everyPageFitsTheScreen() {
    Bench bench;
    auto window = bench.Open();
    QVERIFY(OnScreen(*window));
    for (const char* page : ui::kPageNames) {
      Bench::Show(*window, page);
      QVERIFY2(OnScreen(*window), page);
      const QSize least = window->minimumSizeHint();
      QVERIFY2(least.width() + ui::kFrameAllowance.width() <= Available().width(), page);
      QVERIFY2(least.height() + ui::kFrameAllowance.height() <= Available().height(), page);
    }
  }

  // The window opens as it was left by this user, pulled onto the screen if that has become
  // smaller.
  void theWindowOpensWhereItWasLeft() {
    Bench bench;
    {
      auto window = bench.Open();
      window->resize(520, 430);
      window->move(40, 30);
      QCoreApplication::processEvents();
      QVERIFY(window->close());
    }
    {
      auto window = bench.Open();
      QCOMPARE(window->size(), QSize(520, 430));
      QCOMPARE(window->pos(), QPoint(40, 30));
      QVERIFY(window->close());
    }
    QSettings kept(bench.dir.filePath("windows.ini"), QSettings::IniFormat);
    kept.setValue("MainWindow/x", 5000);
    kept.setValue("MainWindow/height", 5000);
    kept.sync();
    auto window = bench.Open();
    QVERIFY(OnScreen(*window));
    QCOMPARE(window->width(), 520);
  }

  // The trace window, 1200 wide where there is room, opens on the screen too.
  void theTraceWindowOpensOnTheScreen() {
    Bench bench;
    auto window = bench.Open();
    window->ShowCommTrace();
    auto* trace = window->findChild<ui::CommTraceWindow*>();
    QVERIFY(trace);
    QVERIFY(OnScreen(*trace));
    QCOMPARE(trace->width(), std::min(1200, Available().width() - ui::kFrameAllowance.width()));
  }

  // A long cause is cut with an ellipsis in the status bar and shown whole as its tooltip; it
  // never makes the window wider.
  void theStatusBarCutsALongCause() {
    Bench bench;
    auto window = bench.Open();
    window->resize(500, 400);
    bench.simulator->SetFaults({.neverComplete = true});
    window->RereadCurrentPage();
    Bench::Show(*window, "ParamSheet");
    QCoreApplication::processEvents();
    auto* bar = window->findChild<ui::LinkStatusBar*>();
    QVERIFY(bar->text().contains("no completion"));
    QCOMPARE(bar->toolTip(), bar->text());
    QVERIFY(bar->ShownText().endsWith(QChar(0x2026)));
    QVERIFY(bar->fontMetrics().horizontalAdvance(bar->ShownText()) <= bar->contentsRect().width());
    QCOMPARE(window->width(), 500);
  }

  // A red frame neither changes the edit's size nor outlives the page's next showing of the
  // card's values: entry, F5 and Save clear it.
  void rejectedFramesKeepTheSizeAndClear_data() {
    QTest::addColumn<QString>("clearedBy");
    QTest::newRow("page entry") << "entry";
    QTest::newRow("F5") << "F5";
    QTest::newRow("Save") << "Save";
  }
  void rejectedFramesKeepTheSizeAndClear() {
    QFETCH(QString, clearedBy);
    Bench bench;
    auto window = bench.Open();
    Bench::Show(*window, "ParamSheet");
    auto* edit = Bench::Pages(*window)->currentWidget()->findChild<QLineEdit*>("zeroTolEdit");
    QVERIFY(edit);
    const QSize before = edit->size();
    const QSize hintBefore = edit->sizeHint();
    edit->setFocus();
    edit->setText("-1");
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(ui::IsMarkedRejected(*edit));
    QCoreApplication::processEvents();
    QCOMPARE(edit->size(), before);
    QCOMPARE(edit->sizeHint(), hintBefore);

    if (clearedBy == "entry") {
      Bench::Show(*window, "SetpointSheet");
      Bench::Show(*window, "ParamSheet");
    } else if (clearedBy == "F5") {
      window->RereadCurrentPage();
    } else {
      Bench::Pages(*window)->currentWidget()->findChild<QPushButton*>("ParamsSave")->click();
    }
    QVERIFY(!ui::IsMarkedRejected(*edit));
  }

  // An arrow of a spin control puts a value taken in its edit: the refusal's frame goes.
  void anArrowStepClearsTheRefusal() {
    Bench bench;
    auto window = bench.Open();
    Bench::Show(*window, "ParamSheet");
    QWidget* page = Bench::Pages(*window)->currentWidget();
    auto* edit = page->findChild<QLineEdit*>("numAverageEdit");
    edit->setFocus();
    edit->setText("abc");
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(ui::IsMarkedRejected(*edit));
    page->findChild<QWidget*>("NumAveUpDown")->findChildren<QToolButton*>().front()->click();
    QVERIFY(!ui::IsMarkedRejected(*edit));
  }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
