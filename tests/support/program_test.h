// The fixture of the window tests: before each test function the program starts afresh, as main()
// starts it, with its main window shown and active; after it, the program ends.
#pragma once

#include <QObject>
#include <QPalette>
#include <map>
#include <memory>
#include <string>

#include "support/program.h"

class ProgramTest : public QObject {
  Q_OBJECT

 protected:
  // The program of the running test function.
  Program& program() { return *program_; }
  // Ends it and starts it again in a working directory of `files`, its main window not shown.
  void restart(const std::map<QString, std::string>& files);
  // Shows its main window and gives whether the window became exposed and active, as it is at the
  // start of each test function; for a program started again by restart().
  [[nodiscard]] bool showMainWindow();
  // Starts it again under a desktop of `palette`, its main window shown and active; the
  // application's palette is restored after the test function.
  void restartUnder(const QPalette& palette);

 protected slots:
  // Qt Test calls only the most derived init() and cleanup(): a test class with its own calls
  // these from it.
  void init();
  void cleanup();

 private:
  std::unique_ptr<Program> program_;
  QPalette palette_;  // the application's, before the test function
};
