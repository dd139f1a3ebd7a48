// Text is UTF-8 in std::string. These are the only routines that count letters; every other unit
// says whether it works in bytes or in letters and calls these for the latter.
//
// A letter is one code point. Where the bytes at a position are not a well-formed UTF-8 sequence
// (Unicode's table of well-formed byte sequences: no overlong forms, no surrogates, nothing above
// U+10FFFF, no truncated sequence), that single byte is one letter and the next letter starts at
// the following byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8_detail {
// LetterSize for a byte that is not ASCII.
std::size_t NonAsciiLetterSize(std::string_view text, std::size_t pos);
}  // namespace utf8_detail

// Number of bytes of the letter that starts at byte offset `pos` (1 to 4); 0 at or past the end.
inline std::size_t LetterSize(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  // An ASCII byte is a letter of its own: by far the most common case, settled inline. Pays in
  // LoadVerbs/100000, which counts the columns of every line.
  if (static_cast<unsigned char>(text[pos]) < 0x80) return 1;
  return utf8_detail::NonAsciiLetterSize(text, pos);
}

// Number of letters in `text`.
std::size_t LetterLength(std::string_view text);

// All but the last `count` letters (empty when the text has no more than `count` letters).
std::string DropLastLetters(std::string_view text, std::size_t count);

// The letter `fromEnd` places before the end: 1 is the last letter, 2 the second-last. Empty when
// the text has fewer letters. The result is a view into `text`.
std::string_view LetterFromEnd(std::string_view text, std::size_t fromEnd);

// The last two letters, found in one pass: `SecondLast` then `Last`, views into `text`; empty
// where the text has fewer letters.
struct TLastTwoLetters {
  std::string_view SecondLast, Last;
};
TLastTwoLetters LastTwoLetters(std::string_view text);

// The first letter, or the empty string; a view into `text`.
std::string_view FirstLetter(std::string_view text);

// The last `count` bytes, the whole text when it is shorter.
std::string LastBytes(std::string_view text, std::size_t count);

// Only "a" to "z" change.
std::string AsciiUpper(std::string_view text);

// Replaces the first occurrence of `from` (searching from the start, case-sensitive) with `to`.
// An empty `from` changes nothing.
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);

// True when `text` starts with the letters of `prefix`, compared whole: the prefix must end on a
// letter boundary of `text`.
bool StartsWithLetters(std::string_view text, std::string_view prefix);
