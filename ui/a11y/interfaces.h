// The accessible interfaces that the program gives in place of Qt's own, and the roles it gives
// its own windows.
#pragma once

#include <QAccessible>

class QWidget;

// Makes Qt ask the program first for the accessible interface of an object: every line field
// then gets one that answers a screen reader at every offset of its text (linefield.h), and a
// menu that reports its check items gets one for each item (menuitems.h). Call it before the
// first window is built, so that no field keeps Qt's own interface.
void InstallAccessibleInterfaces();

// Gives `widget` the accessible role `role` in place of the one Qt gives its class. Must be called
// before a screen reader first asks for the widget, that is, in its constructor.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
