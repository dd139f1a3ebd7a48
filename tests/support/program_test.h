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
  // Ends it, for a test function that starts the program its own way.
  void stop() { program_.reset(); }
  // Starts it again under a desktop of `palette`, its main window shown and active; the
  // application's palette is restored after the test function.
  void restartUnder(const QPalette& palette);

 private slots:
  void init();
  void cleanup();

 private:
  std::unique_ptr<Program> program_;
  QPalette palette_;  // the application's, before the test function
};
