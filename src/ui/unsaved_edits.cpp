#include "ui/unsaved_edits.h"

#include <QLabel>

#include "module/messages.h"
#include "ui/page.h"
#include "ui/parameter_block_texts.h"
#include "ui/tr.h"

namespace vesmer::ui {

UnsavedEdits::UnsavedEdits(Page& page, module::RunState& state,
                           std::span<const module::ImageSpan> fields, QLabel* message)
    : page_(page), state_(state), fields_(fields), message_(message) {
  line_ = new QLabel(Tr(kUnsavedChanges), &page);
  line_->setObjectName("UnsavedChanges");
  QPalette palette = line_->palette();
  palette.setColor(QPalette::WindowText, QColor(0xB0, 0x60, 0x00));
  line_->setPalette(palette);
  line_->setVisible(false);
}

void UnsavedEdits::Refresh() {
  const bool unsaved = module::BlockDiffersIn(state_, fields_);
  if (unsaved == unsaved_) return;
  unsaved_ = unsaved;
  // setHidden, not setVisible: a page not shown yet keeps the line for when it is.
  line_->setHidden(!unsaved);
  if (unsaved && message_->text() == module::kParametersSaved) message_->clear();
  Q_EMIT page_.UnsavedEditsChanged(unsaved);
}

}  // namespace vesmer::ui
