// What the program hands a screen reader as announcements in one window, in order.
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

class QObject;
class QWidget;

// Records each announcement of `window` while the recorder lives, as it reaches the accessibility
// layer, where a screen reader gets it: each announcement event of its announcer (Qt 6.8), or each
// time the announcer is shown as a notification, with its name then (before). Accessibility is
// switched on meanwhile, as a screen reader switches it on; one recorder at a time.
class AnnouncementRecorder {
 public:
  explicit AnnouncementRecorder(QWidget* window);
  ~AnnouncementRecorder();
  AnnouncementRecorder(const AnnouncementRecorder&) = delete;
  AnnouncementRecorder& operator=(const AnnouncementRecorder&) = delete;

  std::vector<QString> texts;

 private:
  static void Record(QAccessibleEvent* event);

  QObject* announcer_;
  QAccessible::UpdateHandler previousHandler_;
  bool wasActive_;
};
