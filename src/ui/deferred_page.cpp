#include "ui/deferred_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace vesmer::ui {

DeferredPage::DeferredPage(PageContext& context, Maker make, QWidget* parent)
    : Page(context, parent), make_(std::move(make)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // A page taller or wider than the window scrolls: the window keeps to the screen.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(objectName() + "Scroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  layout->addWidget(scroll_);
}

Page& DeferredPage::Made() {
  if (page_) return *page_;
  page_ = make_(context(), this);
  // Found under the tab's name, as a page made at once is.
  page_->setObjectName(objectName());
  scroll_->setWidget(page_);
  connect(page_, &Page::UnsavedEditsChanged, this, &Page::UnsavedEditsChanged);
  if (isVisible()) {
    // A child added to a shown widget stays hidden, and unplaced until the next layout pass.
    page_->show();
    layout()->activate();
    scroll_->widget()->adjustSize();
  }
  return *page_;
}

void DeferredPage::showEvent(QShowEvent* event) {
  Made();
  Page::showEvent(event);
}

void DeferredPage::ExitPage() {
  if (page_) page_->ExitPage();
}

bool DeferredPage::HasUnsavedEdits() const { return page_ && page_->HasUnsavedEdits(); }

bool DeferredPage::SaveUnsavedEdits() { return !page_ || page_->SaveUnsavedEdits(); }

void DeferredPage::DiscardUnsavedEdits() {
  if (page_) page_->DiscardUnsavedEdits();
}

bool DeferredPage::RereadsParameterBlock() const {
  return page_ ? page_->RereadsParameterBlock() : Page::RereadsParameterBlock();
}

}  // namespace vesmer::ui
