#include <QtTest>

#include <chrono>

#include "link/progress.h"
#include "platform/clock.h"
#include "ui/comm_progress_bar.h"
#include "paint_counter.h"

using namespace vesmer;
using std::chrono::milliseconds;
using ui::CommProgressBar;

// The bar under the pages, driven as a transaction drives it, on a test clock.
class CommProgressBarTest : public QObject {
  Q_OBJECT

 private slots:
  void aFastTransactionNeverPaintsTheBar() {
    Rig rig;
    rig.progress.ResetAndShow();
    for (int i = 0; i < 5; ++i) {
      rig.clock.Advance(milliseconds(20));
      rig.progress.Advance();
    }
    rig.progress.Hide();
    QVERIFY(rig.bar.isHidden());
    QCOMPARE(rig.paints, 0);
  }

  void aSlowOneIsPaintedAtEachMoveFromThenOn() {
    Rig rig;
    rig.progress.ResetAndShow();
    rig.progress.Advance();
    rig.clock.Advance(milliseconds(150));
    rig.progress.Advance();
    QVERIFY(!rig.bar.isHidden());
    QCOMPARE(rig.bar.value(), 4);
    QVERIFY(rig.paints > 0);
    // Painted at once, without the event loop.
    const int before = rig.paints;
    rig.progress.Advance();
    QCOMPARE(rig.bar.value(), 6);
    QVERIFY(rig.paints > before);
    rig.progress.Hide();
    QVERIFY(rig.bar.isHidden());
  }

  void pastAFullBarAMarkerMovesInsteadOfAStill100() {
    Rig rig;
    rig.progress.SetShowDelay(milliseconds(0));
    rig.progress.ResetAndShow();
    for (int i = 0; i < 50; ++i) rig.progress.Advance();
    QCOMPARE(rig.bar.value(), 100);
    QVERIFY(!rig.bar.busy());
    QVERIFY(rig.bar.isTextVisible());
    int before = rig.paints;
    rig.progress.Advance();
    QVERIFY(rig.bar.busy());
    QVERIFY(!rig.bar.isTextVisible());
    QVERIFY(rig.paints > before);
    before = rig.paints;
    rig.progress.Advance();
    QVERIFY(rig.paints > before);

    rig.progress.Hide();
    QVERIFY(!rig.bar.busy());
    rig.progress.ResetAndShow();
    QVERIFY(!rig.bar.busy());
    QVERIFY(rig.bar.isTextVisible());
    QCOMPARE(rig.bar.value(), 0);
  }

  void theMarkerSweepsAcrossAndBack_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("position");
    QTest::newRow("start") << 0 << 0.0;
    QTest::newRow("half way") << 8 << 0.5;
    QTest::newRow("far end") << 16 << 1.0;
    QTest::newRow("coming back") << 24 << 0.5;
    QTest::newRow("home again") << 32 << 0.0;
    QTest::newRow("second sweep") << 36 << 0.25;
  }
  void theMarkerSweepsAcrossAndBack() {
    QFETCH(int, step);
    QFETCH(double, position);
    QCOMPARE(CommProgressBar::BusyMarkerPosition(step), position);
  }

 private:
  struct Rig {
    Rig() {
      progress.AttachDisplay(&bar);
      window.resize(300, 40);
      bar.setGeometry(0, 0, 300, 24);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    platform::ManualClock clock;
    link::Progress progress{clock};
    QWidget window;
    CommProgressBar bar{&window};
    int paints = 0;
    ui::testing::PaintCounter counter{bar, paints};
  };
};

QTEST_MAIN(CommProgressBarTest)
#include "comm_progress_bar_test.moc"
