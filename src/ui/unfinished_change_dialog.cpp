#include "ui/unfinished_change_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "module/page_writes.h"
#include "module/unfinished_change.h"

namespace vesmer::ui {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Description(const module::ChangeEntry& change) {
  QString kind = Text(change.kind);
  if (!kind.isEmpty()) kind[0] = kind[0].toUpper();
  QString text = "A change of this card did not finish: its outcome is unknown.\n\n" + kind + (change.step.empty() ? "" : ", " + Text(change.step)) +
                 ", line " + QString::number(change.line) + " of the change history\n" +
                 "begun " + Text(change.localTime) + " by " + Text(change.user) + " on " +
                 Text(change.host) + " with " + Text(change.program) + "\n";
  if (!change.changes.empty()) {
    text += "\n";
    for (const module::FieldChange& field : change.changes) {
      text += Text(field.label) + ": " + Text(field.from) + " -> " + Text(field.to) + "\n";
    }
  }
  return text.trimmed();
}

}  // namespace

UnfinishedChangeDialog::UnfinishedChangeDialog(const module::ChangeEntry& change, QWidget* parent)
    : QDialog(parent) {
  setObjectName("UnfinishedChangeDialog");
  setWindowTitle("Unfinished change");
  auto* description = new QLabel(Description(change), this);
  description->setObjectName("Description");
  description->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A restore can change every field: the list scrolls, the answers stay on the screen.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("DescriptionScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(description);
  scroll->setMinimumWidth(description->sizeHint().width() +
                          scroll->verticalScrollBar()->sizeHint().width());
  auto* risk = new QLabel(
      "The card may hold the new values without having saved them: it would lose them at "
      "its next power-up.",
      this);
  risk->setObjectName("Risk");
  risk->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(this);
  save_ = buttons->addButton("&Save what the card holds", QDialogButtonBox::AcceptRole);
  save_->setObjectName("SaveAsHeld");
  rollBack_ = buttons->addButton("&Write back the values from before", QDialogButtonBox::AcceptRole);
  rollBack_->setObjectName("RollBack");
  rollBack_->setEnabled(module::CanRollBack(change));
  later_ = buttons->addButton("&Later", QDialogButtonBox::RejectRole);
  later_->setObjectName("Later");
  // Enter, or a key pressed by chance, changes nothing on the card.
  save_->setAutoDefault(false);
  rollBack_->setAutoDefault(false);
  later_->setDefault(true);
  later_->setFocus();
  connect(save_, &QPushButton::clicked, this, [this] {
    choice_ = kSaveAsHeld;
    accept();
  });
  connect(rollBack_, &QPushButton::clicked, this, [this] {
    choice_ = kRollBack;
    accept();
  });
  connect(later_, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addWidget(risk);
  layout->addWidget(buttons);
}

UnfinishedChangeOutcome OfferUnfinishedChange(PageContext& context,
                                              const UnfinishedChangeQuestion& ask) {
  platform::Status unreadable;
  const std::optional<module::ChangeEntry> change =
      module::FindUnfinishedChange(context.state, &unreadable);
  if (!unreadable.ok()) {
    return {true, false, "The change history cannot be read: " + Text(unreadable.text())};
  }
  if (!change) return {};
  const UnfinishedChangeDialog::Choice choice = ask(*change);
  if (choice == UnfinishedChangeDialog::kLater) return {true, false, {}};
  const bool rollBack = choice == UnfinishedChangeDialog::kRollBack;
  const module::CardStatus settled = module::SettleUnfinishedChange(
      context.state, *change,
      rollBack ? module::Settlement::kRollBack : module::Settlement::kSaveAsHeld);
  if (!settled.ok()) {
    return {true, false,
            QString(module::SaveMessage(settled)) + " The change stays unfinished: " +
                Text(settled.Text())};
  }
  return {true, true,
          rollBack ? "The values from before the change are written back and saved on the card."
                   : "The card has saved the values it holds."};
}

}  // namespace vesmer::ui
