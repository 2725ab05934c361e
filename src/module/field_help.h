#pragma once

#include <span>
#include <string_view>

namespace vesmer::module {

// What one control of a page or dialog means, for its tooltip and its What's This text: what it
// does in plain words, its unit, range and default, and what a change does to the scale.
struct FieldHelp {
  std::string_view scope;       // object name of the page or dialog that holds the control
  std::string_view widget;      // object name of the control
  std::string_view blockField;  // the parameter block field it shows or edits; empty for none
  std::string_view toolTip;     // empty where the control's own hint stands
  std::string_view whatsThis;
};

std::span<const FieldHelp> FieldHelpTable();

}  // namespace vesmer::module
