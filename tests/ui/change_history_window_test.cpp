/*
 * Drives the change history window against real log files in temporary folders and checks what its
 * table, filters and chain label show. A test appends records through the log class, opens the
 * window on the same path, then reads cells or sends keys as a user would. The window and the log
 * share nothing here but the file, so records are written before the window is shown. The last
 * test also edits the file by hand to see the break reported.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "module/history_log.h"
#include "ui/change_history_window.h"

using namespace vesmer;

namespace {

// A change of `kind` to card `serial`, both its lines, with one field changed.
void Change(module::HistoryLog& log, const char* id, const char* kind, int serial) {
  // A failed QVERIFY returns from this helper alone: the test is marked failed, but its caller
  // carries on.
  QVERIFY(log.Append({{"change", id}, {"phase", "about to change"}, {"kind", kind},
                      {"serial", serial}, {"time", "2027-01-01T03:00:00Z"},
                      {"changes", {{{"field", "tareWeight"}, {"from", "0.000 lbs"},
                                    {"to", "100.000 lbs"}}}}})
              .ok());
  QVERIFY(log.Append({{"change", id}, {"phase", "outcome"}, {"kind", kind}, {"outcome", "done"}})
              .ok());
}

}  // namespace

// Qt Test runs each private slot as a test; one ending in _data supplies rows to the slot of the
// same name, which runs once per row.
class ChangeHistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void listsAWeightTestWithItsVerdictAndLoadsUnderItsKind() {
    QTemporaryDir folder;
    const std::string path = folder.filePath("history.log").toStdString();
    module::HistoryLog log(path);
    Change(log, "a", "tare", 11);
    // The figures agree with each other: 750.75 read at a load of 750 is an error of 0.75, above
    // the mpe of 0.5, hence the FAIL.
    QVERIFY(log.Append({{"kind", "weight test"}, {"phase", "as found"}, {"serial", 11},
                        {"unit", "lbs"}, {"verdict", "FAIL"},
                        {"steps", {{{"kind", "increasing"}, {"number", 0}, {"load", 750},
                                    {"reading", 750.75}, {"error", 0.75}, {"mpe", 0.5},
                                    {"pass", false}}}}})
                .ok());

    ui::ChangeHistoryWindow window(path);
    window.show();
    // The filter matches the kind alone, although the cell adds the phase in brackets. The tare
    // change must drop out to leave one row.
    window.KindFilter()->setCurrentText("weight test");
    QCOMPARE(window.Table()->rowCount(), 1);
    QCOMPARE(window.Table()->item(0, 2)->text(), "weight test (as found)");
    QCOMPARE(window.Table()->item(0, 4)->text(), "FAIL");
    QCOMPARE(window.Table()->item(0, ui::ChangeHistoryWindow::kChangesColumn)->text(),
             "increasing 750.000 lbs: reading 750.750 lbs, error 0.750 lbs, mpe 0.500 lbs, FAIL");
  }

  void filterLabelsTakeTheFocusToTheirFilter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("filter");
    QTest::newRow("Card") << int(Qt::Key_C) << "CardFilter";
    QTest::newRow("Kind") << int(Qt::Key_K) << "KindFilter";
  }
  void filterLabelsTakeTheFocusToTheirFilter() {
    QFETCH(int, key);
    QFETCH(QString, filter);
    QTemporaryDir folder;
    // No log has been written at this path, so the window must also open without a file.
    ui::ChangeHistoryWindow window(folder.filePath("history.log").toStdString());
    window.show();
    window.activateWindow();
    // Shortcuts reach only an active window, so the key has to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
    QVERIFY(window.focusWidget());
    QCOMPARE(window.focusWidget()->objectName(), filter);
  }

  void escapeClosesTheWindowWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("table") << "HistoryTable";
    QTest::newRow("card filter") << "CardFilter";
    QTest::newRow("kind filter") << "KindFilter";
  }
  void escapeClosesTheWindowWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QTemporaryDir folder;
    const std::string path = folder.filePath("history.log").toStdString();
    module::HistoryLog log(path);
    Change(log, "a", "tare", 11);
    ui::ChangeHistoryWindow window(path);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* widget = window.findChild<QWidget*>(focus);
    QVERIFY(widget);
    widget->setFocus();
    // Focus can arrive after setFocus returns, hence the retrying comparison.
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(widget, Qt::Key_Escape);
    QTRY_VERIFY(!window.isVisible());
  }

  void listsFiltersAndShowsABrokenLinkAtItsLine() {
    QTemporaryDir folder;
    const std::string path = folder.filePath("history.log").toStdString();
    module::HistoryLog log(path);
    Change(log, "a", "tare", 11);
    Change(log, "b", "restore", 22);
    Change(log, "c", "tare", 22);

    ui::ChangeHistoryWindow window(path);
    window.show();
    QVERIFY(window.Chain()->text().contains("chain whole, 6 lines"));
    QCOMPARE(window.Table()->rowCount(), 3);
    QVERIFY(window.Table()->item(0, ui::ChangeHistoryWindow::kChangesColumn)
                ->text()
                .contains("Tare Weight: 0.000 lbs -> 100.000 lbs"));

    window.CardFilter()->setCurrentText("22");
    QCOMPARE(window.Table()->rowCount(), 2);
    window.KindFilter()->setCurrentText("tare");
    QCOMPARE(window.Table()->rowCount(), 1);
    // Each change fills two lines but one row, numbered by its first line: a is at 1, b at 3, c at
    // 5. Card 22 with kind tare leaves c.
    QCOMPARE(window.Table()->item(0, ui::ChangeHistoryWindow::kLineColumn)->text(), "5");
    window.CardFilter()->setCurrentIndex(0);
    window.KindFilter()->setCurrentIndex(0);

    // One character of line 3 edited: verified again on opening, the break shows at line 3.
    QFile file(folder.filePath("history.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const qsizetype third = text.indexOf('\n', text.indexOf('\n') + 1) + 1;
    // Swapping to 1 when the character is already 0 guarantees a change, and the length stays the
    // same.
    text[third + 20] = text[third + 20] == '0' ? '1' : '0';
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    window.hide();
    window.show();
    QVERIFY(window.Chain()->text().contains("line 3 breaks the chain"));
    // The break adds a row to the three changes, which also needs both filters back at index 0.
    QCOMPARE(window.Table()->rowCount(), 4);
    QCOMPARE(window.Table()->item(1, ui::ChangeHistoryWindow::kLineColumn)->text(), "3");
    QVERIFY(window.Table()->item(1, 1)->text().startsWith("chain broken here"));
  }
};

QTEST_MAIN(ChangeHistoryWindowTest)
#include "change_history_window_test.moc"
