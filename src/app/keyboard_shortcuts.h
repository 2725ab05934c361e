#pragma once

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace vesmer::app {

// A key and what it does.
using ShortcutLine = std::pair<QString, QString>;

// The keys of the window's own actions (menus and window-wide keys) as they stand, then the
// keys the pages take.
std::vector<ShortcutLine> KeyboardShortcuts(const QWidget& window);

QString ShortcutsHtml(const std::vector<ShortcutLine>& lines);

}  // namespace vesmer::app
