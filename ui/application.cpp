#include "application.h"

#include "dialogs.h"
#include "uitext.h"

bool ReportFailure(Dialogs& dialogs, const QString& text) {
  if (dialogs.reportError(text) != Dialogs::ErrorChoice::EndProgram) return false;
  QCoreApplication::exit(1);
  return true;
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), dialogs_(std::make_unique<QtDialogs>()) {}

TApplication::~TApplication() = default;

void TApplication::SetDialogs(std::unique_ptr<Dialogs> dialogs) {
  dialogs_ = std::move(dialogs);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    ReportFailure(*dialogs_, QString::fromUtf8(failure.what()));
  } catch (...) {
    ReportFailure(*dialogs_, UiText(TText::UnknownFailure));
  }
  return false;
}
