/*
 * Answers Qt's requests for accessible interfaces through one factory; a role is stored as a
 * property of the widget, which the factory reads when asked.
 */
#include "a11y/interfaces.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include "a11y/linefield.h"
#include "a11y/menuitems.h"

namespace {

constexpr const char* kRoleProperty = "tarvelonAccessibleRole";

QAccessibleInterface* ProgramAccessibleFactory(const QString&, QObject* object) {
  if (object == nullptr) return nullptr;
  if (QAccessibleInterface* item = CheckItemsInterface(object)) return item;
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // Tested before the role property, so a role given to a line edit is not used here.
  if (auto* field = qobject_cast<QLineEdit*>(widget)) return new TAccessibleLineField(field);
  const QVariant role = widget->property(kRoleProperty);
  if (role.isValid()) return new QAccessibleWidget(widget, role.value<QAccessible::Role>());
  return nullptr;
}

}  // namespace

// Qt asks the factories installed last first, so this one is asked before Qt's own.
void InstallAccessibleInterfaces() {
  // The static's initialiser runs once, so each SetAccessibleRole can call this without installing
  // the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(ProgramAccessibleFactory);
    return true;
  }();
  (void)installed;
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  InstallAccessibleInterfaces();
  widget->setProperty(kRoleProperty, QVariant::fromValue(role));
}
