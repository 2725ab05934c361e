#pragma once

#include "ui/page.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace vesmer::ui {

// The "Intro" page: the maker's logo, the outcome of the first contact with the card with the
// reasons of drivers that did not open under it and what start-up found wrong in the settings
// files, the version, the factory button (shown only when the factory gate is open) and the
// instructions. It has no entry or exit work.
class IntroPage : public Page {
  Q_OBJECT

 public:
  explicit IntroPage(PageContext& context, QWidget* parent = nullptr);

  // Nothing here comes from the card.
  void Reread() override {}
  bool RereadsParameterBlock() const override { return false; }

  QLabel* Message() const { return message_; }
  QLabel* DriverFailures() const { return driverFailures_; }
  QLabel* SettingsProblems() const { return settingsProblems_; }
  QPushButton* SysCal() const { return sysCal_; }

  // The welcome text and the seven set-up steps shown in RichEdit1.
  static QString InstructionsHtml();

 private:
  QLabel* message_;
  QLabel* driverFailures_;
  QLabel* settingsProblems_;
  QPushButton* sysCal_;
  QTextEdit* instructions_;
};

}  // namespace vesmer::ui
