#include "app/page_reread.h"

namespace vesmer::app {

bool RereadPage(ui::Page& page, const std::function<bool()>& mayReadBlock) {
  if (page.RereadsParameterBlock() && !mayReadBlock()) return false;
  page.Reread();
  return true;
}

}  // namespace vesmer::app
