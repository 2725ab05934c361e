// First: see its note on the order of includes.
#include "sim/card.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/main_window.h"
#include "factory/log_file.h"
#include "factory/log_location.h"
#include "factory/message_reporter.h"
#include "factory/sys_cal_dialog.h"
#include "factory/sys_cal_form.h"
#include "module/field_help.h"
#include "module/field_labels.h"
#include "rack_window_services.h"
#include "ui/certificate_identity_dialog.h"
#include "ui/drivers_dialog.h"
#include "ui/field_help.h"
#include "ui/page_set.h"
#include "ui_fixture.h"

using namespace vesmer;

namespace {

// Lets the factory dialog be built without a message box that would wait for a click. Questions
// are answered with no, so nothing that needs a confirmation goes ahead.
class SilentReporter : public factory::MessageReporter {
 public:
  void ShowMessage(QWidget*, const QString&) override {}
  bool Confirm(QWidget*, const QString&) override { return false; }
};

// What a widget shows as its help: its own text, else its nearest holder's, as Qt passes the
// tooltip and What's This events up to the parent.
QString Effective(const QWidget* widget, const QWidget* root, QString (QWidget::*text)() const) {
  // The walk includes `root` itself but stops at its parent, so help set on the page counts for
  // its fields while help set on the window around it does not. For a root without a parent the
  // walk ends at null.
  for (; widget && widget != root->parentWidget(); widget = widget->parentWidget()) {
    if (!(widget->*text)().isEmpty()) return (widget->*text)();
  }
  return {};
}

// A read-only box that takes the focus is an edit its page opens for some uses only.
bool TakesInput(const QWidget* widget) {
  // A read-only edit counts when its focus policy has the Tab bit, which a QLineEdit has by
  // default; a display box has to be set to refuse the focus to be left out. The edit inside a
  // spin box is found as well, and gets its help from the spin box through Effective.
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    return !edit->isReadOnly() || (edit->focusPolicy() & Qt::TabFocus);
  }
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QListWidget*>(widget);
}

// The name of every input widget under `root` that has no tooltip or no What's This text.
QStringList WithoutHelp(const QWidget& root) {
  // Both texts are required, and each is looked up on its own, so a field may take its tooltip
  // from itself and its What's This from its group.
  QStringList missing;
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    if (!TakesInput(widget)) continue;
    const bool tip = !Effective(widget, &root, &QWidget::toolTip).isEmpty();
    const bool whatsThis = !Effective(widget, &root, &QWidget::whatsThis).isEmpty();
    if (tip && whatsThis) continue;
    QString name = widget->objectName();
    for (const QWidget* up = widget->parentWidget(); name.isEmpty() && up;
         up = up->parentWidget()) {
      name = QString("(in %1)").arg(up->objectName());
    }
    // An edit that has a What's This text but no tooltip is listed as "PortEdit QLineEdit no
    // tooltip", so one failed run shows all the gaps together.
    missing << QString("%1 %2%3%4")
                   .arg(name, widget->metaObject()->className(), tip ? "" : " no tooltip",
                        whatsThis ? "" : " no What's This");
  }
  return missing;
}

// A string_view need not end in a zero byte, so its length is passed along.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption the page shows for a field's control: its buddy label, its form row's label,
// its own caption (check boxes) or its group's title; empty where the page shows none.
QString Caption(const QWidget& page, const QWidget& control) {
  // The sources are tried in turn and a later one replaces an earlier one: a check box in a
  // labelled form row gives its own text, not the row's label.
  QString caption;
  for (const QLabel* label : page.findChildren<QLabel*>()) {
    if (label->buddy() == &control) caption = label->text();
  }
  for (const QFormLayout* form : page.findChildren<QFormLayout*>()) {
    // labelForField gives null when the control is not in this form, so the caption found so far
    // is kept. It takes a non-const pointer but does not change the control, hence the cast.
    if (const auto* label =
            qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(&control)))) {
      caption = label->text();
    }
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) caption = box->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) caption = group->title();
  // The ampersand marks the shortcut letter and is not part of the words: "&Slot" is compared as
  // "Slot".
  return caption.remove('&');
}

}  // namespace

// The help tests look from both sides: WithoutHelp finds inputs that lack a text, and
// ApplyFieldHelp returns the names in the help table that match no widget. A renamed widget can
// therefore show up twice, once as a field without help and once as an entry without a field.
class FieldHelpTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPageFieldHasHelp() {
    testing::RackWindowServices bench;
    app::TForm1 window(bench.Make());
    window.show();
    auto* pages = window.findChild<QTabWidget*>("PageControl");
    QStringList missing;
    for (const char* name : ui::kPageNames) {
      QWidget* page = pages->findChild<QWidget*>(name);
      // The page is brought to the front before it is searched, because its widgets do not exist
      // until it is first shown.
      pages->setCurrentWidget(page);
      QCoreApplication::processEvents();
      // This search has to come before the ApplyFieldHelp call below. It then sees the help that
      // the window itself put on the page; in the other order the test would supply the texts it
      // is looking for.
      for (const QString& field : WithoutHelp(*page)) missing << QString(name) + ": " + field;
      for (const QString& field : ui::ApplyFieldHelp(*page, name)) {
        missing << QString(name) + ": the table names " + field + ", which the page lacks";
      }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join("\n")));
  }

  // The cause line under a page's message offers the cause's troubleshooting entry.
  void theCauseLineTellsWhatToCheck() {
    testing::RackWindowServices bench;
    app::TForm1 window(bench.Make());
    window.show();
    // The fault is set once the window is up, so it is the page opened next that meets a driver
    // which does not finish.
    bench.simulator->SetFaults({.neverComplete = true});
    auto* pages = window.findChild<QTabWidget*>("PageControl");
    pages->setCurrentWidget(pages->findChild<QWidget*>("ParamSheet"));
    QCoreApplication::processEvents();
    auto* cause = pages->currentWidget()->findChild<QLabel*>("ParamMessageCause");
    QVERIFY(cause);
    QVERIFY2(cause->text().startsWith("link: no completion"), qPrintable(cause->text()));
    QVERIFY2(cause->toolTip().startsWith("What it means: The driver did not finish"),
             qPrintable(cause->toolTip()));
    QVERIFY(cause->toolTip().contains("\nWhat to check: "));
  }

  // Comparisons and the history name a field by the words of the page that edits it.
  void theFieldLabelsAreThePagesCaptions() {
    testing::RackWindowServices bench;
    app::TForm1 window(bench.Make());
    window.show();
    auto* pages = window.findChild<QTabWidget*>("PageControl");
    QStringList wrong;
    // Entries without a page, a control or a caption are passed over below, so this count guards
    // against a pass in which hardly anything was compared.
    int compared = 0;
    // A page is built when it is first shown.
    for (const char* name : ui::kPageNames) {
      pages->setCurrentWidget(pages->findChild<QWidget*>(name));
      QCoreApplication::processEvents();
    }
    for (const module::FieldHelp& help : module::FieldHelpTable()) {
      // An entry without a block field has no label to compare with the page.
      if (help.blockField.empty()) continue;
      // The table also covers dialogs, such as DriversDialog; their scope is no page of this
      // window, so the lookup gives null and the entry is skipped.
      const auto* page = pages->findChild<QWidget*>(Q(help.scope));
      const auto* control = page ? page->findChild<QWidget*>(Q(help.widget)) : nullptr;
      if (!control) continue;
      const QString caption = Caption(*page, *control);
      if (caption.isEmpty()) continue;
      ++compared;
      const QString label = QString::fromStdString(module::FieldLabel(help.blockField));
      // The label may say more than the caption but must contain it word for word, with the same
      // capitals.
      if (!label.contains(caption)) {
        wrong << QString("%1 %2: page says \"%3\", label \"%4\"")
                     .arg(Q(help.scope), Q(help.widget), caption, label);
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    QVERIFY2(compared > 10, qPrintable(QString::number(compared)));
  }

  void everyCertificateIdentityFieldHasHelp() {
    ui::CertificateIdentityDialog dialog(44100123, {});
    const QStringList missing =
        WithoutHelp(dialog) + ui::ApplyFieldHelp(dialog, "CertificateIdentityDialog");
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
  }

  void everyDriversDialogFieldHasHelp() {
    ui::testing::UiFixture fixture;
    const std::string path = fixture.ConfigPath("drivers.ini");
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One driver of each type, so that the dialog is opened on a file in which both kinds occur.
    file.write("[plant]\ntype=ethernet\nhost=192.0.2.1\n[line]\ntype=df1\ndevice=/dev/ttyS0\n");
    // Closing flushes the text, which must be on disk before the dialog reads the file.
    file.close();
    ui::DriversDialog dialog(*fixture.context, path, nullptr);
    const QStringList missing = WithoutHelp(dialog) + ui::ApplyFieldHelp(dialog, "DriversDialog");
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
  }

  void everyFactoryDialogFieldHasHelp() {
    QTemporaryDir logDir;
    // Set before the log path is asked for, so that the log table is made in the temporary folder,
    // which is removed when logDir goes out of scope.
    qputenv(factory::kLogDirVariable, logDir.path().toUtf8());
    const platform::Status created =
        factory::LogFile::Create(factory::LogTablePath(), platform::SystemClock());
    QVERIFY2(created.ok(), created.text().c_str());
    ui::testing::UiFixture fixture;
    factory::SysCalValues values;
    factory::SysCalContext context{*fixture.state, *fixture.settingsFile, values, fixture.clock};
    SilentReporter messages;
    const std::unique_ptr<factory::TForm6> dialog =
        factory::CreateSysCalDialog(nullptr, context, messages);
    // Checked before the dialog is dereferenced, as the factory function returns a pointer that
    // may be null.
    QVERIFY(dialog);
    // Given as the SysCal button opens it.
    const QStringList unknown = ui::ApplyFieldHelp(*dialog, "Form6");
    // Here the help is applied first and the search follows, in a separate statement, so the
    // search sees the texts just given.
    const QStringList missing = unknown + WithoutHelp(*dialog);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
  }
};

QTEST_MAIN(FieldHelpTest)
#include "field_help_test.moc"
