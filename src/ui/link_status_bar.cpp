#include "ui/link_status_bar.h"

#include <QPainter>
#include <QStyle>

#include "ui/tr.h"

namespace vesmer::ui {

LinkStatusBar::LinkStatusBar(module::RunState& state, dtl::Library& library,
                             platform::Clock& clock, QWidget* parent)
    : QLabel(parent),
      state_(state),
      status_(state, library, clock),
      // Heard after status_, which listened first.
      listener_(state.card.Listen([this](const platform::Status&) {
        // The age alone moves on with the ticker: at five polls a second the bar would
        // otherwise be repainted for "0.0 s ago" after every one.
        if (status_.Standing() != shownStanding_) Refresh();
      })) {
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  connect(&ticker_, &QTimer::timeout, this, &LinkStatusBar::Refresh);
  ticker_.start(1000);
  Refresh();
}

LinkStatusBar::~LinkStatusBar() { state_.card.Unlisten(listener_); }

void LinkStatusBar::Refresh() {
  shownStanding_ = status_.Standing();
  QStringList parts;
  for (const platform::Message& part : status_.Parts()) {
    if (!part.empty()) parts << Tr(part);
  }
  const QString line = parts.join(module::LinkStatus::kSeparator);
  if (line == text()) return;
  setText(line);
  setToolTip(line);
  // Commands run outside Qt's event loop: paint now, as the progress bar does.
  if (isVisible()) repaint();
}

QString LinkStatusBar::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize LinkStatusBar::minimumSizeHint() const {
  return {0, QLabel::minimumSizeHint().height()};
}

QSize LinkStatusBar::sizeHint() const { return {0, QLabel::sizeHint().height()}; }

void LinkStatusBar::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  // A line that fits is the label's own, selectable as ever.
  if (shown == text()) return QLabel::paintEvent(event);
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown,
                        foregroundRole());
}

}  // namespace vesmer::ui
