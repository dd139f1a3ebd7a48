/*
 * Adds keyboard behaviour to existing widgets through event filters, so that they need no
 * subclass. Each function creates a TEventHook that becomes a child of the widget and is deleted
 * with it.
 */
#include "a11y/windowkeyboard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace {

// Runs `handle` on each event of `type` that its parent receives, itself or from a child that
// passed it on; `handle` gives true where the event stops.
class TEventHook final : public QObject {
 public:
  TEventHook(QObject* object, QEvent::Type type, std::function<bool(QEvent*)> handle)
      : QObject(object), type_(type), handle_(std::move(handle)) {
    object->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type is compared before `handle_` runs, so a handler may cast the event to the class of
    // its type.
    if (watched == parent() && event->type() == type_ && handle_(event)) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  const QEvent::Type type_;
  const std::function<bool(QEvent*)> handle_;
};

int KeyOf(const QEvent* event) {
  return static_cast<const QKeyEvent*>(event)->key();
}

}  // namespace

void CloseOnEscape(QWidget* window, std::function<void()> close) {
  new TEventHook(window, QEvent::KeyPress, [close = std::move(close)](QEvent* event) {
    // With a modifier, as in Shift+Escape, the key press goes on to the window.
    if (KeyOf(event) != Qt::Key_Escape ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier) {
      return false;
    }
    close();
    return true;
  });
}

void IgnoreArrowKeys(QAbstractButton* button) {
  new TEventHook(button, QEvent::KeyPress, [](QEvent* event) {
    switch (KeyOf(event)) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        // Stopped here, the press never reaches the button's own key handling, which would move
        // the focus.
        return true;
      default:
        return false;
    }
  });
}

void GiveKeyboardBackOnHide(QWidget* window, QWidget* owner) {
  new TEventHook(window, QEvent::Hide, [window, owner = QPointer<QWidget>(owner)](QEvent* event) {
    if (QGuiApplication::focusWindow() == window->windowHandle() && !event->spontaneous()) {
      // Queued, so that it runs after the hiding is finished. By then the window may be shown
      // again or the owner gone, hence the new checks and the QPointer; if `window` itself is
      // destroyed first, Qt drops the call.
      QMetaObject::invokeMethod(
          window,
          [window, owner] {
            if (!window->isVisible() && owner != nullptr && owner->isVisible()) {
              owner->activateWindow();
            }
          },
          Qt::QueuedConnection);
    }
    return false;
  });
}
