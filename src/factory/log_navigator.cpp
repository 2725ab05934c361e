#include "factory/log_navigator.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

#include "factory/log_dataset.h"

namespace vesmer::factory {
namespace {

struct ButtonSpec {
  const char* name;
  const char* glyph;
  const char* hint;
};

constexpr ButtonSpec kButtons[LogNavigator::kButtonCount] = {
    {"First", "|\u25C0", QT_TRANSLATE_NOOP("Vesmer", "First record")},
    {"Prior", "\u25C0", QT_TRANSLATE_NOOP("Vesmer", "Prior record")},
    {"Next", "\u25B6", QT_TRANSLATE_NOOP("Vesmer", "Next record")},
    {"Last", "\u25B6|", QT_TRANSLATE_NOOP("Vesmer", "Last record")},
    {"Insert", "+", QT_TRANSLATE_NOOP("Vesmer", "Insert record")},
    {"Delete", "\u2212", QT_TRANSLATE_NOOP("Vesmer", "Delete record")},
    {"Edit", "\u25B2", QT_TRANSLATE_NOOP("Vesmer", "Edit record")},
    {"Post", "\u2713", QT_TRANSLATE_NOOP("Vesmer", "Post edit")},
    {"Cancel", "\u2715", QT_TRANSLATE_NOOP("Vesmer", "Cancel edit")},
    {"Refresh", "\u21BB", QT_TRANSLATE_NOOP("Vesmer", "Refresh data")},
};

}  // namespace

LogNavigator::LogNavigator(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (int i = 0; i < kButtonCount; ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(kButtons[i].name);
    button->setText(QString::fromUtf8(kButtons[i].glyph));
    button->setToolTip(QCoreApplication::translate("Vesmer", kButtons[i].hint));
    button->setMinimumWidth(30);
    // Taking the focus makes an open cell editor hand its text over before the click.
    button->setFocusPolicy(Qt::ClickFocus);
    connect(button, &QToolButton::clicked, this, [this, i] { Q_EMIT Clicked(static_cast<Button>(i)); });
    row->addWidget(button);
    buttons_[static_cast<size_t>(i)] = button;
  }
  row->addStretch(1);
}

void LogNavigator::UpdateButtons(const LogDataset& log) {
  const bool browsing = log.state() == LogDataset::State::kBrowse;
  const int current = log.CurrentRow();
  const int last = log.RowCount() - 1;
  const bool onRecord = current >= 0;
  buttons_[kFirst]->setEnabled(onRecord && current > 0);
  buttons_[kPrior]->setEnabled(onRecord && current > 0);
  buttons_[kNext]->setEnabled(onRecord && current < last);
  buttons_[kLast]->setEnabled(onRecord && current < last);
  buttons_[kInsert]->setEnabled(true);
  buttons_[kDelete]->setEnabled(onRecord);
  buttons_[kEdit]->setEnabled(browsing && onRecord);
  buttons_[kPost]->setEnabled(!browsing);
  buttons_[kCancel]->setEnabled(!browsing);
  buttons_[kRefresh]->setEnabled(browsing);
}

}  // namespace vesmer::factory
