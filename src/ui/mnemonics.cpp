#include "ui/mnemonics.h"
#include "ui/tr.h"

#include <vector>

namespace vesmer::ui {
namespace {

// The position of the marking "&" ("&&" is a plain ampersand); -1 for none.
qsizetype MarkAt(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return i;
    ++i;
  }
  return -1;
}

QString Unmarked(const QString& caption) {
  const qsizetype mark = MarkAt(caption);
  return mark < 0 ? caption : QString(caption).remove(mark, 1);
}

}  // namespace

QString MenuBarKeys() {
  QString keys;
  for (const char* menu : {"&File", "&View", "&Help"}) keys += MnemonicKey(Tr(menu));
  return keys;
}

QChar MnemonicKey(const QString& caption) {
  const qsizetype mark = MarkAt(caption);
  return mark < 0 ? QChar() : caption[mark + 1].toUpper();
}

QStringList DistinctMnemonics(const QStringList& captions, const QString& reserved) {
  QString taken = reserved.toUpper();
  std::vector<bool> kept(captions.size(), false);
  // First every caption whose own key is still free keeps it, so that one moved later never
  // takes the key of one after it in the list.
  for (qsizetype i = 0; i < captions.size(); ++i) {
    const QChar key = MnemonicKey(captions[i]);
    if (key.isNull() || taken.contains(key)) continue;
    taken += key;
    kept[i] = true;
  }
  QStringList result;
  for (qsizetype i = 0; i < captions.size(); ++i) {
    if (kept[i]) {
      result << captions[i];
      continue;
    }
    const qsizetype mark = MarkAt(captions[i]);
    const QString word = Unmarked(captions[i]);
    if (mark < 0) {
      result << captions[i];
      continue;
    }
    std::vector<qsizetype> order;
    for (qsizetype k = mark + 1; k < word.size(); ++k) order.push_back(k);
    for (qsizetype k = 0; k < mark; ++k) order.push_back(k);
    QString caption = word;
    for (const qsizetype k : order) {
      const QChar key = word[k].toUpper();
      if (!key.isLetterOrNumber() || taken.contains(key)) continue;
      taken += key;
      caption.insert(k, '&');
      break;
    }
    result << caption;
  }
  return result;
}

}  // namespace vesmer::ui
