#include "ui/page_dimming.h"

#include <QLabel>

#include <algorithm>

namespace vesmer::ui {

void SetControlsDimmed(QWidget& page, bool dimmed, std::initializer_list<const QWidget*> keep) {
  for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<QLabel*>(child) || std::find(keep.begin(), keep.end(), child) != keep.end()) {
      continue;
    }
    child->setEnabled(!dimmed);
  }
}

}  // namespace vesmer::ui
