#include "ui/steady_box.h"

namespace vesmer::ui {

SteadyBox::SteadyBox(QWidget* content, QWidget* parent)
    : QWidget(parent),
      content_(content),
      hint_(content->sizeHint()),
      // Any width: the text is short and the line spans the page.
      minimum_(0, content->minimumSizeHint().height()) {
  content_->setParent(this);
  setSizePolicy(content_->sizePolicy());
}

void SteadyBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  content_->setFixedSize(size());
  content_->move(0, 0);
}

}  // namespace vesmer::ui
