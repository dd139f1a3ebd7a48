// The help window: a fixed text on the program's menus, the exercise and the conjugation display.
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstddef>

#include "secondarywindow.h"

class QPlainTextEdit;

// The help text for a list of `verbCount` verbs, one entry per line of the window; a paragraph is
// one line that the window wraps.
QStringList HelpLines(std::size_t verbCount);

class TfHelp : public TSecondaryWindow {
  Q_OBJECT

 public:
  // Created hidden; closing it only hides it.
  explicit TfHelp(QWidget* parent = nullptr);

  // The number of verbs the text speaks of: the list's, which the main window read.
  void SetVerbCount(std::size_t verbCount);

 protected:
  void layOutComponents() override;
  void showEvent(QShowEvent* event) override;

 private:
  std::size_t verbCount_ = 0;
  QPlainTextEdit* Memo1 = nullptr;
};
