#pragma once

class QMenu;
class QWidget;

namespace vesmer::ui {
struct PageContext;
}

namespace vesmer::app {

// File > "Open parameter file..." and "Compare two parameter files...": backups edited and
// compared without a card.
void AddParameterFileItems(QMenu& menu, QWidget& window, ui::PageContext& context);

}  // namespace vesmer::app
