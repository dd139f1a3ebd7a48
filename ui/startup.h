// Start-up: the three windows and the irregular forms that live for the whole run, and the
// program's one sequence from the application object to the end of the event loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "irregulars.h"
#include "mainwindow.h"

class Dialogs;
class TAccentKeys;
class TFocusVisible;
class TfConj;
class TfHelp;

// The three windows and the irregular forms, reachable from every routine for the whole run.
extern TfVerbes* fVerbes;
extern TfConj* fConj;
extern TfHelp* fHelp;
extern TIrregularForms Irregulars;

// The program's windows, created in start-up order, each global set once its window is built: the
// main window (which loads the data files, the irregular forms into Irregulars), then the
// conjugation and help windows, hidden, which the main window is then given; the accent keys work
// in every line field of the program, and the keyboard focus is shown in every window. Closing the
// main window ends the program even while the others are visible. Destroying this clears the global
// references.
class TStartup {
 public:
  TStartup(Dialogs& dialogs, TRandomSource& random, TfVerbes::TClock clock);
  ~TStartup();
  TStartup(const TStartup&) = delete;
  TStartup& operator=(const TStartup&) = delete;

  TfVerbes& Main() { return *verbes_; }

 private:
  std::unique_ptr<TfVerbes> verbes_;
  std::unique_ptr<TfConj> conj_;
  std::unique_ptr<TfHelp> help_;
  // On the application while the windows live.
  std::unique_ptr<TAccentKeys> accentKeys_;
  std::unique_ptr<TFocusVisible> focusVisible_;
};

// The program from start to end: the application object, the windows, the main window shown, the
// event loop. `shown`, when given, runs once the main window is shown, before the loop. Gives the
// loop's exit code, or 1 when start-up failed or the user chose to end from its error report.
int RunProgram(int& argc, char** argv, const std::function<void(TfVerbes&)>& shown = {});
