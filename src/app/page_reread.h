#pragma once

#include <functional>

#include "module/run_state.h"
#include "ui/page.h"

class QWidget;

namespace vesmer::app {

// F5 on `page`. Edits not yet written to the card would be replaced by the card's values, so
// `discardEdits` is asked first, and nothing is read unless it agrees. True when the page was
// read again.
bool RereadPage(ui::Page& page, const module::RunState& state,
                const std::function<bool()>& discardEdits);

// Asks the operator whether to replace edits not yet written with the card's values.
bool AskDiscardEdits(QWidget* parent);

}  // namespace vesmer::app
