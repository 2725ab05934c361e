#include "app/keyboard_shortcuts.h"
#include "ui/tr.h"

#include <QAction>
#include <QKeySequence>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace vesmer::app {
namespace {

// What no action of the window carries: the pages' own keys.
const std::pair<const char*, const char*> kPageKeys[]{
    {QT_TRANSLATE_NOOP("Vesmer", "Ctrl+Tab, Ctrl+Shift+Tab"),
     QT_TRANSLATE_NOOP("Vesmer", "Next page, previous page")},
    {QT_TRANSLATE_NOOP("Vesmer", "Alt+underlined letter"),
     QT_TRANSLATE_NOOP("Vesmer", "Presses that button or chooses that item on the page shown")},
    {"Enter",
     QT_TRANSLATE_NOOP("Vesmer", "Takes the value typed in a box, as leaving the box does")},
    {"Esc", QT_TRANSLATE_NOOP(
                "Vesmer", "Calibrate page: Cancel, while a calibration waits for Save or Cancel")},
};

}  // namespace

std::vector<ShortcutLine> KeyboardShortcuts(const QWidget& window) {
  std::vector<ShortcutLine> lines;
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    QString what = action->text();
    what.remove(QRegularExpression("&(?!&)")).remove("...");
    lines.emplace_back(action->shortcut().toString(QKeySequence::NativeText), what);
  }
  std::sort(lines.begin(), lines.end());
  for (const auto& [key, what] : kPageKeys) lines.emplace_back(ui::Tr(key), ui::Tr(what));
  return lines;
}

QString ShortcutsHtml(const std::vector<ShortcutLine>& lines) {
  QString rows;
  for (const auto& [key, what] : lines) {
    rows += QString("<tr><td><b>%1</b></td><td>%2</td></tr>")
                .arg(key.toHtmlEscaped(), what.toHtmlEscaped());
  }
  return "<table cellspacing='6'>" + rows + "</table>";
}

}  // namespace vesmer::app
