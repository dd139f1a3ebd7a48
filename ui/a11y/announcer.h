// Announcements of what changes on the screen while the keyboard focus stays where it is.
#pragma once

#include <QString>
#include <QWidget>

// An announcement line that only a screen reader perceives. Each Announce hands the text to the
// screen reader as an announcement (with Qt 6.8) or a notification (before), spoken at once,
// wherever the focus is; nothing is drawn. The last text is also the announcer's accessible name.
class TAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TAnnouncer(QWidget* parent);

  // Hands `text` to the screen reader, even when it is the same as the last one.
  void Announce(const QString& text);
};
