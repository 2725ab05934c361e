#pragma once

#include <QString>

#include <functional>

class QMainWindow;

namespace vesmer::app {

// Adds Help to the window's menu bar: the manual (Ctrl+F1) at the section of the page that
// `shownPage` names (its object name), the keyboard shortcuts (F1) and About.
void AddHelpMenu(QMainWindow& window, std::function<QString()> shownPage);

}  // namespace vesmer::app
