#include "pdf/html_pdf.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>

namespace vesmer::pdf {
namespace {

// Qt keeps pointers to these for the application's life.
int argumentCount = 3;
char programName[] = "vesmer";
char platformOption[] = "-platform";
char offscreen[] = "offscreen";
char* arguments[] = {programName, platformOption, offscreen, nullptr};

}  // namespace

platform::Status HtmlToPdf(const std::string& html, const std::string& title, std::string& pdf) {
  std::unique_ptr<QGuiApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    application = std::make_unique<QGuiApplication>(argumentCount, arguments);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator("Vesmer");
    QTextDocument document;
    document.setHtml(QString::fromStdString(html));
    document.print(&writer);
  }
  if (buffer.data().isEmpty()) {
    return {platform::Layer::kSettings, kCausePdfUnavailable, "the PDF could not be laid out"};
  }
  pdf = buffer.data().toStdString();
  return {};
}

}  // namespace vesmer::pdf
