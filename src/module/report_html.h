#pragma once

#include <string>
#include <string_view>

#include "module/card_report.h"
#include "module/html_document.h"

namespace vesmer::module {

// The report's title, also the PDF's.
inline constexpr const char* kReportTitle = "QM-4410 commissioning report";

// The report as one HTML document that stands alone: styles inline, no link to anything
// outside it. Every text that came from the card or the settings is escaped.
std::string CardReportHtml(const CardReport& report);

}  // namespace vesmer::module
