// The floor for any Qt program here: an empty main window of the desktop program's size, with a
// menu bar, shown and painted once, then the program ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("Exercice"));
  window.setCentralWidget(new QWidget(&window));
  window.move(189, 209);
  window.resize(525, 363 + window.menuBar()->sizeHint().height());
  window.show();
  QTimer::singleShot(0, &window, [&] {
    window.repaint();
    app.quit();
  });
  return app.exec();
}
