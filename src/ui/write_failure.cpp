#include "ui/write_failure.h"

#include <string_view>

#include "module/messages.h"
#include "ui/tr.h"

namespace vesmer::ui {

QString WriteFailureText(const platform::Status& failure) {
  const std::string& text = failure.text();
  const std::string_view start = module::kCannotWrite;
  if (!text.starts_with(start)) return QString::fromStdString(text);
  return Tr(module::kCannotWrite) + QString::fromStdString(text.substr(start.size()));
}

}  // namespace vesmer::ui
