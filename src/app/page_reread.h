#pragma once

#include <functional>

#include "ui/page.h"

namespace vesmer::app {

// F5 on `page`. A page that reads the parameter block again would replace edits not yet
// written, so `mayReadBlock` settles them first (save, drop, or stay), and nothing is read
// unless it agrees. True when the page was read again.
bool RereadPage(ui::Page& page, const std::function<bool()>& mayReadBlock);

}  // namespace vesmer::app
