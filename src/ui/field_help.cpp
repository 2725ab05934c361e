#include "ui/field_help.h"

#include <QWidget>

#include <string>

#include "module/field_help.h"
#include "ui/tr.h"

namespace vesmer::ui {

QStringList ApplyFieldHelp(QWidget& root, std::string_view scope) {
  QStringList unknown;
  for (const module::FieldHelp& help : module::FieldHelpTable()) {
    if (help.scope != scope) continue;
    const QString name = QString::fromUtf8(help.widget.data(), std::ssize(help.widget));
    QList<QWidget*> widgets = root.findChildren<QWidget*>(name);
    if (root.objectName() == name) widgets.prepend(&root);
    if (widgets.isEmpty()) unknown << name;
    for (QWidget* widget : widgets) {
      if (widget->toolTip().isEmpty()) widget->setToolTip(Tr(std::string(help.toolTip)));
      widget->setWhatsThis(Tr(std::string(help.whatsThis)));
    }
  }
  return unknown;
}

}  // namespace vesmer::ui
