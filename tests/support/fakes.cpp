#include "support/fakes.h"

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
