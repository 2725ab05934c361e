#pragma once

#include <QWidget>

#include <functional>
#include <utility>

#include "ui/page_context.h"

namespace vesmer::ui {

// One tab of the main window. Page switching runs ExitPage on the page being left and
// EnterPage on the page becoming active; both may run card transactions.
class Page : public QWidget {
  Q_OBJECT

 public:
  explicit Page(PageContext& context, QWidget* parent = nullptr)
      : QWidget(parent), context_(context) {
    // An opaque page ends a control's repaint here: otherwise the tab frame behind it is
    // painted again for every changed label, and its tall lines go to Qt's fill threads.
    setAutoFillBackground(true);
  }
  ~Page() override {
    if (addressListener_ >= 0) state().addressListeners.Unlisten(addressListener_);
  }

  virtual void EnterPage() {}
  virtual void ExitPage() {}

  // Edits on this page that the card does not hold yet and that the page's Save would write.
  // Leaving the page or closing the window asks about them first.
  virtual bool HasUnsavedEdits() const { return false; }
  // Saves them as the page's Save button does; true when none are left unsaved.
  virtual bool SaveUnsavedEdits() { return true; }
  // Drops them: the page and every other one show the card's values again.
  virtual void DiscardUnsavedEdits() {}

  // F5: shows again what the card holds now. Unless the page says otherwise, its entry work
  // with the parameter block read afresh.
  virtual void Reread() {
    if (RereadsParameterBlock()) state().parametersRead = false;
    EnterPage();
  }
  // Whether Reread replaces the parameter block, and with it every edit not yet written.
  virtual bool RereadsParameterBlock() const { return true; }

 Q_SIGNALS:
  // The page's edits became unsaved, or saved or dropped.
  void UnsavedEditsChanged(bool unsaved);

 protected:
  module::RunState& state() { return context_.state; }
  PageContext& context() { return context_; }

  // For a page that shows the card's values: `dim` runs when commands start to go elsewhere,
  // and dims them until the page's next entry has read the card now addressed.
  void DimWhenAddressChanges(std::function<void()> dim) {
    addressListener_ = state().addressListeners.Listen(std::move(dim));
  }

 private:
  PageContext& context_;
  int addressListener_ = -1;
};

}  // namespace vesmer::ui
