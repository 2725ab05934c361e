#pragma once

#include <QtGlobal>

namespace vesmer::ui {

// Texts of the pages that read the parameter block and save it to the card, besides the
// shared ones of module/messages.h. Trailing blanks are part of the texts.
inline constexpr const char* kReadingParameters = QT_TRANSLATE_NOOP("Vesmer", "Reading Parameters");
inline constexpr const char* kSavingParameters =
    QT_TRANSLATE_NOOP("Vesmer", "Saving Parameters   ");

}  // namespace vesmer::ui
