#pragma once

#include <string>

#include "platform/status.h"

namespace vesmer::pdf {

inline constexpr int32_t kCausePdfUnavailable = 40;

// `html` laid out on A4 pages as a PDF document, `title` in its properties. A program that has
// no Qt application (vesmer-cli) gets one for the call, on the offscreen platform, so that no
// display is needed.
platform::Status HtmlToPdf(const std::string& html, const std::string& title, std::string& pdf);

}  // namespace vesmer::pdf
