#include "ui/pictured_label.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace vesmer::ui {
namespace {

bool Whole(qreal x) { return x == std::floor(x); }

}  // namespace

PicturedLabel::PicturedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void PicturedLabel::paintEvent(QPaintEvent* event) {
  if (text().isEmpty() || !autoFillBackground() ||
      !palette().brush(backgroundRole()).isOpaque()) {
    return QLabel::paintEvent(event);
  }
  QPainter painter(this);
  const QTransform placed = painter.deviceTransform();
  const QPaintDevice* device = painter.paintEngine()->paintDevice();
  // Pixel for pixel only where the label covers whole pixels of an image: text placed at a
  // fraction of a pixel, or on another device, would come out otherwise.
  if (placed.type() > QTransform::TxTranslate || !Whole(placed.dx()) || !Whole(placed.dy()) ||
      device->devType() != QInternal::Image) {
    painter.end();
    return QLabel::paintEvent(event);
  }
  const auto* target = static_cast<const QImage*>(device);
  const Key key{text(), alignment(), indent(), margin(), size(), target->format()};
  for (const Picture& picture : pictures_) {
    if (picture.key == key) return painter.drawImage(0, 0, picture.image);
  }
  painter.end();
  QLabel::paintEvent(event);
  // What was painted over the whole label, its background with it, is the picture.
  if (!(QRegion(rect()) - event->region()).isEmpty()) return;
  const QRect painted(QPoint(int(placed.dx()), int(placed.dy())), size());
  if (!target->rect().contains(painted)) return;
  pictures_[1] = std::exchange(pictures_[0], Picture{key, target->copy(painted)});
}

void PicturedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ActivationChange:
      pictures_ = {};
      break;
    default:
      break;
  }
}

}  // namespace vesmer::ui
