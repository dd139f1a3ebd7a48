// The program started the way main() starts it, in a temporary working directory, with scripted
// dialogs and random numbers.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <string>

#include "startup.h"
#include "support/fakes.h"
#include "support/scripted_random.h"
#include "support/tempdir.h"

// Three verbs: 0 "spillen" (regular), 1 "reenen" (impersonal), 2 "studéieren".
std::string SmallVerbList();

struct Program {
  explicit Program(const std::map<QString, std::string>& files = {{"verbes.txt", SmallVerbList()}});

  TfVerbes& main() { return startup.Main(); }
  QLineEdit* field(const char* name) { return Find<QLineEdit>(&main(), name); }
  QPushButton* button(const char* name) { return Find<QPushButton>(&main(), name); }
  QAction* item(const char* name) { return Find<QAction>(&main(), name); }
  QLabel* label(const char* name) { return Find<QLabel>(&main(), name); }
  QString text(const char* name) { return field(name)->text(); }

  // Clicks the question button and types nothing.
  void clickQuestion() { button("btQuestion")->click(); }
  // Types `answer` into the answer field and clicks the question button.
  void answerWith(const QString& answer) {
    field("edAnswer")->setText(answer);
    clickQuestion();
  }

  testing_support::TempWorkingDirectory dir;
  FakeDialogs dialogs;
  testing_support::ScriptedRandom random;
  TStartup startup;
};

inline constexpr std::uint64_t kClockTicks = 4711;

// The text of the conjugation grid of `window` at (column, row), the titles in column 0 and row 0
// (its headers), the forms in columns 1 and 2 by rows 1 to 3.
QString GridText(const QWidget* window, int column, int row);
