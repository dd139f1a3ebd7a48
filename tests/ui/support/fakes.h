// Test doubles for what the windows get from outside: scripted dialogs, a scripted random source,
// a working directory with chosen data files, and a finder for components by name.
#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogs.h"
#include "exercise.h"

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

// Gives scripted numbers (0 once the script is used up, counted in `unscripted`) and records the
// bounds asked for and the seeds given.
class ScriptedRandom final : public TRandomSource {
 public:
  std::size_t Below(std::size_t n) override;
  void Seed(std::uint64_t seed) override { seeds.push_back(seed); }

  void script(std::initializer_list<std::size_t> values) {
    values_.insert(values_.end(), values.begin(), values.end());
  }

  std::vector<std::size_t> bounds;
  std::vector<std::uint64_t> seeds;
  int unscripted = 0;

 private:
  std::deque<std::size_t> values_;
};

// Makes a fresh temporary directory the working directory while it lives, holding the given
// files (name -> UTF-8 content). An empty content with a name ending in "/" makes a directory.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::map<QString, std::string>& files);
  ~WorkingDirectory();
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// One line of a verb list: the columns are counted in letters.
std::string VerbLine(const QString& verb, const QString& flags, const QString& german,
                     const QString& french);

// The component called `name` below `root`; the test run stops when there is none.
template <typename T>
T* Find(const QObject* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromUtf8(name));
  if (found == nullptr) qFatal("no component %s", name);
  return found;
}
