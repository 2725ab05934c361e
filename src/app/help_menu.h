#pragma once

class QMainWindow;

namespace vesmer::app {

// Adds Help to the window's menu bar: the keyboard shortcuts (F1) and About.
void AddHelpMenu(QMainWindow& window);

}  // namespace vesmer::app
