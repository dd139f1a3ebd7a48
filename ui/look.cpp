#include "look.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <cmath>

#include "a11y/focusring.h"
#include "uitext.h"

QFont PixelFont(int pixels, bool bold, bool underline) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

QPushButton* CreateCloseButton(QWidget* window, const QRect& place, const QString& description) {
  auto* button = new QPushButton(UiText(TText::CloseButton), window);
  button->setObjectName(QStringLiteral("btClose"));
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAccessibleDescription(description);
  return button;
}

void PlaceFramed(QFrame* component, const QRect& place) {
  const qreal scale = component->devicePixelRatioF();
  const int inset = scale == std::floor(scale) ? 1 : 2;
  component->setFrameShape(QFrame::NoFrame);
  component->setGeometry(place.adjusted(inset, inset, -inset, -inset));
}

void DrawFrame(QPainter& painter, const QFrame* component, const QRect& place) {
  const QPalette& palette = component->palette();
  painter.fillRect(place.adjusted(1, 1, -1, -1), palette.brush(QPalette::Base));
  // The ring takes the frame's line and the pixel outside it: at scale 1 the component covers
  // the pixel inside. Inside, a view shows its base, and its headers and scroll bars as button
  // faces. The frame is not drawn under the ring: at a fractional scale its line falls partly
  // beside the ring's, between the ring and the face.
  if (component->hasFocus()) {
    DrawFocusRing(painter, palette, place.adjusted(-1, -1, 1, 1), ViewFaceColours(palette));
    return;
  }
  QStyleOptionFrame option;
  option.initFrom(component);
  option.rect = place;
  option.frameShape = QFrame::StyledPanel;
  option.state |= QStyle::State_Sunken;
  option.lineWidth = 1;
  option.midLineWidth = 0;
  component->style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, component);
}
