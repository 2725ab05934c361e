#include "ui/page_set.h"

#include "ui/calibrate_page.h"
#include "ui/comm_page.h"
#include "ui/test_sheet_page.h"
#include "ui/intro_page.h"
#include "ui/live_weight_page.h"
#include "ui/param_page.h"
#include "ui/setpoint_page.h"
#include "ui/y4_page.h"

namespace vesmer::ui {

std::vector<PageTab> CreatePages(PageContext& context, QWidget* parent) {
  // Each page's class replaces its plain Page here when it lands.
  return {
      {kPageNames[0], "Intro", new IntroPage(context, parent)},
      {kPageNames[1], "Live Weight", new LiveWeightPage(context, parent)},
      {kPageNames[2], "Calibrate", new CalibratePage(context, parent)},
      {kPageNames[3], "Parameters", new ParamPage(context, parent)},
      {kPageNames[4], "Setpoint", new SetpointPage(context, parent)},
      {kPageNames[5], "Onboard Inspector", new InspectorPage(context, parent)},
      {kPageNames[6], "Y4", new Y4Page(context, parent)},
      {kPageNames[7], "Comm Setup", new CommPage(context, parent)},
  };
}

}  // namespace vesmer::ui
