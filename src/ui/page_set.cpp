#include "ui/page_set.h"

#include "ui/calibrate_page.h"
#include "ui/comm_page.h"
#include "ui/deferred_page.h"
#include "ui/intro_page.h"
#include "ui/live_weight_page.h"
#include "ui/param_page.h"
#include "ui/setpoint_page.h"
#include "ui/test_sheet_page.h"
#include "ui/y4_page.h"

namespace vesmer::ui {
namespace {

template <typename T>
Page* Deferred(PageContext& context, QWidget* parent) {
  return new DeferredPage(
      context, [](PageContext& c, QWidget* p) -> Page* { return new T(c, p); }, parent);
}

}  // namespace

std::vector<PageTab> CreatePages(PageContext& context, QWidget* parent) {
  // The introduction page is the one shown at start-up and the one the first contact reports
  // on; the others are made when the operator first opens them.
  return {
      {kPageNames[0], "Intro", new IntroPage(context, parent)},
      {kPageNames[1], "Live Weight", Deferred<LiveWeightPage>(context, parent)},
      {kPageNames[2], "Calibrate", Deferred<CalibratePage>(context, parent)},
      {kPageNames[3], "Parameters", Deferred<ParamPage>(context, parent)},
      {kPageNames[4], "Setpoint", Deferred<SetpointPage>(context, parent)},
      {kPageNames[5], "Onboard Inspector", Deferred<InspectorPage>(context, parent)},
      {kPageNames[6], "Y4", Deferred<Y4Page>(context, parent)},
      {kPageNames[7], "Comm Setup", Deferred<CommPage>(context, parent)},
  };
}

}  // namespace vesmer::ui
