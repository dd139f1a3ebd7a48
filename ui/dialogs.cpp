#include "dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "look.h"

namespace {

// Has a screen reader read the edit line of an input box once the box is active. Orca 48 notices
// a box that opens while it still handles the key that opened it, and then moves to the focused
// line without reading it; a report of the line's name makes it read the line, prompt and text.
// A screen reader that has read the line already takes the same name as nothing new.
class TReadFieldOnOpen final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      watched->removeEventFilter(this);
      QPointer<QLineEdit> field = watched->findChild<QLineEdit*>();
      QMetaObject::invokeMethod(
          this,
          [field] {
            if (field == nullptr || !field->hasFocus() || !QAccessible::isActive()) return;
            QAccessibleEvent named(field, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void QtDialogs::information(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("informationBox"));
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

QString QtDialogs::askText(const QString& caption, const QString& prompt,
                           const QString& defaultText) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("inputBox"));
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(defaultText);
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Ofbriechen"));
  TReadFieldOnOpen reader;
  dialog.installEventFilter(&reader);
  if (dialog.exec() != QDialog::Accepted) return defaultText;
  return dialog.textValue();
}

Dialogs::ErrorChoice QtDialogs::reportError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, ProgramCaption(), text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("errorReport"));
  QPushButton* goOn = box.addButton(QStringLiteral("Weidermaachen"), QMessageBox::AcceptRole);
  QPushButton* end = box.addButton(QStringLiteral("Programm verloossen"), QMessageBox::RejectRole);
  goOn->setObjectName(QStringLiteral("btGoOn"));
  end->setObjectName(QStringLiteral("btEndProgram"));
  // Escape and the close box mean going on: ending the program takes a deliberate click.
  box.setDefaultButton(goOn);
  box.setEscapeButton(goOn);
  box.exec();
  return box.clickedButton() == end ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}
