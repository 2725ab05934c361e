#include "app/help_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/about_text.h"
#include "app/keyboard_shortcuts.h"

namespace vesmer::app {

void AddHelpMenu(QMainWindow& window) {
  QMenu* help = window.menuBar()->addMenu("&Help");
  help->setObjectName("HelpMenu");
  QAction* shortcuts = help->addAction("&Keyboard shortcuts");
  shortcuts->setObjectName("ShortcutsAction");
  shortcuts->setShortcut(QKeySequence(Qt::Key_F1));
  QObject::connect(shortcuts, &QAction::triggered, &window, [&window] {
    QMessageBox box(QMessageBox::NoIcon, "Keyboard shortcuts",
                    ShortcutsHtml(KeyboardShortcuts(window)), QMessageBox::Close, &window);
    box.setObjectName("ShortcutsBox");
    box.setTextFormat(Qt::RichText);
    box.exec();
  });
  QAction* about = help->addAction("&About Vesmer");
  about->setObjectName("AboutAction");
  QObject::connect(about, &QAction::triggered, &window, [&window] {
    QMessageBox box(QMessageBox::NoIcon, "About Vesmer", AboutHtml(), QMessageBox::Ok, &window);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::RichText);
    box.exec();
  });
}

}  // namespace vesmer::app
