// The general error report: a failure that escapes a handler is shown with its text, and the user
// goes on or ends the program.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <memory>

class Dialogs;

// Shows `text` through `dialogs`' error report. Gives true when the user chose to end the
// program, and then asks the event loop to end with exit code 1; before the loop runs, the caller
// ends the program itself.
bool ReportFailure(Dialogs& dialogs, const QString& text);

// Runs `handler`; a std::exception escaping it abandons the rest of it and is reported.
template <typename Handler>
void RunHandler(Dialogs& dialogs, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportFailure(dialogs, QString::fromUtf8(failure.what()));
  }
}

// The application object. Besides the handlers that report their own failures, it catches
// whatever escapes any other event handler, so that nothing ends the program unasked.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // The dialogs that show the report; the application keeps them. A seam: a test sets dialogs
  // that answer from a script.
  void SetDialogs(std::unique_ptr<Dialogs> dialogs);
  Dialogs& GetDialogs() const { return *dialogs_; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::unique_ptr<Dialogs> dialogs_;
};
