#include "ui/up_down_control.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "ui/rejected_entry.h"

namespace vesmer::ui {

namespace {

// Optional leading blanks, an optional sign, digits and nothing after them.
std::optional<int> WholeNumber(const std::string& text) {
  std::string_view rest(text);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc{} || end != rest.data() + rest.size()) return std::nullopt;
  return value;
}

}  // namespace

UpDownControl::UpDownControl(QLineEdit& edit, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), edit_(edit), minimum_(minimum), maximum_(maximum), position_(minimum) {
  setFocusPolicy(Qt::NoFocus);
  auto* arrows = new QVBoxLayout(this);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(AddArrow(Qt::UpArrow, 1));
  arrows->addWidget(AddArrow(Qt::DownArrow, -1));
  setFixedHeight(edit_.sizeHint().height());
  edit_.installEventFilter(this);
  SetPosition(minimum_);
}

QToolButton* UpDownControl::AddArrow(Qt::ArrowType arrow, int steps) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  button->setFixedWidth(18);
  connect(button, &QToolButton::clicked, this, [this, steps] {
    edit_.setFocus(Qt::MouseFocusReason);
    Step(steps);
  });
  return button;
}

void UpDownControl::SetPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
  edit_.setText(QString::fromStdString(std::to_string(position_)));
}

bool UpDownControl::TakeEditText() {
  const std::optional<int> typed = WholeNumber(edit_.text().toStdString());
  if (!typed || *typed < minimum_ || *typed > maximum_) return false;
  position_ = *typed;
  return true;
}

void UpDownControl::Step(int steps) {
  TakeEditText();
  SetPosition(position_ + steps);
  // The edit holds a value the arrow chose: no refused entry stands in it any more.
  ClearRejected(edit_);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vesmer::ui
