/*
 * Builds accessible interfaces for menus that carry a mark, and for the items of those menus.
 * ReportCheckItems sets the mark as a property of the menu; CheckItemsInterface looks for it on a
 * menu or on an action's parent menu and creates the matching interface, or gives nullptr. Menu
 * and item interfaces hold no pointers to each other: they meet through
 * QAccessible::queryAccessibleInterface, which keeps the interface it has made for an object. The
 * mark therefore has to be set before the first query, or an interface made earlier stays in use.
 */
#include "a11y/menuitems.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include "a11y/interfaces.h"

namespace {

constexpr const char* kCheckItemsProperty = "tarvelonReportsCheckItems";

// A menu without the mark gives an invalid QVariant, which toBool() turns into false.
bool ReportsCheckItems(const QObject* menu) {
  return menu != nullptr && menu->property(kCheckItemsProperty).toBool();
}

// One item of a menu whose items are reported with their check state: a check box when the item
// can be checked, a menu item otherwise. Qt's own menu item cannot say "not checked", and the
// menu's own interface counts only menu items among its children, hence both classes here.
class TAccessibleMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TAccessibleMenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  bool isValid() const override { return menu_ != nullptr && action_ != nullptr; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return action_->text();
      case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::NativeText);
      default:
        return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  // actionGeometry counts from the menu's corner, a screen reader from the screen's: with the menu
  // at (100, 200), an item at (0, 24) is reported at (100, 224), its size unchanged.
  QRect rect() const override {
    const QRect place = menu_->actionGeometry(action_);
    return place.translated(menu_->mapToGlobal(QPoint(0, 0)));
  }

  QAccessible::Role role() const override {
    if (action_->isSeparator()) return QAccessible::Separator;
    return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    // Both flags are needed: checkable without checked is what lets a reader say "not checked".
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: the action interface is the second base, so its address differs from that
    // of `this`, and the caller gets a bare void*.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    if (action_->isSeparator()) return {};
    if (action_->isCheckable()) return {toggleAction(), pressAction()};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    // Both names lead to the same trigger(), which flips a checkable action and emits its signals
    // as a click would. A disabled item ignores the request.
    if (action_->isEnabled() && (name == pressAction() || name == toggleAction())) {
      action_->trigger();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QMenu* menu_;
  QAction* action_;
};

// A menu whose items are TAccessibleMenuItem: it finds them among its actions whatever their role.
class TAccessibleMenu final : public QAccessibleWidget {
 public:
  explicit TAccessibleMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  // Counts separators and hidden actions too, so that a child's index is its place in actions(),
  // here and in child() and indexOfChild(). With an item, a separator and a second item, the count
  // is 3 and the second item has index 2.
  int childCount() const override { return static_cast<int>(menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> actions = menu()->actions();
    if (index < 0 || index >= actions.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(actions.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    // A child whose object is no action becomes nullptr in the cast, is not found in the list and
    // gives -1.
    return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
  }
  // The menu hangs below its entry in the menu bar, as Qt's own menus do.
  QAccessibleInterface* parent() const override {
    QAction* entry = menu()->menuAction();
    for (QObject* owner : entry->associatedObjects()) {
      auto* bar = qobject_cast<QMenuBar*>(owner);
      if (bar == nullptr) continue;
      QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
      // The entry's place among the bar's actions serves as the child index in the bar's
      // interface, so the two must number alike.
      const qsizetype index = bar->actions().indexOf(entry);
      if (barInterface != nullptr && index >= 0)
        return barInterface->child(static_cast<int>(index));
    }
    // Reached when no menu bar holds the entry, as for a submenu or a context menu.
    return QAccessibleWidget::parent();
  }

 private:
  QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

}  // namespace

void ReportCheckItems(QMenu* menu) {
  InstallAccessibleInterfaces();
  menu->setProperty(kCheckItemsProperty, true);
}

QAccessibleInterface* CheckItemsInterface(QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    auto* menu = qobject_cast<QMenu*>(action->parent());
    // An item is known by its parent: an action owned by another object gets nullptr even if the
    // menu shows it. The menu's own entry is also a child of the menu, so it has to be excluded by
    // comparison.
    if (!ReportsCheckItems(menu) || menu->menuAction() == action) return nullptr;
    return new TAccessibleMenuItem(menu, action);
  }
  if (auto* menu = qobject_cast<QMenu*>(object); menu != nullptr && ReportsCheckItems(menu)) {
    return new TAccessibleMenu(menu);
  }
  return nullptr;
}
