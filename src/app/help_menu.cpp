#include "app/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWhatsThis>

#include <utility>

#include "app/about_text.h"
#include "app/keyboard_shortcuts.h"
#include "app/manual.h"
#include "ui/tr.h"

namespace vesmer::app {

namespace {

void OpenManual(QMainWindow& window, const QString& pageName) {
  const QStringList candidates = ManualCandidates(QCoreApplication::applicationDirPath());
  const QString file = FindManual(candidates);
  if (file.isEmpty()) {
    QMessageBox::warning(
        &window, ui::Tr("Manual"),
        ui::Tr("The manual is not installed. It is looked for at:\n") + candidates.join('\n'));
    return;
  }
  const QUrl url = ManualUrl(file, ManualAnchor(pageName));
  if (!QDesktopServices::openUrl(url)) {
    QMessageBox box(QMessageBox::Warning, ui::Tr("Manual"),
                    ui::Tr("No program could be started to show the manual. Open it in a web "
                           "browser:\n") +
                        url.toString(),
                    QMessageBox::Ok, &window);
    box.setObjectName("ManualNotShown");
    // The address is to be copied into a browser.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
  }
}

}  // namespace

void AddHelpMenu(QMainWindow& window, std::function<QString()> shownPage) {
  QMenu* help = window.menuBar()->addMenu(ui::Tr("&Help"));
  help->setObjectName("HelpMenu");
  QAction* manual = help->addAction(ui::Tr("&Manual"));
  manual->setObjectName("ManualAction");
  // Shift+F1 is Qt's What's This key, which the fields' own help answers to.
  manual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
  QObject::connect(manual, &QAction::triggered, &window,
                   [&window, shownPage = std::move(shownPage)] { OpenManual(window, shownPage()); });
  // The fields' longer texts, for those who reach for the mouse rather than Shift+F1.
  QAction* whatsThis = help->addAction(ui::Tr("What's &This?"));
  whatsThis->setObjectName("WhatsThisAction");
  QObject::connect(whatsThis, &QAction::triggered, &window,
                   [] { QWhatsThis::enterWhatsThisMode(); });
  QAction* shortcuts = help->addAction(ui::Tr("&Keyboard shortcuts"));
  shortcuts->setObjectName("ShortcutsAction");
  shortcuts->setShortcut(QKeySequence(Qt::Key_F1));
  QObject::connect(shortcuts, &QAction::triggered, &window, [&window] {
    QMessageBox box(QMessageBox::NoIcon, ui::Tr("Keyboard shortcuts"),
                    ShortcutsHtml(KeyboardShortcuts(window)), QMessageBox::Close, &window);
    box.setObjectName("ShortcutsBox");
    box.setTextFormat(Qt::RichText);
    box.exec();
  });
  QAction* about = help->addAction(ui::Tr("&About Vesmer"));
  about->setObjectName("AboutAction");
  QObject::connect(about, &QAction::triggered, &window, [&window] {
    QMessageBox box(QMessageBox::NoIcon, ui::Tr("About Vesmer"), AboutHtml(), QMessageBox::Ok,
                    &window);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::RichText);
    box.exec();
  });
}

}  // namespace vesmer::app
