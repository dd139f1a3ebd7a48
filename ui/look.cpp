#include "look.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <cmath>

namespace {

// The application's style, except that the menu bar entry reached with the keyboard is drawn as
// the selected one.
class TMenuBarStyle final : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && widget->hasFocus() &&
        (item->state & State_Selected)) {
      QStyleOptionMenuItem reached = *item;
      reached.state |= State_Sunken;
      QProxyStyle::drawControl(element, &reached, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

QString ProgramCaption() {
  return QStringLiteral("Lëtzebuergesch Verben");
}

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
  auto* button = new QPushButton(QStringLiteral("Zoumaachen"), window);
  button->setObjectName(QStringLiteral("btClose"));
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAccessibleDescription(description);
  return button;
}

void ShowKeyboardMenuHighlight(QMenuBar* bar) {
  auto* style = new TMenuBarStyle;
  style->setParent(bar);
  bar->setStyle(style);
}

bool TFocusVisible::eventFilter(QObject* watched, QEvent* event) {
  // Showing a window clears the mark that makes the style draw the focus; it is set again at once.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) widget->setAttribute(Qt::WA_KeyboardFocusChange);
  }
  return QObject::eventFilter(watched, event);
}

void PlaceFramed(QFrame* component, const QRect& place) {
  const qreal scale = component->devicePixelRatioF();
  const int inset = scale == std::floor(scale) ? 1 : 2;
  component->setFrameShape(QFrame::NoFrame);
  component->setGeometry(place.adjusted(inset, inset, -inset, -inset));
}

void DrawFrame(QPainter& painter, const QFrame* component, const QRect& place) {
  painter.fillRect(place.adjusted(1, 1, -1, -1), component->palette().brush(QPalette::Base));
  QStyleOptionFrame option;
  option.initFrom(component);
  option.rect = place;
  option.frameShape = QFrame::StyledPanel;
  option.state |= QStyle::State_Sunken;
  option.lineWidth = 1;
  option.midLineWidth = 0;
  component->style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, component);
}
