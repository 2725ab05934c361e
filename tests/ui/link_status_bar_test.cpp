#include <QtTest>

#include <chrono>

#include "module/block_transfers.h"
#include "paint_counter.h"
#include "ui/link_status_bar.h"
#include "ui_fixture.h"

using namespace vesmer;
using std::chrono::milliseconds;

class LinkStatusBarTest : public QObject {
  Q_OBJECT

 private slots:
  // Five polls a second would otherwise repaint the bar for "0.0 s ago" after each one: the
  // age moves on with the ticker, while a failure shows at once, and an unchanged line is
  // not painted again.
  void aCommandShowsAChangedStandingAtOnceAndTheAgeWithTheTicker() {
    ui::testing::UiFixture fixture;
    ui::LinkStatusBar bar(*fixture.state, *fixture.drivers.library, fixture.clock);
    bar.resize(800, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(module::ReadWeightRecord(*fixture.state).ok());
    fixture.clock.Advance(milliseconds(2500));
    bar.Refresh();
    QVERIFY2(bar.text().contains("working  |  last reply 2.5 s ago"), qPrintable(bar.text()));
    QCoreApplication::processEvents();

    int paints = 0;
    ui::testing::PaintCounter counter(bar, paints);
    const QString ticked = bar.text();
    QVERIFY(module::ReadWeightRecord(*fixture.state).ok());
    QCOMPARE(bar.text(), ticked);
    QCOMPARE(paints, 0);
    bar.Refresh();
    QCOMPARE(bar.text(), QString(ticked).replace("2.5 s", "0.0 s"));
    QCOMPARE(paints, 1);
    bar.Refresh();
    QCOMPARE(paints, 1);

    fixture.state->settings().Slot = 4;
    QVERIFY(!module::ReadWeightRecord(*fixture.state).ok());
    QVERIFY2(bar.text().contains("failing since "), qPrintable(bar.text()));
    QCOMPARE(paints, 2);
  }
};

QTEST_MAIN(LinkStatusBarTest)
#include "link_status_bar_test.moc"
