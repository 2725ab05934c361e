#pragma once

#include <QWidget>

namespace vesmer::ui {

// Holds one widget whose text changes often, sized as the widget was when put in. A label's
// new text asks the layouts around it to lay out again; that request ends here, so the page
// is not laid out anew, nor the tab widget around it repainted whole, on every change. The
// widget held takes a fixed size, so that its new text posts no request at all.
class SteadyBox : public QWidget {
  Q_OBJECT

 public:
  SteadyBox(QWidget* content, QWidget* parent);

  QSize sizeHint() const override { return hint_; }
  QSize minimumSizeHint() const override { return minimum_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* content_;
  QSize hint_;
  QSize minimum_;
};

}  // namespace vesmer::ui
