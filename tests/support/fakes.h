// Scripted dialogs in place of the real ones, and a finder for a window's components by name.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "dialogs.h"

// Answers every question from a script and records everything it was shown.
class FakeDialogs final : public Dialogs {
 public:
  struct Shown {
    QString title;
    QString text;
  };
  struct Asked {
    QString caption;
    QString prompt;
    QString defaultText;
  };

  void information(const QString& title, const QString& text) override;
  QString askText(const QString& caption, const QString& prompt,
                  const QString& defaultText) override;
  ErrorChoice reportError(const QString& text) override;

  // The next answer of the input box; nothing means the box is cancelled.
  void answer(std::optional<QString> text) { answers.push_back(std::move(text)); }
  // The texts of the information boxes shown so far.
  QStringList informationTexts() const;

  std::vector<Shown> shown;
  std::vector<Asked> asked;
  std::deque<std::optional<QString>> answers;
  QStringList errors;
  ErrorChoice errorChoice = ErrorChoice::GoOn;
};

// The component called `name` below `root`; the test run stops when there is none.
template <typename T>
T* Find(const QObject* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromUtf8(name));
  if (found == nullptr) qFatal("no component %s", name);
  return found;
}
