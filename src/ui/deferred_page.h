#pragma once

#include <functional>

#include "ui/page.h"

class QScrollArea;

namespace vesmer::ui {

// A tab whose page is made the first time the tab is shown or entered: the pages the operator
// has not opened yet cost the start-up nothing. The page scrolls when the tab is smaller. Until then it has nothing to enter, leave, save or
// read again; afterwards it hands all of that to the page, which fills it.
class DeferredPage : public Page {
  Q_OBJECT

 public:
  using Maker = std::function<Page*(PageContext&, QWidget* parent)>;

  DeferredPage(PageContext& context, Maker make, QWidget* parent = nullptr);

  // The page itself, made now if it was not yet.
  Page& Made();
  // The page, or none while the tab has not been entered.
  Page* made() const { return page_; }

  void EnterPage() override { Made().EnterPage(); }
  void ExitPage() override;
  bool HasUnsavedEdits() const override;
  bool SaveUnsavedEdits() override;
  void DiscardUnsavedEdits() override;
  void Reread() override { Made().Reread(); }
  bool RereadsParameterBlock() const override;

 protected:
  // Made here, so that the page is drawn before its entry work reads the card.
  void showEvent(QShowEvent* event) override;

 private:
  Maker make_;
  QScrollArea* scroll_;
  Page* page_ = nullptr;
};

// `tab` as a page of class T, looking through a deferred tab to the page made in it; none when
// it is of another class or not made yet.
template <typename T>
T* PageAs(QWidget* tab) {
  if (auto* deferred = qobject_cast<DeferredPage*>(tab)) return qobject_cast<T*>(deferred->made());
  return qobject_cast<T*>(tab);
}

}  // namespace vesmer::ui
