/*
 * Checks the path from a page's name to a place in the HTML manual: the section anchor for the
 * page, the file chosen among candidate paths, and the URL joining the two. Each slot ending in
 * _data supplies the rows for the slot of the same name, which runs once per row. The lookup runs
 * in a temporary directory, while the section check reads the file that VESMER_MANUAL_HTML names,
 * so the manual has to be built before that test runs.
 */
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "app/manual.h"
#include "ui/page_set.h"

using vesmer::app::FindManual;
using vesmer::app::ManualAnchor;
using vesmer::app::ManualCandidates;
using vesmer::app::ManualUrl;

class ManualTest : public QObject {
  Q_OBJECT

 private slots:
  void anchorOfEachPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("Intro") << "IntroSheet" << "introduction-page";
    QTest::newRow("Live Weight") << "LiveWeightSheet" << "live-weight";
    QTest::newRow("Calibrate") << "CalibrateSheet" << "calibrate";
    QTest::newRow("Parameters") << "ParamSheet" << "parameters";
    QTest::newRow("Setpoint") << "SetpointSheet" << "setpoint";
    QTest::newRow("Onboard Inspector") << "TestSheet" << "onboard-inspector";
    QTest::newRow("Y4") << "Y4Sheet" << "y4-serials";
    QTest::newRow("Comm Setup") << "CommSheet" << "comm-setup";
    // Not a page: the manual opens at its beginning.
    QTest::newRow("unknown") << "ShortcutsBox" << "";
    QTest::newRow("none") << "" << "";
  }
  void anchorOfEachPage() {
    QFETCH(QString, page);
    QFETCH(QString, anchor);
    QCOMPARE(ManualAnchor(page), anchor);
  }

  // A page added to the window without a section, or a section renamed in the manual,
  // would open the manual at its top or nowhere.
  void everyPageHasItsSectionInTheBuiltManual() {
    QFile file(VESMER_MANUAL_HTML);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString html = QString::fromUtf8(file.readAll());
    for (const char* page : vesmer::ui::kPageNames) {
      const QString anchor = ManualAnchor(page);
      QVERIFY2(!anchor.isEmpty(), page);
      // The closing quote is part of the searched text, so a longer id that merely begins with the
      // anchor does not count.
      QVERIFY2(html.contains("id=\"" + anchor + "\""), qPrintable(anchor));
      QVERIFY2(html.contains("href=\"#" + anchor + "\""), qPrintable("contents: " + anchor));
    }
  }

  void lookup_data() {
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("found");  // index into the candidates, -1 for none
    QTest::newRow("build tree first") << true << true << 0;
    QTest::newRow("installed only") << false << true << 1;
    QTest::newRow("build tree only") << true << false << 0;
    QTest::newRow("neither") << false << false << -1;
  }
  void lookup() {
    QFETCH(bool, besideProgram);
    QFETCH(bool, installed);
    QFETCH(int, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList candidates{dir.filePath("bin/manual.html"), dir.filePath("doc/manual.html")};
    QVERIFY(QDir(dir.path()).mkpath("bin") && QDir(dir.path()).mkpath("doc"));
    // Index 0 stands for the copy beside the program and 1 for the installed one. Empty files are
    // enough, as FindManual is judged only by the path it returns.
    for (int i : {0, 1}) {
      if (!(i == 0 ? besideProgram : installed)) continue;
      QFile f(candidates[i]);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder of the name is not the manual.
    if (!installed) QVERIFY(QDir(dir.path()).mkpath("doc/manual.html"));
    // For -1 the expected result is an empty string, even though a folder named manual.html exists
    // in doc.
    QCOMPARE(FindManual(candidates), found < 0 ? QString() : candidates[found]);
  }

  void candidatesAreBesideTheProgramThenInstalled() {
    const QStringList candidates = ManualCandidates("/opt/build/src/app");
    QCOMPARE(candidates.size(), 2);
    QCOMPARE(candidates[0], QString("/opt/build/src/app/manual.html"));
    QCOMPARE(candidates[1], QString(VESMER_MANUAL_INSTALLED));
  }

  void urlCarriesTheAnchor() {
    const QUrl url = ManualUrl("/usr/share/doc/vesmer/manual.html", "live-weight");
    QCOMPARE(url.toString(), QString("file:///usr/share/doc/vesmer/manual.html#live-weight"));
    // An empty anchor must leave no fragment at all; QUrl counts even an empty fragment as
    // present.
    QVERIFY(!ManualUrl("/usr/share/doc/vesmer/manual.html", "").hasFragment());
  }
};

QTEST_MAIN(ManualTest)
#include "manual_test.moc"
