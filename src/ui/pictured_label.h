#pragma once

#include <QImage>
#include <QLabel>

#include <array>

namespace vesmer::ui {

// A label shown again and again with the same few texts, as a poll's message line is: the
// pixels of each text as first painted are kept, and the next time it shows they are copied
// back instead of the text being laid out anew. Only a label that fills its own background
// and lies on whole pixels of an image is pictured; any other paints as a plain label does.
class PicturedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PicturedLabel(const QString& text, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // What the pixels depend on besides the palette, font, style and state, whose changes drop
  // every picture.
  struct Key {
    QString text;
    Qt::Alignment alignment;
    int indent = -1;
    int margin = 0;
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    bool operator==(const Key&) const = default;
  };
  struct Picture {
    Key key;
    QImage image;
  };

  // The two texts shown last: a poll's "reading" and its outcome.
  std::array<Picture, 2> pictures_;
};

}  // namespace vesmer::ui
