#include "ui/tr.h"

#include <QCoreApplication>

namespace vesmer::ui {
namespace {

// One context for the whole program: a text reads the same on every page.
constexpr const char* kContext = "Vesmer";

}  // namespace

QString Tr(const char* english) { return QCoreApplication::translate(kContext, english); }

QString Tr(const std::string& english) { return Tr(english.c_str()); }

QString Tr(const platform::Message& message) {
  if (message.empty()) return {};
  QString text =
      QString::fromStdString(platform::Filled(Tr(message.pattern).toStdString(), message.args));
  if (message.capitalized && !text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

}  // namespace vesmer::ui
