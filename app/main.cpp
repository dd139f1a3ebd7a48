// Tarvelon: exercises on the present indicative of Luxembourgish verbs.
#include <QIcon>
#include <exception>

#include "application.h"
#include "exercise.h"
#include "mainwindow.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  // The installed menu entry and icon; desktops use them to link the window to its entry.
  QGuiApplication::setDesktopFileName("lu.tarvelon.Tarvelon");
  QApplication::setWindowIcon(QIcon::fromTheme("lu.tarvelon.Tarvelon"));
  TStdRandomSource random;
  try {
    TStartup windows(app.GetDialogs(), random, MillisecondTicks);
    if (ProgramEndRequested()) return 1;  // chosen in the report of a start-up failure
    windows.Main().show();
    return app.exec();
  } catch (const std::exception& failure) {
    ReportFailure(app.GetDialogs(), QString::fromUtf8(failure.what()));
    return 1;
  }
}
