#include "ui/unfinished_change_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "module/messages.h"
#include "module/page_writes.h"
#include "module/unfinished_change.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Description(const module::ChangeEntry& change) {
  QString kind = Tr(change.kind);
  if (!kind.isEmpty()) kind[0] = kind[0].toUpper();
  const QString what = kind + (change.step.empty() ? "" : ", " + Tr(change.step));
  // A change that failed part-way lists what reached the card, and why it ended.
  const bool failed = change.OutcomeKnown();
  QString text =
      (failed ? Tr("A change of this card failed part-way: the card took the values below, "
                   "not yet saved, before it ended.\n\n%1, line %2 of the change history\nbegun "
                   "%3 by %4 on %5 with %6\n")
              : Tr("A change of this card did not finish: its outcome is unknown.\n\n%1, line %2 "
                   "of the change history\nbegun %3 by %4 on %5 with %6\n"))
          .arg(what, QString::number(change.line), Text(change.localTime), Text(change.user),
               Text(change.host), Text(change.program));
  const std::vector<module::FieldChange>& fields = failed ? change.acknowledged : change.changes;
  if (!fields.empty()) {
    text += "\n";
    for (const module::FieldChange& field : fields) {
      text += Tr(field.label) + ": " + Text(field.from) + " -> " + Text(field.to) + "\n";
    }
  }
  if (failed && !change.cause.empty()) text += "\n" + Text(change.cause) + "\n";
  return text.trimmed();
}

}  // namespace

UnfinishedChangeDialog::UnfinishedChangeDialog(const module::ChangeEntry& change, QWidget* parent)
    : QDialog(parent) {
  setObjectName("UnfinishedChangeDialog");
  setWindowTitle(Tr("Unfinished change"));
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
  // The translation's key keeps the line break that set it apart below the list.
  auto* risk = new QLabel(
      Tr("\nThe card may hold the new values without having saved them: it would lose them at "
         "its next power-up.")
          .trimmed(),
      this);
  risk->setObjectName("Risk");
  risk->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(this);
  save_ = buttons->addButton(Tr("&Save what the card holds"), QDialogButtonBox::AcceptRole);
  save_->setObjectName("SaveAsHeld");
  rollBack_ =
      buttons->addButton(Tr("&Write back the values from before"), QDialogButtonBox::AcceptRole);
  rollBack_->setObjectName("RollBack");
  rollBack_->setEnabled(module::CanRollBack(change));
  later_ = buttons->addButton(Tr("&Later"), QDialogButtonBox::RejectRole);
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
                                              const UnfinishedChangeQuestion& ask,
                                              const UnfinishedChangeSearch& find) {
  platform::Status unreadable;
  const std::optional<module::ChangeEntry> change =
      find ? find(&unreadable) : module::FindUnfinishedChange(context.state, &unreadable);
  if (!unreadable.ok()) {
    return {true, false, Tr("The change history cannot be read: %1").arg(Text(unreadable.text()))};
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
            Tr(module::SaveMessage(settled)) + " " +
                Tr("The change stays unfinished: %1").arg(Text(settled.Text()))};
  }
  return {true, true, rollBack ? Tr(module::kChangeRolledBack) : Tr(module::kChangeSaved)};
}

}  // namespace vesmer::ui
