#include "support/pixels.h"

#include <QBackingStore>
#include <QWidget>
#include <cmath>

QImage Shown(QWidget* window, const QRect& logical) {
  // The window's backing store holds what it drew last, in device pixels; the screen shows it as
  // it is. (The offscreen platform's own screen grab misplaces a part of a window at a scale
  // factor other than 1, Qt 6.4.)
  QBackingStore* store = window->backingStore();
  const auto* drawn =
      store != nullptr ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
  if (drawn == nullptr) return QImage();
  const qreal scale = window->devicePixelRatioF();
  auto device = [scale](int coordinate) {
    return static_cast<int>(std::lround(coordinate * scale));
  };
  QImage part =
      drawn->copy(QRect(QPoint(device(logical.left()), device(logical.top())),
                        QPoint(device(logical.right() + 1) - 1, device(logical.bottom() + 1) - 1)));
  part.setDevicePixelRatio(scale);
  return part;
}

QRect DevicePlace(const QRect& logical, qreal scale) {
  return QRect(QPoint(static_cast<int>(std::ceil(logical.left() * scale)),
                      static_cast<int>(std::ceil(logical.top() * scale))),
               QPoint(static_cast<int>(std::floor((logical.right() + 1) * scale)) - 1,
                      static_cast<int>(std::floor((logical.bottom() + 1) * scale)) - 1));
}

QPoint SidePixel(const QRect& place, Qt::Edge side, int along, int depth) {
  switch (side) {
    case Qt::TopEdge:
      return QPoint(place.left() + along, place.top() + depth);
    case Qt::BottomEdge:
      return QPoint(place.left() + along, place.bottom() - depth);
    case Qt::LeftEdge:
      return QPoint(place.left() + depth, place.top() + along);
    case Qt::RightEdge:
      break;
  }
  return QPoint(place.right() - depth, place.top() + along);
}

int SideLength(const QRect& place, Qt::Edge side) {
  return side == Qt::TopEdge || side == Qt::BottomEdge ? place.width() : place.height();
}
