// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/file_menu.h"
#include "app/language.h"
#include "app/main_window.h"
#include "factory/log_file.h"
#include "factory/log_location.h"
#include "factory/message_reporter.h"
#include "factory/sys_cal_dialog.h"
#include "link/wait_watch.h"
#include "module/block_transfers.h"
#include "module/cause_help.h"
#include "module/change_list.h"
#include "module/field_help.h"
#include "module/history_log.h"
#include "module/parameter_backup.h"
#include "module/parameter_file.h"
#include "platform/clock.h"
#include "rack_window_services.h"
#include "settings/settings_file.h"
#include "ui/browse_dialog.h"
#include "ui/cal_date_dialog.h"
#include "ui/cause_line.h"
#include "ui/certificate_identity_dialog.h"
#include "ui/change_history_window.h"
#include "ui/comm_trace_window.h"
#include "ui/differences_dialog.h"
#include "ui/drivers_dialog.h"
#include "ui/field_help.h"
#include "ui/link_status_bar.h"
#include "ui/mnemonics.h"
#include "ui/page_set.h"
#include "ui/parameter_file_window.h"
#include "ui/test_weights_dialog.h"
#include "ui/tr.h"
#include "ui/unfinished_change_dialog.h"
#include "ui_fixture.h"

using namespace vesmer;

namespace {

QProcessEnvironment Environment(const QStringList& assignments) {
  QProcessEnvironment environment;
  for (const QString& assignment : assignments) {
    environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
  }
  return environment;
}

// The window's language for as long as it lives, from the compiled texts of the build tree.
class Language {
 public:
  explicit Language(const QString& code) {
    if (code != "C") loaded_ = app::InstallTranslations(*qApp, {code}, {VESMER_TRANSLATIONS_BUILT});
  }
  ~Language() { qDeleteAll(qApp->findChildren<QTranslator*>()); }
  QString loaded() const { return loaded_; }

 private:
  QString loaded_;
};

QString Visible(const QString& caption) {
  QString text = caption;
  return text.remove(QRegularExpression("&(?!&)")).replace("&&", "&");
}

int TextWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

QString Described(const QWidget& widget, const QString& text, int needs, int has) {
  return QString("%1 \"%2\" needs %3 px, has %4")
      .arg(widget.metaObject()->className(), text)
      .arg(needs)
      .arg(has);
}

// The room a button's style gives its caption.
int CaptionRoom(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  return button.style()->subElementRect(contents, &option, &button).width();
}

// Every caption under `root` that its widget cannot show whole: labels that do not wrap,
// buttons, check boxes, radio buttons, group titles, column captions and page tabs; and a
// page that would need a wider window.
QStringList Clipped(QWidget& root) {
  QStringList clipped;
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // The status line elides by design and shows all of itself in its tooltip.
      if (qobject_cast<ui::LinkStatusBar*>(label) || label->wordWrap()) continue;
      if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) continue;
      const QString text = label->buddy() ? Visible(label->text()) : label->text();
      const int room =
          label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
      if (TextWidth(metrics, text) > room)
        clipped << Described(*label, text, TextWidth(metrics, text), room);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QCheckBox*>(button) &&
          !qobject_cast<QRadioButton*>(button)) {
        continue;
      }
      const QString text = Visible(button->text());
      const int room = CaptionRoom(*button);
      if (TextWidth(metrics, text) > room)
        clipped << Described(*button, text, TextWidth(metrics, text), room);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      if (!group->title().isEmpty() && group->width() < group->minimumSizeHint().width()) {
        clipped << Described(*group, group->title(), group->minimumSizeHint().width(),
                             group->width());
      }
    } else if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
      // A page scrolls down, never sideways: the window keeps its width.
      const int needs = scroll->widget() ? scroll->widget()->minimumSizeHint().width() : 0;
      if (needs > scroll->viewport()->width()) {
        clipped << Described(*scroll, scroll->widget()->objectName(), needs,
                             scroll->viewport()->width());
      }
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      if (header->orientation() != Qt::Horizontal) continue;
      for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        const QString caption =
            header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header->sectionSize(section) < header->sectionSizeHint(section)) {
          clipped << Described(*header, caption, header->sectionSizeHint(section),
                               header->sectionSize(section));
        }
      }
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      if (tabs->sizeHint().width() > tabs->width()) {
        clipped << Described(*tabs, "page tabs", tabs->sizeHint().width(), tabs->width());
      }
    }
  }
  return clipped;
}

// The Alt keys given twice among the captions shown under `root` and `reserved`.
QStringList RepeatedKeys(QWidget& root, const QString& reserved) {
  QMap<QChar, QStringList> owners;
  for (const QChar key : reserved) owners[key] << "menu bar";
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    QString caption;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) caption = button->text();
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
      caption = label->text();
    if (const QChar key = ui::MnemonicKey(caption); !key.isNull()) owners[key] << caption;
  }
  QStringList repeated;
  for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
    if (it.value().size() > 1)
      repeated << QString("Alt+%1: %2").arg(it.key()).arg(it.value().join(", "));
  }
  return repeated;
}

// The Alt keys given twice within one menu of the menu bar.
QStringList RepeatedMenuKeys(QMenuBar& bar) {
  QStringList repeated;
  for (QAction* title : bar.actions()) {
    QMap<QChar, QStringList> owners;
    for (QAction* item : title->menu()->actions()) {
      if (const QChar key = ui::MnemonicKey(item->text()); !key.isNull())
        owners[key] << item->text();
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
      if (it.value().size() > 1) repeated << title->text() + " " + it.value().join(", ");
    }
  }
  return repeated;
}

#define EXPECT_FITS(widget, keys)                                                                 \
  do {                                                                                            \
    const QStringList faults = Clipped(widget) + RepeatedKeys(widget, keys);                      \
    QVERIFY2(faults.isEmpty(),                                                                    \
             qPrintable(QString((widget).metaObject()->className()) + ": " + faults.join("; "))); \
  } while (false)

void Show(QWidget& widget) {
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

class Window : public testing::RackWindowServices {
 public:
  Window() {
    window = std::make_unique<app::TForm1>(Make());
    window->SetCalibrationDateDialog(new ui::TForm9(window->state().block, clock, window.get()));
  }
  std::unique_ptr<app::TForm1> window;
};

// The source texts of a .ts file, each with its translation.
QMap<QString, QString> TsMessages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  QXmlStreamReader xml(&file);
  QMap<QString, QString> messages;
  QString source;
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == QLatin1String("source"))
      source = xml.readElementText();
    if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
      messages.insert(source, xml.readElementText());
    xml.readNext();
  }
  return messages;
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a control's help shows the wrong text: `expected` gives the text wanted for an
// English one, or an empty one where it has none.
QStringList WrongHelp(QWidget& root, std::string_view scope,
                      const std::function<QString(const QString&)>& expected) {
  QStringList wrong;
  for (const module::FieldHelp& help : module::FieldHelpTable()) {
    if (help.scope != scope) continue;
    QList<QWidget*> widgets = root.findChildren<QWidget*>(Q(help.widget));
    if (root.objectName() == Q(help.widget)) widgets.prepend(&root);
    if (widgets.isEmpty()) wrong << Q(help.widget) + ": not found";
    const std::pair<QString (QWidget::*)() const, std::string_view> texts[] = {
        {&QWidget::toolTip, help.toolTip}, {&QWidget::whatsThis, help.whatsThis}};
    for (QWidget* widget : widgets) {
      for (const auto& [shown, english] : texts) {
        if (english.empty()) continue;
        const QString wanted = expected(Q(english));
        if (wanted.isEmpty()) {
          wrong << Q(help.widget) + ": no translation for \"" + Q(english) + "\"";
        } else if ((widget->*shown)() != wanted) {
          wrong << Q(help.widget) + " shows \"" + (widget->*shown)() + "\"";
        }
      }
    }
  }
  return wrong;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void languageFromTheEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de"};
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"} << QStringList{"es"};
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=de_DE", "LC_MESSAGES=es_MX.UTF-8@euro"} << QStringList{"es"};
    QTest::newRow("LANGUAGE list")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=es:de_AT:es_ES"} << QStringList{"es", "de"};
    QTest::newRow("C keeps English") << QStringList{"LC_ALL=C", "LANGUAGE=de"} << QStringList{};
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << QStringList{};
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << QStringList{};
    QTest::newRow("nothing set") << QStringList{} << QStringList{};
  }
  void languageFromTheEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, wanted);
    QCOMPARE(app::WantedLanguages(Environment(environment)), wanted);
  }

  // The first language wanted that the program speaks; English and others keep the designed
  // texts.
  void translationChosen_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("German") << QStringList{"de"} << "de"
                            << "&Datei";
    QTest::newRow("Spanish") << QStringList{"es"} << "es"
                             << "&Archivo";
    QTest::newRow("unknown, then German") << QStringList{"fr", "de"} << "de"
                                          << "&Datei";
    QTest::newRow("English first") << QStringList{"en", "de"} << ""
                                   << "&File";
    QTest::newRow("none spoken") << QStringList{"fr"} << ""
                                 << "&File";
  }
  void translationChosen() {
    QFETCH(QStringList, wanted);
    QFETCH(QString, loaded);
    QFETCH(QString, fileMenu);
    const QString folders[] = {QDir::temp().filePath("no-such-folder"), VESMER_TRANSLATIONS_BUILT};
    QCOMPARE(app::InstallTranslations(*qApp, wanted, {folders[0], folders[1]}), loaded);
    QCOMPARE(ui::Tr("&File"), fileMenu);
    qDeleteAll(qApp->findChildren<QTranslator*>());
  }

  // Trailing blanks and line breaks included.
  void cLocaleShowsTheDesignedTexts() {
    const Language c("C");
    const QStringList sources = TsMessages(VESMER_TRANSLATIONS_SOURCE "/vesmer_de.ts").keys();
    QVERIFY(sources.contains("Reading Weight          "));
    for (const QString& source : sources) QCOMPARE(ui::Tr(source.toStdString()), source);
    Window w;
    Show(*w.window);
    auto* pages = w.window->findChild<QTabWidget*>("PageControl");
    QCOMPARE(pages->tabText(1), QString("Live Weight"));
    QCOMPARE(w.window->menuBar()->actions().first()->text(), QString("&File"));
  }

  // The cause stays the English diagnostic that support and vesmer-cli explain take; what it
  // means and what to check speak the window's language, the C locale's byte for byte.
  void causeHelpSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("noCompletion");
    QTest::newRow("C") << "C" << "What it means: The driver did not finish the message in time.";
    QTest::newRow("de") << "de" << "Bedeutung: Der Treiber hat die Nachricht nicht rechtzeitig";
    QTest::newRow("es") << "es" << "Qué significa: El driver no terminó el mensaje a tiempo.";
  }
  void causeHelpSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, noCompletion);
    const Language shown(language);
    QStringList untranslated;
    for (const module::CauseHelp& entry : module::CauseHelpEntries()) {
      const QString tip = ui::CauseHelpTip(entry);
      if (language == "C") {
        QCOMPARE(tip.toUtf8(), QByteArray::fromStdString(module::CauseHelpText(entry)));
        continue;
      }
      for (const std::string_view english :
           {std::string_view("What it means: "), std::string_view("What to check: "),
            entry.meaning, entry.check}) {
        if (tip.contains(QString::fromUtf8(english.data(), english.size())))
          untranslated << QString::fromUtf8(english.data(), english.size());
      }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("\n")));

    Window w;
    Show(*w.window);
    w.simulator->SetFaults({.neverComplete = true});
    auto* pages = w.window->findChild<QTabWidget*>("PageControl");
    pages->setCurrentWidget(pages->findChild<QWidget*>("ParamSheet"));
    auto* cause = pages->currentWidget()->findChild<QLabel*>("ParamMessageCause");
    QVERIFY(cause);
    QTRY_VERIFY2(cause->text().startsWith("link: no completion"), qPrintable(cause->text()));
    QVERIFY2(cause->toolTip().startsWith(noCompletion), qPrintable(cause->toolTip()));
  }

  void everyPageAndDialogFits_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"C", "de", "es"}) QTest::newRow(language) << QString(language);
  }
  void everyPageAndDialogFits() {
    QFETCH(QString, language);
    const Language shown(language);
    if (language != "C") QCOMPARE(shown.loaded(), language);
    const QString menuKeys = ui::MenuBarKeys();
    Window w;
    w.window->resize(960, 720);
    Show(*w.window);
    auto* pages = w.window->findChild<QTabWidget*>("PageControl");
    for (int index = 0; index < pages->count(); ++index) {
      pages->setCurrentIndex(index);
      QCOMPARE(pages->currentIndex(), index);
      QWidget* page = pages->currentWidget();
      QTRY_VERIFY(page->isVisible());
      EXPECT_FITS(*w.window, menuKeys);
    }

    const QStringList menuClashes = RepeatedMenuKeys(*w.window->menuBar());
    QVERIFY2(menuClashes.isEmpty(), qPrintable(menuClashes.join("; ")));

    ui::DriversDialog drivers(w.window->pageContext(), w.dir.filePath("drivers.ini").toStdString(),
                              {}, w.window.get());
    Show(drivers);
    for (const char* add : {"AddEthernet", "AddDf1"}) {
      drivers.findChild<QPushButton*>(add)->click();
      EXPECT_FITS(drivers, QString());
    }
    ui::BrowseDialog browse("", 44818, w.window.get());
    Show(browse);
    EXPECT_FITS(browse, QString());
    ui::TForm9 date(w.window->state().block, w.clock, w.window.get());
    Show(date);
    EXPECT_FITS(date, QString());
    const std::vector<module::FieldDifference> differences{
        {"steadix", "Steadix", "3.50 Hertz", "1.00 Hertz", ""}};
    ui::DifferencesDialog restore(differences, "card.backup",
                                  ui::DifferencesDialog::Purpose::kRestore, w.window.get());
    Show(restore);
    EXPECT_FITS(restore, QString());
    ui::DifferencesDialog otherCard(differences, "card.backup",
                                    ui::DifferencesDialog::OtherCard{1001, 1002, {"Span Weight"}},
                                    w.window.get());
    Show(otherCard);
    EXPECT_FITS(otherCard, QString());
    ui::ChangeHistoryWindow history(w.dir.filePath("changes.log").toStdString());
    Show(history);
    EXPECT_FITS(history, QString());
    module::CertificateIdentity identity;
    ui::CertificateIdentityDialog certificate(1001, identity, w.window.get());
    Show(certificate);
    EXPECT_FITS(certificate, QString());
    ui::TestWeightsDialog weights(w.window->pageContext(), w.window->timer2(),
                                  w.window->state().block, w.window.get());
    Show(weights);
    EXPECT_FITS(weights, QString());
    module::ChangeEntry change;
    change.kind = "parameters";
    change.changes = {{"tareWeight", "Tare Weight", "0.000", "12.500"}};
    ui::UnfinishedChangeDialog unfinished(change, w.window.get());
    Show(unfinished);
    EXPECT_FITS(unfinished, QString());
    const QString backup = w.dir.filePath("card.backup");
    QVERIFY(w.window->fileMenu().BackUpCard(backup).done);
    const platform::Result<module::ParsedBackup> file =
        module::ReadParameterFile(backup.toStdString());
    QVERIFY(file.ok());
    settings::SettingsFile settingsFile(w.dir.filePath("Talvo.ini").toStdString());
    ui::ParameterFileWindow editor(backup, file.value(), settingsFile, w.clock, w.window.get());
    Show(editor);
    EXPECT_FITS(editor, QString());
    ui::CommTraceWindow trace(w.window->drivers().library->trace(), w.dir.filePath("windows.ini"));
    Show(trace);
    EXPECT_FITS(trace, QString());
  }

  // Each control's tooltip and What's This in the window's language; the C locale keeps the
  // English source byte for byte.
  void fieldHelpSpeaksTheLanguage_data() { everyPageAndDialogFits_data(); }
  void fieldHelpSpeaksTheLanguage() {
    QFETCH(QString, language);
    const Language shown(language);
    const QMap<QString, QString> translations =
        language == "C" ? QMap<QString, QString>()
                        : TsMessages(VESMER_TRANSLATIONS_SOURCE "/vesmer_" + language + ".ts");
    const auto expected = [&](const QString& english) {
      if (language == "C") return english;
      const QString translation = translations.value(english);
      return translation == english ? QString() : translation;
    };
    QStringList wrong;
    Window w;
    Show(*w.window);
    auto* pages = w.window->findChild<QTabWidget*>("PageControl");
    for (const char* name : ui::kPageNames) {
      // A page is built when it is first shown.
      pages->setCurrentWidget(pages->findChild<QWidget*>(name));
      QTRY_VERIFY(pages->currentWidget()->isVisible());
      wrong += WrongHelp(*pages->currentWidget(), name, expected);
    }
    ui::DriversDialog drivers(w.window->pageContext(), w.dir.filePath("drivers.ini").toStdString(),
                              {}, w.window.get());
    for (const char* add : {"AddEthernet", "AddDf1"}) {
      drivers.findChild<QPushButton*>(add)->click();
      wrong += WrongHelp(drivers, "DriversDialog", expected);
    }
    module::CertificateIdentity identity;
    ui::CertificateIdentityDialog certificate(1001, identity, w.window.get());
    wrong += WrongHelp(certificate, "CertificateIdentityDialog", expected);

    QTemporaryDir logDir;
    qputenv(factory::kLogDirVariable, logDir.path().toUtf8());
    QVERIFY(factory::LogFile::Create(factory::LogTablePath(), platform::SystemClock()).ok());
    factory::SysCalValues values;
    factory::SysCalContext context{w.window->state(), w.window->pageContext().settingsFile,
                                   values, w.clock};
    factory::MessageBoxReporter messages;
    const std::unique_ptr<factory::TForm6> factoryDialog =
        factory::CreateSysCalDialog(w.window.get(), context, messages);
    QVERIFY(factoryDialog);
    ui::ApplyFieldHelp(*factoryDialog, "Form6");
    wrong += WrongHelp(*factoryDialog, "Form6", expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
  }

  // The sentences the core composes for the window, in its language: the link line of the
  // status bar, the waiting bar over a card gone silent, which fits its window too, and the
  // Test weights dialog's refusal of a set-up and its first step.
  void coreSentencesInTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("step");
    QTest::newRow("C")
        << "C"
        << "simulator  |  slot 3  |  module file  |  working  |  last reply 0.0 s ago"
        << "Waiting for the card: command 105, 1 s of 30"
        << "Scale interval e: \"0.5 kg\" is not a number"
        << "Empty the scale, then click Weigh";
    QTest::newRow("de")
        << "de"
        << "simulator  |  Steckplatz 3  |  Moduldatei  |  in Ordnung  |  letzte Antwort vor 0.0 s"
        << "Warte auf die Karte: Befehl 105, 1 s von 30"
        << "Teilungswert e: „0.5 kg“ ist keine Zahl"
        << "Waage entlasten, dann Wiegen klicken";
    QTest::newRow("es") << "es"
                        << "simulator  |  ranura 3  |  archivo de módulo  |  funciona  |  última "
                           "respuesta hace 0.0 s"
                        << "Esperando a la tarjeta: comando 105, 1 s de 30"
                        << "División de escala e: \"0.5 kg\" no es un número"
                        << "Descargue la báscula y pulse Pesar";
  }
  void coreSentencesInTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, link);
    QFETCH(QString, waiting);
    QFETCH(QString, refused);
    QFETCH(QString, step);
    const Language shown(language);
    Window w;
    w.window->resize(960, 720);
    Show(*w.window);
    auto* status = w.window->findChild<ui::LinkStatusBar*>("LinkStatus");
    QVERIFY(module::ReadWeightRecord(w.window->state()).ok());
    status->Refresh();
    QCOMPARE(status->text(), link);

    w.rack->WithCard([](sim::Card& card) { card.faults().silent = true; });
    auto* bar = w.window->findChild<QWidget*>("WaitBar");
    QString barText;
    QStringList faults;
    const platform::TimerQueue::TimerId looker =
        w.window->pageContext().timers.Add(std::chrono::milliseconds(100), true, [&] {
          if (!bar->isVisible() || !barText.isEmpty()) return;
          barText = bar->findChild<QLabel*>("WaitText")->text();
          faults = Clipped(*bar);
          bar->findChild<QPushButton*>("WaitCancel")->click();
        });
    QCOMPARE(module::ReadParameterBlock(w.window->state()), link::WaitWatch::Cancelled());
    w.window->pageContext().timers.SetEnabled(looker, false);
    QCOMPARE(barText, waiting);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    w.rack->WithCard([](sim::Card& card) { card.faults().silent = false; });
    ui::TestWeightsDialog weights(w.window->pageContext(), w.window->timer2(),
                                  w.window->state().block, w.window.get());
    Show(weights);
    const auto enter = [&](const char* entry, const char* text) {
      weights.findChild<QLineEdit*>(entry)->setText(text);
    };
    enter("Interval", "0.5 kg");
    enter("Max", "1000");
    enter("Loads", "0 500");
    enter("RepeatabilityLoad", "");
    weights.findChild<QPushButton*>("Start")->click();
    auto* message = weights.findChild<QLabel*>("Message");
    QCOMPARE(message->text(), refused);
    enter("Interval", "0.5");
    weights.findChild<QPushButton*>("Start")->click();
    QVERIFY2(message->text().isEmpty(), qPrintable(message->text()));
    QCOMPARE(weights.findChild<QLabel*>("Instruction")->text(), step);
  }

  // The history's words are kept in English in the log and shown in the window's language,
  // a weight test's steps too; its kind filter still picks by the word in the log.
  void theHistoryInTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("step");
    QTest::newRow("C")
        << "C"
        << "tare"
        << "done"
        << "weight test (as found)"
        << "eccentricity sensor 2 333.000 lbs: reading 333.500 lbs, error 0.500 lbs, "
           "mpe 0.500 lbs, PASS";
    QTest::newRow("de") << "de"
                        << "Tara"
                        << "ausgeführt"
                        << "Gewichtsprüfung (wie vorgefunden)"
                        << "Exzentrizität Wägezelle 2 333.000 lbs: Anzeige 333.500 lbs, Fehler "
                           "0.500 lbs, Fehlergrenze 0.500 lbs, PASS";
    QTest::newRow("es") << "es"
                        << "tara"
                        << "hecho"
                        << "prueba con pesas (tal como se encontró)"
                        << "excentricidad célula 2 333.000 lbs: lectura 333.500 lbs, error 0.500 "
                           "lbs, emp 0.500 lbs, PASS";
  }
  void theHistoryInTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(QString, outcome);
    QFETCH(QString, test);
    QFETCH(QString, step);
    const Language shown(language);
    QTemporaryDir folder;
    module::HistoryLog log(folder.filePath("history.log").toStdString());
    for (const char* id : {"a", "b"}) {
      const char* what = id[0] == 'a' ? "tare" : "parameters";
      QVERIFY(log.Append({{"change", id},
                          {"phase", "about to change"},
                          {"kind", what},
                          {"serial", 11},
                          {"time", "2027-01-01T03:00:00Z"}})
                  .ok());
      QVERIFY(
          log.Append({{"change", id}, {"phase", "outcome"}, {"kind", what}, {"outcome", "done"}})
              .ok());
    }
    QVERIFY(log.Append({{"kind", "weight test"},
                        {"phase", "as found"},
                        {"serial", 11},
                        {"unit", "lbs"},
                        {"verdict", "PASS"},
                        {"steps",
                         {{{"kind", "eccentricity"},
                           {"number", 2},
                           {"load", 333},
                           {"reading", 333.5},
                           {"error", 0.5},
                           {"mpe", 0.5},
                           {"pass", true}}}}})
                .ok());
    ui::ChangeHistoryWindow window(log.path());
    QCOMPARE(window.Table()->rowCount(), 3);
    window.KindFilter()->setCurrentIndex(window.KindFilter()->findText(kind));
    QCOMPARE(window.Table()->rowCount(), 1);
    // The kind and the outcome columns.
    QCOMPARE(window.Table()->item(0, 2)->text(), kind);
    QCOMPARE(window.Table()->item(0, 4)->text(), outcome);
    window.KindFilter()->setCurrentIndex(window.KindFilter()->findText(test.section(" (", 0, 0)));
    QCOMPARE(window.Table()->rowCount(), 1);
    QCOMPARE(window.Table()->item(0, 2)->text(), test);
    QCOMPARE(window.Table()->item(0, ui::ChangeHistoryWindow::kChangesColumn)->text(), step);
  }

  void systemCalibrationFits_data() { everyPageAndDialogFits_data(); }
  void systemCalibrationFits() {
    QFETCH(QString, language);
    const Language shown(language);
    QTemporaryDir logDir;
    qputenv(factory::kLogDirVariable, logDir.path().toUtf8());
    QVERIFY(factory::LogFile::Create(factory::LogTablePath(), platform::SystemClock()).ok());
    ui::testing::UiFixture fixture;
    factory::SysCalValues values;
    factory::SysCalContext context{*fixture.state, *fixture.settingsFile, values, fixture.clock};
    factory::MessageBoxReporter messages;
    const std::unique_ptr<factory::TForm6> dialog =
        factory::CreateSysCalDialog(nullptr, context, messages);
    QVERIFY(dialog);
    Show(*dialog);
    EXPECT_FITS(*dialog, QString());
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
