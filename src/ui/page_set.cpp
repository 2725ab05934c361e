#include "ui/page_set.h"

#include "module/captions.h"
#include "ui/calibrate_page.h"
#include "ui/comm_page.h"
#include "ui/deferred_page.h"
#include "ui/field_help.h"
#include "ui/intro_page.h"
#include "ui/live_weight_page.h"
#include "ui/param_page.h"
#include "ui/setpoint_page.h"
#include "ui/test_sheet_page.h"
#include "ui/tr.h"
#include "ui/y4_page.h"

namespace vesmer::ui {

namespace captions = module::captions;

namespace {

// Every page gets the help texts of its controls, by its tab name, as it is made.
template <typename T>
Page* WithHelp(const char* name, PageContext& context, QWidget* parent) {
  Page* page = new T(context, parent);
  ApplyFieldHelp(*page, name);
  return page;
}

template <typename T>
Page* Deferred(const char* name, PageContext& context, QWidget* parent) {
  return new DeferredPage(
      context, [name](PageContext& c, QWidget* p) { return WithHelp<T>(name, c, p); }, parent);
}

}  // namespace

std::vector<PageTab> CreatePages(PageContext& context, QWidget* parent) {
  // The introduction page is the one shown at start-up and the one the first contact reports
  // on; the others are made when the operator first opens them.
  return {
      {kPageNames[0], Tr(captions::kIntroPage),
       WithHelp<IntroPage>(kPageNames[0], context, parent)},
      {kPageNames[1], Tr(captions::kLiveWeightPage),
       Deferred<LiveWeightPage>(kPageNames[1], context, parent)},
      {kPageNames[2], Tr(captions::kCalibratePage),
       Deferred<CalibratePage>(kPageNames[2], context, parent)},
      {kPageNames[3], Tr(captions::kParametersPage),
       Deferred<ParamPage>(kPageNames[3], context, parent)},
      {kPageNames[4], Tr(captions::kSetpointPage),
       Deferred<SetpointPage>(kPageNames[4], context, parent)},
      {kPageNames[5], Tr(captions::kInspectorPage),
       Deferred<TestSheetPage>(kPageNames[5], context, parent)},
      {kPageNames[6], Tr(captions::kY4Page), Deferred<Y4Page>(kPageNames[6], context, parent)},
      {kPageNames[7], Tr(captions::kCommSetupPage),
       Deferred<CommPage>(kPageNames[7], context, parent)},
  };
}

}  // namespace vesmer::ui
