#include "fakes.h"

#include <QFile>

void FakeDialogs::information(const QString& title, const QString& text) {
  shown.push_back({title, text});
}

QString FakeDialogs::askText(const QString& caption, const QString& prompt,
                             const QString& defaultText) {
  asked.push_back({caption, prompt, defaultText});
  if (answers.empty()) qFatal("input box asked without a scripted answer: %s", qPrintable(prompt));
  std::optional<QString> text = answers.front();
  answers.pop_front();
  return text ? *text : defaultText;
}

Dialogs::ErrorChoice FakeDialogs::reportError(const QString& text) {
  errors.push_back(text);
  return errorChoice;
}

QStringList FakeDialogs::informationTexts() const {
  QStringList texts;
  for (const Shown& s : shown) texts.push_back(s.text);
  return texts;
}

std::size_t ScriptedRandom::Below(std::size_t n) {
  bounds.push_back(n);
  if (values_.empty()) {
    ++unscripted;
    return 0;
  }
  const std::size_t value = values_.front();
  values_.pop_front();
  if (value >= n) qFatal("scripted value %zu is not below %zu", value, n);
  return value;
}

WorkingDirectory::WorkingDirectory(const std::map<QString, std::string>& files)
    : previous_(QDir::currentPath()) {
  if (!dir_.isValid()) qFatal("no temporary directory");
  QDir dir(dir_.path());
  for (const auto& [name, content] : files) {
    if (name.endsWith(u'/')) {
      dir.mkpath(name);
      continue;
    }
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
    file.write(content.data(), static_cast<qint64>(content.size()));
  }
  QDir::setCurrent(dir_.path());
}

WorkingDirectory::~WorkingDirectory() {
  QDir::setCurrent(previous_);
}

std::string VerbLine(const QString& verb, const QString& flags, const QString& german,
                     const QString& french) {
  // Infinitive in letters 1-20, flags from 21, German from 31, French from 51.
  return (verb.leftJustified(20) + flags.leftJustified(10) + german.leftJustified(20) + french)
             .toStdString() +
         "\n";
}
