#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "ui/page_set.h"

class QWidget;

namespace vesmer::app {

class PageControl;

// Nothing the card does not hold yet is lost without a question: leaving a page with unsaved
// edits asks Save / Discard / Stay, work that reads the parameter block again asks the same
// first, and closing the window asks also about a calibration waiting for its Save. The tab
// of a page with unsaved edits carries a "*".
class UnsavedEditsGuard : public QObject {
  Q_OBJECT

 public:
  UnsavedEditsGuard(QWidget& window, PageControl& control, std::vector<ui::PageTab> pages);

  // Leaving the page at `index`; true when it may be left.
  bool MayLeave(int index);
  // Before the block is read again from the card; true when nothing unsaved stands in the way.
  bool MayReadBlock();
  bool MayClose();

 private:
  // Save / Discard / `stay` about one page; true unless the operator stays or the save failed.
  bool Resolve(ui::Page& page, const QString& caption, const QString& stay);

  QWidget& window_;
  PageControl& control_;
  std::vector<ui::PageTab> pages_;
};

}  // namespace vesmer::app
