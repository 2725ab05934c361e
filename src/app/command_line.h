#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

namespace vesmer::app {

// The desktop tool's own options. Qt's options (-platform, -style, ...) are taken out by the
// application object before these are read.
struct CommandLine {
  QString page;   // --page NAME: the object name of the page a run begins on; empty: none
  QString error;  // why the line is not understood; empty when it is
};

// `arguments` with the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// --help, --version and a --page name that no page has, answered before the application
// object exists, so without a display: the text goes to `out` (the unknown page to `err`)
// and the exit code is returned. Nothing when the line needs the window.
std::optional<int> AnswerWithoutDisplay(const QStringList& arguments, std::ostream& out,
                                        std::ostream& err);

// The exit code of a command line not understood.
inline constexpr int kUsageError = 2;

// The error for a --page name that no page has, with the names that are.
QString UnknownPageText(const QString& name, const QStringList& pageNames);

QString HelpText();

}  // namespace vesmer::app
