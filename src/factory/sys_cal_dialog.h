#pragma once

#include <memory>

#include "factory/sys_cal_form.h"
#include "factory/sys_cal_values.h"

class QWidget;

namespace vesmer::factory {

class MessageReporter;

// A new dialog owned by `owner`, with the calibration log opened for it. When the log is
// missing or cannot be opened there is no dialog: the reason goes to a message box.
std::unique_ptr<TForm6> CreateSysCalDialog(QWidget* owner, SysCalContext context,
                                           MessageReporter& messages);

}  // namespace vesmer::factory
