/*
 * Chooses the language of the window's texts and loads its translation. WantedLanguages turns the
 * environment into an ordered list of codes, TranslationFolders gives the places to look, and
 * InstallTranslations takes the first match of the two.
 */
#include "app/language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace vesmer::app {
namespace {

// "de_DE.UTF-8@euro" -> "de".
QString LanguageCode(const QString& name) {
  qsizetype end = 0;
  while (end < name.size() && name[end].isLetter()) ++end;
  return name.left(end).toLower();
}

// The encoding is cut off first, so "C.UTF-8" counts as "C".
bool IsCLocale(const QString& name) {
  const QString code = name.section('.', 0, 0);
  return code == "C" || code == "POSIX";
}

}  // namespace

QStringList WantedLanguages(const QProcessEnvironment& environment) {
  QString messages;
  // An empty variable counts as unset and the next one is tried.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = environment.value(variable);
    if (!messages.isEmpty()) break;
  }
  if (messages.isEmpty() || IsCLocale(messages)) return {};
  QStringList names = environment.value("LANGUAGE").split(':', Qt::SkipEmptyParts);
  if (names.isEmpty()) names << messages;
  QStringList wanted;
  for (const QString& name : names) {
    // A C locale ends the list: "de_AT:de:C:es" gives only "de", the repeated code being dropped
    // too.
    if (IsCLocale(name)) break;
    const QString code = LanguageCode(name);
    if (!code.isEmpty() && !wanted.contains(code)) wanted << code;
  }
  return wanted;
}

QStringList TranslationFolders(const QString& programDir) {
  return {QDir(programDir).filePath("translations"), VESMER_TRANSLATIONS_INSTALLED};
}

QString InstallTranslations(QCoreApplication& application, const QStringList& wanted,
                            const QStringList& folders) {
  // Languages are the outer loop, so a preferred language in the second folder wins over a lesser
  // one in the first.
  for (const QString& language : wanted) {
    // English is the designed text itself.
    if (language == "en") return {};
    for (const QString& folder : folders) {
      auto* program = new QTranslator(&application);
      if (!program->load("vesmer_" + language, folder)) {
        delete program;
        continue;
      }
      application.installTranslator(program);
      // Qt's own texts are optional: without them the language still counts as loaded.
      auto* qt = new QTranslator(&application);
      if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(qt);
      } else {
        delete qt;
      }
      return language;
    }
  }
  return {};
}

}  // namespace vesmer::app
