#include "a11y/visiblefocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include "a11y/focusring.h"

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

// The focus ring in place of the style's faint focus rectangle, and around a line field in focus.
class TFocusStyle final : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      // A button has its ring along its edge (drawControl).
      if ((option->state & State_KeyboardFocusChange) &&
          qobject_cast<const QAbstractButton*>(widget) == nullptr) {
        DrawFocusRing(*painter, option->palette, option->rect, ViewFaceColours(option->palette));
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

void ShowFocusClearly() {
  QApplication::setStyle(new TFocusStyle);
}

bool TFocusVisible::eventFilter(QObject* watched, QEvent* event) {
  // Showing a window clears the mark that makes the style draw the focus; it is set again at once.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) widget->setAttribute(Qt::WA_KeyboardFocusChange);
  }
  return QObject::eventFilter(watched, event);
}

void ShowKeyboardMenuHighlight(QMenuBar* bar) {
  auto* style = new TMenuBarStyle;
  style->setParent(bar);
  bar->setStyle(style);
}
