// The desktop program's start-up, stopped at its first question: the program's own start-up, then
// one click of btQuestion, one paint of the window, and the end. The working directory must hold
// the data files.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "startup.h"

int main(int argc, char** argv) {
  bool drawn = false;
  const int status = RunProgram(argc, argv, [&drawn](TfVerbes& main) {
    QTimer::singleShot(0, &main, [&main, &drawn] {
      main.btQuestionClick();
      main.repaint();
      // "Fro 1 / 20" once a question is drawn; a start-up without its verbs draws none.
      drawn =
          main.findChild<QLabel*>(QStringLiteral("laQuestion"))->text() != QStringLiteral("Fro");
      QApplication::quit();
    });
  });
  // A start-up without its verbs would time an empty window: count it as a failed run.
  return status == 0 && drawn ? 0 : 1;
}
