#pragma once

#include <QStringList>
#include <string_view>

class QWidget;

namespace vesmer::ui {

// Gives the controls under `root` the tooltip and What's This texts the help table holds for
// `scope`, found by object name. A tooltip the control already has (its designed hint) stays.
// Returns the names of the table that no control under `root` bears.
QStringList ApplyFieldHelp(QWidget& root, std::string_view scope);

}  // namespace vesmer::ui
