#include "ui/cause_line.h"

#include <QBoxLayout>

#include "ui/tr.h"

namespace vesmer::ui {
namespace {

// The box layout under `layout` (itself included) that holds `item` directly.
QBoxLayout* HolderOf(QLayout* layout, QLayoutItem* item, int& index) {
  auto* box = qobject_cast<QBoxLayout*>(layout);
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* child = layout->itemAt(i);
    if (child == item || (item->widget() && child->widget() == item->widget())) {
      index = i;
      return box;
    }
    if (child->layout()) {
      if (QBoxLayout* found = HolderOf(child->layout(), item, index)) return found;
    }
  }
  return nullptr;
}

}  // namespace

QString CauseHelpTip(const module::CauseHelp& help) {
  return QString::fromStdString(module::CauseHelpText(
      help, [](std::string_view english) { return Tr(std::string(english)).toStdString(); }));
}

CauseLine::CauseLine(module::Card& card, QWidget* parent)
    : QLabel(parent),
      card_(card),
      listener_(card.Listen([this](const platform::Status& status) {
        // Every command reports here; most leave the line as it was.
        const QString cause = QString::fromStdString(status.Text());
        if (cause == text()) return;
        setText(cause);
        // What the cause means on site and what to check, where the cause is read; the cause
        // itself stays the English diagnostic that support and vesmer-cli explain take.
        const module::CauseHelp* help = module::FindCauseHelp(status);
        setToolTip(help ? CauseHelpTip(*help) : QString());
        repaint();
      })) {
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

CauseLine::~CauseLine() { card_.Unlisten(listener_); }

CauseLine* AddCauseLine(QWidget* message, module::Card& card) {
  QWidget* parent = message->parentWidget();
  auto* line = new CauseLine(card, parent);
  line->setObjectName(message->objectName() + "Cause");
  QLayout* top = parent ? parent->layout() : nullptr;
  QWidgetItem probe(message);
  int index = -1;
  QBoxLayout* holder = top ? HolderOf(top, &probe, index) : nullptr;
  if (!holder) return line;
  // A message that shares a row with other controls gets its line under the row.
  if (holder->direction() == QBoxLayout::LeftToRight ||
      holder->direction() == QBoxLayout::RightToLeft) {
    int rowIndex = -1;
    if (QBoxLayout* column = HolderOf(top, holder, rowIndex)) {
      column->insertWidget(rowIndex + 1, line);
      return line;
    }
  }
  holder->insertWidget(index + 1, line);
  return line;
}

}  // namespace vesmer::ui
