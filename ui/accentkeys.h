// The six accented letters of the answer from the keyboard: Alt+1 to Alt+6 type é, è, ë, ä, ö
// and ü in the order of the accent buttons, in any editable single-line field of the program,
// the input boxes included, for keyboards that lack these letters.
#pragma once

#include <QObject>
#include <QString>
#include <array>

// The accented letters, in the order of the accent buttons, left to right.
enum class TAccent { Aigu, Grave, Trema, AUmlaut, OUmlaut, UUmlaut };

// One accented letter and the digit that types it with Alt.
struct TAccentKey {
  const char* letter;  // UTF-8, two bytes
  int digit;
};

// By TAccent: the one place where the letters are written.
inline constexpr std::array<TAccentKey, 6> kAccentKeys{
    {{"é", 1}, {"è", 2}, {"ë", 3}, {"ä", 4}, {"ö", 5}, {"ü", 6}}};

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
