#include "pdf/html_pdf.h"

namespace vesmer::pdf {

// A build without Qt has no layout engine: it writes HTML only.
platform::Status HtmlToPdf(const std::string&, const std::string&, std::string&) {
  return {platform::Layer::kSettings, kCausePdfUnavailable,
          "this build writes no PDF; name an .html file"};
}

}  // namespace vesmer::pdf
