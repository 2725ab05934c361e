#include "app/about_text.h"

#include <QStringList>
#include <QtGlobal>

#include "ui/tr.h"
#include "vesmer_version.h"

namespace vesmer::app {

const std::vector<LibraryLicence>& LibrariesUsed() {
  static const std::vector<LibraryLicence> libraries{
      {"Qt 6 (Core, Gui, Widgets, Print Support)", "LGPL-3.0-only or GPL-2.0-or-later"},
      {"Asio", "BSL-1.0"},
      {"SimpleIni", "MIT"},
      {"shapelib", "MIT or LGPL-2.0-or-later"},
      {"GNU C++ Library", "GPL-3.0-or-later with the GCC Runtime Library Exception"},
  };
  return libraries;
}

QString VersionText() { return kProgramVersion; }

QString BuildText() {
  QStringList parts{QString("%1 %2").arg(VESMER_COMPILER_ID, VESMER_COMPILER_VERSION),
                    QString("Qt %1 (running %2)").arg(QT_VERSION_STR, qVersion())};
  // A build configured without a type says nothing of it.
  if (const QString type = VESMER_BUILD_TYPE; !type.isEmpty()) parts.prepend(type);
  return parts.join(", ");
}

QString AboutHtml() {
  QString rows;
  for (const LibraryLicence& library : LibrariesUsed()) {
    rows += QString("<tr><td>%1</td><td>%2</td></tr>")
                .arg(library.name.toHtmlEscaped(), library.licence.toHtmlEscaped());
  }
  return QString(
             "<h3>Vesmer</h3><p>%1</p><p>%2<br>%3</p><p>%4</p><table cellspacing='6'>%5</table>")
      .arg(ui::Tr("Configuration, calibration and monitoring of the QM-4410 weigh-scale card.")
               .toHtmlEscaped(),
           ui::Tr("Version %1").arg(VersionText()).toHtmlEscaped(),
           ui::Tr("Build: %1").arg(BuildText()).toHtmlEscaped(),
           ui::Tr("Built with:").toHtmlEscaped(), rows);
}

}  // namespace vesmer::app
