#include "look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <algorithm>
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

// Marks a component whose frame its window draws (PlaceFramed).
constexpr const char* kFramedByWindow = "tarvelonFramedByWindow";

// The focus ring in place of the style's faint focus rectangle, and around a line field in focus.
class TFocusStyle final : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      // A button has its ring along its edge (drawControl).
      if ((option->state & State_KeyboardFocusChange) &&
          qobject_cast<const QAbstractButton*>(widget) == nullptr) {
        DrawFocusRing(*painter, option->palette, option->rect,
                      ButtonFaceColours(option->palette) << option->palette.color(QPalette::Base));
      }
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus)) {
      DrawFocusRing(*painter, option->palette, option->rect,
                    {option->palette.color(QPalette::Base)});
    }
  }

  // Buttons: the ring along the button's edge, where the style only tints its outline.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && KeyboardFocus(option->state)) {
      DrawFocusRing(*painter, option->palette, option->rect, ButtonFaceColours(option->palette));
    }
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // A tool button that rises only under the mouse shows the window inside the ring until then.
    if (control == CC_ToolButton && KeyboardFocus(option->state)) {
      const bool flat = (option->state & State_AutoRaise) && !(option->state & State_MouseOver);
      DrawFocusRing(*painter, option->palette, option->rect,
                    flat ? QList<QColor>{option->palette.color(QPalette::Window)}
                         : ButtonFaceColours(option->palette));
    }
  }

 private:
  static bool KeyboardFocus(State state) {
    return (state & State_HasFocus) && (state & State_KeyboardFocusChange);
  }
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& colour) {
    auto linear = [](double channel) {
      return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

double LeastContrast(const QColor& colour, const QList<QColor>& around) {
  double least = 21;
  for (const QColor& next : around) least = std::min(least, ContrastRatio(colour, next));
  return least;
}

}  // namespace

QColor FocusColour(const QPalette& palette, const QList<QColor>& around) {
  const QColor candidates[] = {palette.color(QPalette::Highlight),
                               palette.color(QPalette::WindowText), palette.color(QPalette::Text),
                               QColor(Qt::black), QColor(Qt::white)};
  QColor best = candidates[0];
  for (const QColor& candidate : candidates) {
    if (LeastContrast(candidate, around) >= 3) return candidate;
    if (LeastContrast(candidate, around) > LeastContrast(best, around)) best = candidate;
  }
  return best;
}

QList<QColor> ButtonFaceColours(const QPalette& palette) {
  // The style (Fusion, Qt 6.4 to 6.8) shades a face a few percent darker towards its bottom; it
  // lifts a dark face by up to a fifth and draws a line of white at an eighth of full strength
  // along its top. Against the palette's colour alone, Qt's blue highlight keeps 3:1 to a dark
  // desktop's buttons, but only 2.6:1 to their faces and 2:1 to the headers' top line.
  const QColor button = palette.color(QPalette::Button);
  const QColor lifted = button.lighter(130);
  auto towardsWhite = [](double channel) { return channel + (1 - channel) / 8; };
  const QColor topLine = QColor::fromRgbF(static_cast<float>(towardsWhite(lifted.redF())),
                                          static_cast<float>(towardsWhite(lifted.greenF())),
                                          static_cast<float>(towardsWhite(lifted.blueF())));
  return {button, button.darker(110), topLine};
}

void DrawFocusRing(QPainter& painter, const QPalette& palette, const QRect& place,
                   const QList<QColor>& inside) {
  // The outer line borders on the window, the inner one on the component's face; where no colour
  // stands out from both (light views on a dark window, a dark desktop's lifted buttons), each
  // line has its own.
  const QColor outer =
      FocusColour(palette, {palette.color(QPalette::Window), palette.color(QPalette::Button)});
  QColor inner = FocusColour(palette, inside);
  // A face of light and dark parts (a light view under dark headers) has no such colour: the
  // inner line then takes black or white, whichever stands further from the outer line, and the
  // ring shows as a light and a dark line on whatever lies next to it.
  if (LeastContrast(inner, inside) < 3) {
    const QColor black(Qt::black), white(Qt::white);
    inner = ContrastRatio(outer, black) >= ContrastRatio(outer, white) ? black : white;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRect lines[] = {place, place.adjusted(1, 1, -1, -1)};
  for (int i = 0; i < 2; ++i) {
    const QRect& line = lines[i];
    const QColor& colour = i == 0 ? outer : inner;
    painter.fillRect(QRect(line.left(), line.top(), line.width(), 1), colour);
    painter.fillRect(QRect(line.left(), line.bottom(), line.width(), 1), colour);
    painter.fillRect(QRect(line.left(), line.top(), 1, line.height()), colour);
    painter.fillRect(QRect(line.right(), line.top(), 1, line.height()), colour);
  }
  painter.restore();
}

void ShowFocusClearly() {
  QApplication::setStyle(new TFocusStyle);
}

QString UiText(TText text) {
  return QString::fromStdString(TextOf(text));
}

QString ProgramCaption() {
  return UiText(TText::ProgramCaption);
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
  auto* button = new QPushButton(UiText(TText::CloseButton), window);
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
  const QEvent::Type type = event->type();
  if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && watched->isWidgetType() &&
      watched->property(kFramedByWindow).toBool()) {
    static_cast<QWidget*>(watched)->parentWidget()->update();
  }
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
  component->setProperty(kFramedByWindow, true);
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
    DrawFocusRing(painter, palette, place.adjusted(-1, -1, 1, 1),
                  ButtonFaceColours(palette) << palette.color(QPalette::Base));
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
