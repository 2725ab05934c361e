// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"
#include "sim/parameter_image.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/file_menu.h"
#include "app/main_window.h"
#include "module/parameter_file.h"
#include "rack_window_services.h"
#include "settings/settings_file.h"
#include "ui/parameter_file_window.h"

using namespace vesmer;

namespace {

// Types `text` into an edit of the window's shown page and presses Enter, which leaves it.
void Type(ui::ParameterFileWindow& window, const char* edit, const QString& text) {
  auto* line = window.findChild<QLineEdit*>(edit);
  QVERIFY2(line, edit);
  line->setFocus();
  line->setText(text);
  QTest::keyClick(line, Qt::Key_Return);
}

QString TabText(ui::ParameterFileWindow& window, int index) {
  return window.findChild<QTabWidget*>("ParameterFilePages")->tabText(index);
}

// The card of `window` backed up into `file`, and the file read back as a parameter file.
void BackUpAndOpen(app::TForm1& window, const QString& file,
                   std::optional<module::ParsedBackup>& opened) {
  QVERIFY(window.fileMenu().BackUpCard(file).done);
  platform::Result<module::ParsedBackup> read = module::ReadParameterFile(file.toStdString());
  QVERIFY2(read.ok(), read.status().text().c_str());
  opened = read.value();
}

}  // namespace

class ParameterFileWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // A backup edited without a card, with the pages' own checks, saved as a new file that
  // keeps the card's identity, then restored: the card holds exactly what was edited.
  void anOfflineEditRestoresToTheCardExactly() {
    testing::RackWindowServices bench;
    app::TForm1 window(bench.Make());
    window.show();
    const QString backup = bench.dir.filePath("card.backup");
    std::optional<module::ParsedBackup> opened;
    BackUpAndOpen(window, backup, opened);
    QVERIFY(opened);
    const auto commands = [&] {
      return bench.rack->WithCard([](sim::Card& c) { return c.commandsTaken(); });
    };
    const uint64_t before = commands();

    settings::SettingsFile settingsFile(bench.dir.filePath("Talvo.ini").toStdString());
    ui::ParameterFileWindow editor(backup, *opened, settingsFile, bench.clock);
    editor.show();
    QVERIFY(editor.findChild<QLabel*>("ParameterFileIdentity")
                ->text()
                .contains(QString::number(opened->origin->serialNumber)));
    Type(editor, "tareweightedit", "12.5");
    QCOMPARE(TabText(editor, 0), QString("Parameters *"));
    // What the page refuses, the file refuses: the held value stays, with the page's message.
    Type(editor, "zeroTolEdit", "-1");
    QCOMPARE(editor.findChild<QLabel*>("ParamMessage")->text(), QString("Out of Range!"));
    editor.findChild<QTabWidget*>("ParameterFilePages")->setCurrentIndex(1);
    Type(editor, "Value1edit", "300");
    QVERIFY(editor.HasUnsavedEdits());
    QCOMPARE(commands(), before);

    const QString edited = bench.dir.filePath("edited.backup");
    QVERIFY(editor.SaveTo(edited));
    QVERIFY(!editor.HasUnsavedEdits());
    QCOMPARE(TabText(editor, 0), QString("Parameters"));
    const platform::Result<module::ParsedBackup> saved =
        module::ReadParameterFile(edited.toStdString());
    QVERIFY2(saved.ok(), saved.status().text().c_str());
    QVERIFY(saved->origin == opened->origin);
    std::vector<std::string> changed;
    for (const auto& d : module::CompareParameterFiles(opened->image, saved->image)) {
      changed.push_back(d.label + ": " + d.card + " -> " + d.file);
    }
    QCOMPARE(changed, (std::vector<std::string>{"Tare Weight: 0.000 -> 12.500",
                                                "Setpoint 1 Value: 500.000 -> 300.000"}));
    QCOMPARE(commands(), before);

    const app::FileMenu::Outcome restored =
        window.fileMenu().RestoreFromFile(edited, [](const auto&) { return true; });
    QVERIFY2(restored.done, qPrintable(restored.message));
    const sim::ParameterImage card =
        bench.rack->WithCard([](sim::Card& c) { return c.savedImage(); });
    QVERIFY(std::equal(saved->image.begin(), saved->image.begin() + module::kRestoredBytes,
                       card.bytes().begin()));
  }

  // A value the page refuses while its edit still has the focus: neither Save As nor Close
  // passes over it unseen; asked again, each goes on without it.
  void anEntryRefusedAtSaveOrCloseStopsItOnce() {
    testing::RackWindowServices bench;
    app::TForm1 window(bench.Make());
    const QString backup = bench.dir.filePath("card.backup");
    std::optional<module::ParsedBackup> opened;
    BackUpAndOpen(window, backup, opened);
    QVERIFY(opened);
    settings::SettingsFile settingsFile(bench.dir.filePath("Talvo.ini").toStdString());
    ui::ParameterFileWindow editor(backup, *opened, settingsFile, bench.clock);
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto* message = editor.findChild<QLabel*>("ParameterFileMessage");
    const auto typeWithoutLeaving = [&](const QString& text) {
      auto* tare = editor.findChild<QLineEdit*>("tareweightedit");
      tare->setFocus();
      QTRY_VERIFY(tare->hasFocus());
      tare->selectAll();
      QTest::keyClicks(tare, text);
    };

    typeWithoutLeaving("abc");
    const QString edited = bench.dir.filePath("edited.backup");
    QVERIFY(!editor.SaveTo(edited));
    QVERIFY(!QFileInfo::exists(edited));
    QVERIFY2(message->text().startsWith("Not saved: \"abc\" was not taken"),
             qPrintable(message->text()));
    QVERIFY(editor.SaveTo(edited));

    typeWithoutLeaving("xyz");
    editor.reject();
    QVERIFY(editor.isVisible());
    QVERIFY2(message->text().startsWith("Not closed: \"xyz\""), qPrintable(message->text()));
    editor.reject();
    QVERIFY(!editor.isVisible());
  }

  // Save As into a folder that cannot take it: the system's reason, the edits kept unsaved.
  void aSaveAsThatCannotWriteSaysWhyAndKeepsTheEdits() {
    testing::RackWindowServices bench;
    app::TForm1 window(bench.Make());
    const QString backup = bench.dir.filePath("card.backup");
    std::optional<module::ParsedBackup> opened;
    BackUpAndOpen(window, backup, opened);
    QVERIFY(opened);
    settings::SettingsFile settingsFile(bench.dir.filePath("Talvo.ini").toStdString());
    ui::ParameterFileWindow editor(backup, *opened, settingsFile, bench.clock);
    editor.show();
    Type(editor, "tareweightedit", "12.5");

    const QString nowhere = bench.dir.filePath("missing/edited.backup");
    QVERIFY(!editor.SaveTo(nowhere));
    QCOMPARE(editor.findChild<QLabel*>("ParameterFileMessage")->text(),
             "Cannot write " + nowhere + ": No such file or directory");
    QVERIFY(editor.HasUnsavedEdits());
    QCOMPARE(TabText(editor, 0), QString("Parameters *"));
  }
};

QTEST_MAIN(ParameterFileWindowTest)
#include "parameter_file_window_test.moc"
