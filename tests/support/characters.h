// A text as AT-SPI counts it: in characters (code points), where Qt counts UTF-16 units.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

// The characters `start` to before `end` of `characters` (a text's code points), as a string.
// Built character by character: QString::fromUcs4 would take a first U+FEFF for a byte-order
// mark and drop it.
inline QString CharacterPiece(const QList<uint>& characters, int start, int end) {
  QString piece;
  for (int at = start; at < end; ++at) {
    const auto c = static_cast<char32_t>(characters[at]);
    if (QChar::requiresSurrogates(c)) {
      piece += QChar(QChar::highSurrogate(c));
      piece += QChar(QChar::lowSurrogate(c));
    } else {
      piece += QChar(c);
    }
  }
  return piece;
}
