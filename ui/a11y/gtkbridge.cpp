#include "a11y/gtkbridge.h"

#include <QByteArray>
#include <QtGlobal>

void KeepGtkAccessibilityOff() {
  // Qt 6.4 to 6.8: the GTK 3 platform theme initialises GTK, whose accessibility bridge then
  // registers the process on the accessibility bus as a second application of the same name,
  // without windows. GTK leaves its bridge out when this variable is 1.
  qputenv("NO_AT_BRIDGE", "1");
}
