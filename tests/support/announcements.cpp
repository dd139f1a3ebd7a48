#include "support/announcements.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QWidget>

#include "a11y/announcer.h"

namespace {

AnnouncementRecorder* recording = nullptr;

// Qt's own switch for accessibility, which the platform turns on when a screen reader asks (Qt's
// own accessibility tests turn it on the same way); without it no event reaches the layer.
QPlatformAccessibility* PlatformAccessibility() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  QPlatformAccessibility* accessibility =
      integration != nullptr ? integration->accessibility() : nullptr;
  if (accessibility == nullptr) qFatal("no accessibility on this platform");
  return accessibility;
}

}  // namespace

AnnouncementRecorder::AnnouncementRecorder(QWidget* window)
    : announcer_(window->findChild<TAnnouncer*>()) {
  if (announcer_ == nullptr) qFatal("no announcer");
  if (recording != nullptr) qFatal("one announcement recorder at a time");
  recording = this;
  previousHandler_ = QAccessible::installUpdateHandler(&AnnouncementRecorder::Record);
  wasActive_ = PlatformAccessibility()->isActive();
  PlatformAccessibility()->setActive(true);
}

AnnouncementRecorder::~AnnouncementRecorder() {
  PlatformAccessibility()->setActive(wasActive_);
  QAccessible::installUpdateHandler(previousHandler_);
  recording = nullptr;
}

void AnnouncementRecorder::Record(QAccessibleEvent* event) {
  if (recording == nullptr || event->object() != recording->announcer_) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event->type() == QAccessible::Announcement) {
    recording->texts.push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
  }
#else
  if (event->type() == QAccessible::ObjectShow) {
    recording->texts.push_back(event->accessibleInterface()->text(QAccessible::Name));
  }
#endif
}
