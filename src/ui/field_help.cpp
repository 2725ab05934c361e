#include "ui/field_help.h"

#include <QWidget>

#include "module/field_help.h"

namespace vesmer::ui {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QStringList ApplyFieldHelp(QWidget& root, std::string_view scope) {
  QStringList unknown;
  for (const module::FieldHelp& help : module::FieldHelpTable()) {
    if (help.scope != scope) continue;
    const QString name = Text(help.widget);
    QList<QWidget*> widgets = root.findChildren<QWidget*>(name);
    if (root.objectName() == name) widgets.prepend(&root);
    if (widgets.isEmpty()) unknown << name;
    for (QWidget* widget : widgets) {
      if (widget->toolTip().isEmpty()) widget->setToolTip(Text(help.toolTip));
      widget->setWhatsThis(Text(help.whatsThis));
    }
  }
  return unknown;
}

}  // namespace vesmer::ui
