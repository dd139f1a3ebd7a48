// The desktop program's start-up, stopped at its first question: what app/main.cpp does, then
// one click of btQuestion, one paint of the window, and the end. The working directory must hold
// the data files.
#include <QIcon>
#include <QTimer>
#include <exception>

#include "application.h"
#include "exercise.h"
#include "mainwindow.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  QGuiApplication::setDesktopFileName("lu.tarvelon.Tarvelon");
  QApplication::setWindowIcon(QIcon::fromTheme("lu.tarvelon.Tarvelon"));
  TStdRandomSource random;
  try {
    TStartup windows(app.GetDialogs(), random, MillisecondTicks);
    if (ProgramEndRequested()) return 1;
    TfVerbes& main = windows.Main();
    main.show();
    QTimer::singleShot(0, &main, [&] {
      main.btQuestionClick();
      main.repaint();
      app.quit();
    });
    const int status = app.exec();
    // A start-up without its verbs would time an empty window: count it as a failed run.
    return status == 0 && main.VerbCount() > 0 ? 0 : 1;
  } catch (const std::exception& failure) {
    ReportFailure(app.GetDialogs(), QString::fromUtf8(failure.what()));
    return 1;
  }
}
