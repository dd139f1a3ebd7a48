#include "support/announcements.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (accessible == nullptr) qFatal("no accessible interface");
  return accessible;
}

}  // namespace

AnnouncementRecorder::AnnouncementRecorder(QWidget* window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (Accessible(widget)->role() == QAccessible::Notification) widget->installEventFilter(this);
  }
}

bool AnnouncementRecorder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) texts.push_back(Accessible(watched)->text(QAccessible::Name));
  return false;
}
