#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "ui/page_set.h"

class QWidget;

namespace vesmer::ui {
class CalibratePage;
}  // namespace vesmer::ui

namespace vesmer::app {

class PageControl;

// Nothing the card does not hold yet is lost without a question: leaving a page with unsaved
// edits asks Save / Discard / Stay, leaving the Calibrate page with a calibration waiting for
// its Save asks Save / Undo / Stay, work that reads the parameter block again asks the same
// as for edits first, and closing the window asks also about the calibration. The tab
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
  // Save / Undo / Stay about a calibration waiting for its Save; true when none waits any more.
  bool ResolveCalibration(ui::CalibratePage& page);

  QWidget& window_;
  PageControl& control_;
  std::vector<ui::PageTab> pages_;
};

}  // namespace vesmer::app
