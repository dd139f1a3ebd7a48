#include "accentkeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace {

Qt::Key DigitKey(int digit) {
  return static_cast<Qt::Key>(Qt::Key_0 + digit);
}

// The letter that `event` types, or nullptr when it is no accent key.
const char* AccentLetter(const QKeyEvent& event) {
  if (event.modifiers() != Qt::AltModifier) return nullptr;
  for (const TAccentKey& key : kAccentKeys) {
    if (event.key() == DigitKey(key.digit)) return key.letter;
  }
  return nullptr;
}

}  // namespace

QString AccentKeyText(int digit) {
  return QKeySequence(Qt::AltModifier | DigitKey(digit)).toString(QKeySequence::NativeText);
}

bool TAccentKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
    return QObject::eventFilter(watched, event);
  }
  auto* field = qobject_cast<QLineEdit*>(watched);
  const char* letter = AccentLetter(*static_cast<QKeyEvent*>(event));
  if (field == nullptr || letter == nullptr || field->isReadOnly() || !field->isEnabled()) {
    return QObject::eventFilter(watched, event);
  }
  if (type == QEvent::ShortcutOverride) {
    // Claimed here so that no shortcut of a window takes the key first.
    event->accept();
    return true;
  }
  const QString typed = QString::fromUtf8(letter);
  field->insert(typed);
  emit letterTyped(typed);
  return true;
}
