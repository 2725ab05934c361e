#pragma once

#include <QString>

#include "platform/status.h"

namespace vesmer::ui {

// A failed file write (module::WriteWholeFile) as the window says it: "Cannot write " in the
// operator's language, then the path and the system's reason as the failure holds them.
QString WriteFailureText(const platform::Status& failure);

}  // namespace vesmer::ui
