#pragma once

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vesmer::app {

// The languages the environment asks for, best first, as language codes ("de", "es"): from
// LANGUAGE, else from the first of LC_ALL, LC_MESSAGES and LANG that is set. Read from the
// names themselves, so a language is found even when its system locale is not generated.
// Messages in the C or POSIX locale are the designed English texts, LANGUAGE notwithstanding.
QStringList WantedLanguages(const QProcessEnvironment& environment);

// Where the program's translations are looked for: beside the program (the build tree), then
// where the package installs them.
QStringList TranslationFolders(const QString& programDir);

// Loads the program's translation for the first wanted language found in `folders`, with
// Qt's own for its standard buttons, into `application`. Returns the language loaded, or an
// empty text when the window keeps its English texts.
QString InstallTranslations(QCoreApplication& application, const QStringList& wanted,
                            const QStringList& folders);

}  // namespace vesmer::app
