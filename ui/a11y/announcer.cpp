#include "a11y/announcer.h"

#include <QAccessible>

#include "a11y/interfaces.h"

namespace {

// How an announcement reaches the screen reader, chosen here for the Qt the program is built with.
// Qt 6.8 has an event for it. Before (Qt 6.4 to 6.7) the announcer is shown with the text as its
// name, and a screen reader speaks a notification when it is shown; so it is one pixel in the
// corner, drawn with nothing, which must exist on the screen to be shown.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void HandOver(QWidget* announcer, const QString& text) {
  QAccessibleAnnouncementEvent event(announcer, text);
  QAccessible::updateAccessibility(&event);
}
#else
void HandOver(QWidget* announcer, const QString&) {
  // Hidden first: showing a shown widget tells nobody, and the same text said twice in a row
  // (the letter of an accent key) would be said once.
  announcer->hide();
  announcer->show();
}
#endif

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  // A notification with either way of handing over: Orca 48 passes over an announcement that
  // follows another within a tenth of a second, unless it comes from a notification.
  SetAccessibleRole(this, QAccessible::Notification);
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void TAnnouncer::Announce(const QString& text) {
  setAccessibleName(text);
  HandOver(this, text);
}
