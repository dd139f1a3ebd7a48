// What the program hands a screen reader as announcements in one window, in order.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

// Records each announcement of `window` while it lives: a notification object's accessible name
// at each showing, which is when a screen reader speaks it.
class AnnouncementRecorder : public QObject {
 public:
  explicit AnnouncementRecorder(QWidget* window);
  std::vector<QString> texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
