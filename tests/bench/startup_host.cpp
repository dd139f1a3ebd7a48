// The desktop program's start-up, stopped at its first question: the program's own start-up, then
// one click of btQuestion, one paint of the window, and the end. The working directory must hold
// the data files.
#include <QApplication>
#include <QTimer>

#include "startup.h"

int main(int argc, char** argv) {
  bool loaded = false;
  const int status = RunProgram(argc, argv, [&loaded](TfVerbes& main) {
    loaded = main.VerbCount() > 0;
    QTimer::singleShot(0, &main, [&main] {
      main.btQuestionClick();
      main.repaint();
      QApplication::quit();
    });
  });
  // A start-up without its verbs would time an empty window: count it as a failed run.
  return status == 0 && loaded ? 0 : 1;
}
