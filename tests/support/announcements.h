// What the program hands a screen reader as announcements in one window, in order.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

// Records each announcement of `window` while the recorder lives: each text its announcer hands
// over, whether as an announcement event or as a notification shown.
class AnnouncementRecorder : public QObject {
 public:
  explicit AnnouncementRecorder(QWidget* window);
  std::vector<QString> texts;
};
