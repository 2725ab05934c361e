#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "module/change_list.h"
#include "ui/page_context.h"

class QPushButton;

namespace vesmer::ui {

// The question about a change of the card reached that was left unfinished (its outcome
// unknown, or failed part-way): what it was, when and by whom, and whether to save what the card holds now, to write back what it held
// before, or to ask again the next time the card is reached.
class UnfinishedChangeDialog : public QDialog {
  Q_OBJECT

 public:
  enum Choice { kLater, kSaveAsHeld, kRollBack };

  explicit UnfinishedChangeDialog(const module::ChangeEntry& change, QWidget* parent = nullptr);

  Choice choice() const { return choice_; }
  QPushButton* SaveAsHeld() const { return save_; }
  QPushButton* RollBack() const { return rollBack_; }
  QPushButton* Later() const { return later_; }

 private:
  Choice choice_ = kLater;
  QPushButton* save_;
  QPushButton* rollBack_;
  QPushButton* later_;
};

// Asks the operator how to settle the card's unfinished change.
using UnfinishedChangeQuestion =
    std::function<UnfinishedChangeDialog::Choice(const module::ChangeEntry&)>;

// What came of the offer: nothing to ask, put off, or settled (`done`) with its message.
struct UnfinishedChangeOutcome {
  bool asked = false;
  bool done = false;
  QString message;  // empty when nothing was asked or it was put off
};

// Where to look for it: the card's unfinished change, or none, and why when the history
// cannot be read.
using UnfinishedChangeSearch =
    std::function<std::optional<module::ChangeEntry>(platform::Status* failure)>;

// Looks for an unfinished change of the card reached (with `find`, else FindUnfinishedChange)
// and, when there is one, asks `ask` and settles it as chosen.
UnfinishedChangeOutcome OfferUnfinishedChange(PageContext& context,
                                              const UnfinishedChangeQuestion& ask,
                                              const UnfinishedChangeSearch& find = {});

}  // namespace vesmer::ui
