#pragma once

#include <QString>

#include <string>

#include "platform/message.h"

namespace vesmer::ui {

// The operator's language. The designed English text is the key: without a translation for
// it (the C locale, a language the program does not speak) it comes back unchanged.
// scripts/update-translations collects the texts given to Tr as literals.
QString Tr(const char* english);
QString Tr(const std::string& english);
// A sentence composed in the core: its pattern in the operator's language, its parts filled in.
QString Tr(const platform::Message& message);

}  // namespace vesmer::ui
