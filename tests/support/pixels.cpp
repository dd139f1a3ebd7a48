#include "support/pixels.h"

#include <cmath>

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
