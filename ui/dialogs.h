// Everything modal that the program tells or asks, behind one interface: the windows call it, the
// program passes the Qt implementation and tests pass one that answers from a script.
#pragma once

#include <QString>

class QWidget;

class Dialogs {
 public:
  enum class ErrorChoice { GoOn, EndProgram };

  virtual ~Dialogs() = default;

  // A message box with a title, a text, an information icon and an OK button; returns when it is
  // closed.
  virtual void information(const QString& title, const QString& text) = 0;

  // An input box with a caption, a prompt and a default text in its edit line. Gives the edited
  // text when confirmed and `defaultText`, unchanged, when cancelled.
  virtual QString askText(const QString& caption, const QString& prompt,
                          const QString& defaultText) = 0;

  // The general error report: a failure's text, from which the user goes on or ends the program.
  virtual ErrorChoice reportError(const QString& text) = 0;
};

// The real dialogs: Qt's message and input boxes with Luxembourgish buttons, each modal over the
// active window.
class QtDialogs final : public Dialogs {
 public:
  void information(const QString& title, const QString& text) override;
  QString askText(const QString& caption, const QString& prompt,
                  const QString& defaultText) override;
  ErrorChoice reportError(const QString& text) override;
};
