#include "app/application.h"

#include <QMessageBox>

#include <clocale>
#include <exception>

#include "app/language.h"
#include "vesmer_version.h"

namespace vesmer::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Vesmer");
  setApplicationVersion(kProgramVersion);
  // Ties the window to the installed desktop entry and its icon.
  setDesktopFileName(kApplicationId);
  UseCNumberConventions();
  InstallTranslations(*this, WantedLanguages(QProcessEnvironment::systemEnvironment()),
                      TranslationFolders(applicationDirPath()));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(QString::fromLocal8Bit(error.what()));
  }
  return false;
}

void ShowError(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
}

void UseCNumberConventions() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace vesmer::app
