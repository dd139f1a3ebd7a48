#include "support/announcements.h"

#include <QWidget>

#include "accessibility.h"

AnnouncementRecorder::AnnouncementRecorder(QWidget* window) {
  auto* announcer = window->findChild<TAnnouncer*>();
  if (announcer == nullptr) qFatal("no announcer");
  connect(announcer, &TAnnouncer::announced, this,
          [this](const QString& text) { texts.push_back(text); });
}
