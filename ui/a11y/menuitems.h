// Menu items that a screen reader reads with their check state.
#pragma once

class QAccessibleInterface;
class QMenu;
class QObject;

// Reports the checkable items of `menu` as check boxes with their state, so that a screen reader
// says "not checked" as well as "checked". Qt 6.4 to 6.8 report a checkable menu item as a plain
// one and pass on its check mark only when it is set. Call it before the menu is first shown.
void ReportCheckItems(QMenu* menu);

// The program's interface of `object` when it is a menu that reports its check items, or one of
// that menu's items (its own entry in the menu bar stays Qt's); nullptr for anything else. Made
// for the program's factory (interfaces.h), which hands it to Qt to own.
QAccessibleInterface* CheckItemsInterface(QObject* object);
