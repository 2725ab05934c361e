#pragma once

#include <span>

#include "module/page_fields.h"
#include "module/run_state.h"

class QLabel;

namespace vesmer::ui {

class Page;

// The mark of a page whose fields of the parameter block hold edits the card does not: the
// line "Unsaved changes" on the page and the page's UnsavedEditsChanged signal, which the main
// window turns into a "*" on the tab. The page calls Refresh after whatever may change the
// block or the image.
class UnsavedEdits {
 public:
  // `message` is the page's message line: its "Parameters Saved    " goes at the next edit.
  UnsavedEdits(Page& page, module::RunState& state, std::span<const module::ImageSpan> fields,
               QLabel* message);

  // The "Unsaved changes" line, for the page's layout; hidden while nothing is unsaved.
  QLabel* line() const { return line_; }
  bool unsaved() const { return unsaved_; }
  void Refresh();

 private:
  Page& page_;
  module::RunState& state_;
  std::span<const module::ImageSpan> fields_;
  QLabel* message_;
  QLabel* line_;
  bool unsaved_ = false;
};

}  // namespace vesmer::ui
