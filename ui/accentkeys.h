// The six accented letters of the answer from the keyboard: Alt+1 to Alt+6 type é, è, ë, ä, ö
// and ü in the order of the accent buttons, in any editable single-line field of the program,
// the input boxes included, for keyboards that lack these letters.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "texts.h"

// The accented letters, in the order of the accent buttons, left to right.
enum class TAccent { Aigu, Grave, Trema, AUmlaut, OUmlaut, UUmlaut };

// By TAccent, from the one table of the letters (kAccentKeys, texts.h), which the web page reads
// too.
constexpr const TAccentKey& AccentKey(TAccent accent) {
  return kAccentKeys[static_cast<std::size_t>(accent)];
}

// "Alt+1", as the desktop writes the key.
QString AccentKeyText(int digit);

// Types the letter of an accent key into the editable line field that has the focus, at the
// caret, as typing it would. Installed on the application, it serves every window and dialog.
class TAccentKeys : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  // A letter was typed: a screen reader hears the digit's key, not the letter, so it is told.
  void letterTyped(const QString& letter);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
