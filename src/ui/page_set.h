#pragma once

#include <QString>

#include <array>
#include <vector>

#include "ui/page.h"

namespace vesmer::ui {

// One tab of the main window, in tab order.
struct PageTab {
  QString objectName;  // the page component's name, e.g. "LiveWeightSheet"
  QString caption;
  Page* page;
};

// The page components' names in tab order: known before any window exists, so that a
// command line can be checked without a display.
inline constexpr std::array<const char*, 8> kPageNames{
    "IntroSheet",    "LiveWeightSheet", "CalibrateSheet", "ParamSheet",
    "SetpointSheet", "TestSheet",       "Y4Sheet",        "CommSheet"};

// The eight pages of the main window in tab order, owned by `parent`; all but the first are
// deferred (DeferredPage).
std::vector<PageTab> CreatePages(PageContext& context, QWidget* parent);

}  // namespace vesmer::ui
