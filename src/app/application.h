#pragma once

#include <QApplication>

namespace vesmer::app {

// The desktop tool's application object: named "Vesmer", with the program's version and its
// desktop entry, the texts in the operator's language but numbers in the C conventions
// whatever the locale, and an exception that escapes an event handler shown in an error box,
// after which the loop goes on.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// The standard error box with `text`, titled with the application's name.
void ShowError(const QString& text);

// QApplication sets the process locale from the environment; printf-style formatting and
// reading of numbers must keep the decimal point.
void UseCNumberConventions();

}  // namespace vesmer::app
