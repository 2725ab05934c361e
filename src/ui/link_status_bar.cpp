#include "ui/link_status_bar.h"

namespace vesmer::ui {

LinkStatusBar::LinkStatusBar(module::RunState& state, dtl::Library& library,
                             platform::Clock& clock, QWidget* parent)
    : QLabel(parent),
      state_(state),
      status_(state, library, clock),
      // Heard after status_, which listened first.
      listener_(state.card.Listen([this](const platform::Status&) { Refresh(); })) {
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  connect(&ticker_, &QTimer::timeout, this, &LinkStatusBar::Refresh);
  ticker_.start(1000);
  Refresh();
}

LinkStatusBar::~LinkStatusBar() { state_.card.Unlisten(listener_); }

void LinkStatusBar::Refresh() {
  setText(QString::fromStdString(status_.Text()));
  // Commands run outside Qt's event loop: paint now, as the progress bar does.
  if (isVisible()) repaint();
}

}  // namespace vesmer::ui
