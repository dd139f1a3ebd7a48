#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "a11y/inputbox.h"
#include "uitext.h"

void QtDialogs::information(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("informationBox"));
  box.button(QMessageBox::Ok)->setText(UiText(TText::OkButton));
  box.exec();
}

QString QtDialogs::askText(const QString& caption, const QString& prompt,
                           const QString& defaultText) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("inputBox"));
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(defaultText);
  dialog.setOkButtonText(UiText(TText::OkButton));
  dialog.setCancelButtonText(UiText(TText::CancelButton));
  ReadFieldOnOpen(dialog);
  if (dialog.exec() != QDialog::Accepted) return defaultText;
  return dialog.textValue();
}

Dialogs::ErrorChoice QtDialogs::reportError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, ProgramCaption(), text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("errorReport"));
  QPushButton* goOn = box.addButton(UiText(TText::GoOnButton), QMessageBox::AcceptRole);
  QPushButton* end = box.addButton(UiText(TText::EndProgramButton), QMessageBox::RejectRole);
  goOn->setObjectName(QStringLiteral("btGoOn"));
  end->setObjectName(QStringLiteral("btEndProgram"));
  // Escape and the close box mean going on: ending the program takes a deliberate click.
  box.setDefaultButton(goOn);
  box.setEscapeButton(goOn);
  box.exec();
  return box.clickedButton() == end ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}
