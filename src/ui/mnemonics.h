#pragma once

#include <QString>
#include <QStringList>

namespace vesmer::ui {

// The Alt keys the main window's menu bar takes in the language shown: File, View, Help.
QString MenuBarKeys();

// The captions of controls shown together, each with an Alt key of its own. A caption keeps
// its own key ("Cal&Low": L) unless a caption before it in the list, or `reserved`, already
// has it; it then takes the next free letter or digit of its word after that key, else before
// it, else none. The visible words never change.
QStringList DistinctMnemonics(const QStringList& captions, const QString& reserved);

// The key a caption's "&" marks, upper-cased; none for a caption without one.
QChar MnemonicKey(const QString& caption);

}  // namespace vesmer::ui
