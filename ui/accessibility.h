// What a screen reader needs beyond Qt's defaults: the roles of the program's own windows, menu
// items that are reported with their check state, and announcements of what changes on the
// screen while the keyboard focus stays where it is.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

class QMenu;

// Keeps the program one application to a screen reader: GTK, which a GTK platform theme loads
// into the program for its colours and dialogs, would add its own, empty one beside it. Call it
// before the application object is created, which loads the theme.
void KeepGtkAccessibilityOff();

// Makes Qt ask the program first for the accessible interface of an object: every line field
// then gets one that answers a screen reader at every offset of its text (see linefield.h).
// Call it before the first window is built, so that no field keeps Qt's own interface.
void InstallAccessibleInterfaces();

// Gives `widget` the accessible role `role` in place of the one Qt gives its class. Must be called
// before a screen reader first asks for the widget, that is, in its constructor.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Reports the checkable items of `menu` as check boxes with their state, so that a screen reader
// says "not checked" as well as "checked". Qt 6.4 to 6.8 report a checkable menu item as a plain
// one and pass on its check mark only when it is set. Call it before the menu is first shown.
void ReportCheckItems(QMenu* menu);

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
