/*
 * Waits for a box's first activation, then queues a name report for its edit line, to run once
 * control is back in the event loop.
 */
#include "a11y/inputbox.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace {

// Reports the name of the box's edit line once, at the box's first activation.
class TReadFieldOnOpen final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      // Removed at once, so later activations of the box report nothing.
      watched->removeEventFilter(this);
      // Null without an edit line, or once the field is deleted before the queued call runs.
      QPointer<QLineEdit> field = watched->findChild<QLineEdit*>();
      QMetaObject::invokeMethod(
          this,
          [field] {
            if (field == nullptr || !field->hasFocus() || !QAccessible::isActive()) return;
            QAccessibleEvent named(field, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void ReadFieldOnOpen(QWidget& box) {
  box.installEventFilter(new TReadFieldOnOpen(&box));
}
