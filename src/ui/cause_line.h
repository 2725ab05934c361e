#pragma once

#include <QLabel>

#include "module/card.h"
#include "module/cause_help.h"

namespace vesmer::ui {

// The second line under a page's message: the cause of the card's last failed command, in the
// words of the layer that saw it; empty again once a command goes through. The message above
// keeps its own text.
class CauseLine : public QLabel {
  Q_OBJECT

 public:
  CauseLine(module::Card& card, QWidget* parent);
  ~CauseLine() override;

 private:
  module::Card& card_;
  int listener_;
};

// The troubleshooting entry in the window's language.
QString CauseHelpTip(const module::CauseHelp& help);

// Puts a cause line right under `message`, in the layout that holds it (or, for a message in a
// row, under that row). Its object name is the message's with "Cause" added.
CauseLine* AddCauseLine(QWidget* message, module::Card& card);

}  // namespace vesmer::ui
