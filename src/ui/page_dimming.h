#pragma once

#include <QWidget>

#include <initializer_list>

namespace vesmer::ui {

// Dims (disables) or restores every control of `page`, its direct children other than
// labels and `keep`: after a failed read the controls show values that are not the card's,
// and must not be edited or saved as if they were. A control that a page disabled on its own
// inside a dimmed group keeps its state when the group comes back.
void SetControlsDimmed(QWidget& page, bool dimmed, std::initializer_list<const QWidget*> keep = {});

}  // namespace vesmer::ui
