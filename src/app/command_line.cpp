#include "app/command_line.h"

#include "ui/page_set.h"
#include "vesmer_version.h"

namespace vesmer::app {

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments.at(i);
    if (arg == "--page" || arg.startsWith("--page=")) {
      QString name = arg.mid(7);
      if (arg == "--page") name = i + 1 < arguments.size() ? arguments.at(++i) : QString();
      if (name.isEmpty()) {
        line.error = "--page needs the name of a page";
        return line;
      }
      line.page = name;
    } else if (arg.startsWith('-')) {
      line.error = "unknown option " + arg;
      return line;
    } else {
      line.error = "unexpected argument " + arg;
      return line;
    }
  }
  return line;
}

namespace {

QStringList PageNameList() {
  QStringList names;
  for (const char* name : ui::kPageNames) names.append(name);
  return names;
}

}  // namespace

std::optional<int> AnswerWithoutDisplay(const QStringList& arguments, std::ostream& out,
                                        std::ostream& err) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments.at(i);
    if (arg == "--help" || arg == "-h") {
      out << HelpText().toStdString();
      return 0;
    }
    if (arg == "--version") {
      out << "vesmer " << kProgramVersion << "\n";
      return 0;
    }
  }
  // Qt's options are still in the line here, and none of them is spelled --page; the rest of
  // the line is judged once the application object has taken them out.
  QString page;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments.at(i);
    if (arg.startsWith("--page=")) page = arg.mid(7);
    if (arg == "--page" && i + 1 < arguments.size()) page = arguments.at(++i);
  }
  if (!page.isEmpty() && !PageNameList().contains(page)) {
    err << "vesmer: " << UnknownPageText(page, PageNameList()).toStdString() << "\n";
    return kUsageError;
  }
  return std::nullopt;
}

QString UnknownPageText(const QString& name, const QStringList& pageNames) {
  return "there is no page named " + name + "; the pages are " + pageNames.join(", ");
}

QString HelpText() {
  return "Usage: vesmer [--page NAME]\n"
         "Configures, calibrates and monitors the QM-4410 weigh-scale card in an SLC 500 rack.\n"
         "With no drivers.ini it talks to the virtual rack built into the program.\n"
         "\n"
         "Options:\n"
         "  --page NAME   begin on the page with the component name NAME, for instance\n"
         "                LiveWeightSheet or CommSheet; an unknown name lists them all\n"
         "  --help        print this text and exit\n"
         "  --version     print the program's version and exit\n"
         "\n"
         "Qt's own options, such as -platform NAME and -style NAME, are taken as well.\n"
         "Exit codes: 0 when the window is closed, 2 for a command line not understood.\n";
}

}  // namespace vesmer::app
