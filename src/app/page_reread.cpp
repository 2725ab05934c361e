#include "app/page_reread.h"

#include <QMessageBox>

#include "module/block_transfers.h"

namespace vesmer::app {

bool RereadPage(ui::Page& page, const module::RunState& state,
                const std::function<bool()>& discardEdits) {
  if (page.RereadsParameterBlock() && state.parametersRead &&
      module::ParameterBlockDiffers(state) && !discardEdits()) {
    return false;
  }
  page.Reread();
  return true;
}

bool AskDiscardEdits(QWidget* parent) {
  return QMessageBox::question(parent, "Read the card again",
                               "Values edited here have not been written to the card yet. "
                               "Read the card again and lose them?",
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace vesmer::app
