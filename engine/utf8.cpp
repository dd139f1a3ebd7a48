#include "utf8.h"

namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// The range allowed for the second byte of a sequence that starts with `lead`, after Unicode's
// table of well-formed byte sequences; the third and fourth bytes are always 80..BF.
struct SecondByte {
  unsigned char low, high;
};

SecondByte SecondByteRange(unsigned char lead) {
  switch (lead) {
    case 0xE0:
      return {0xA0, 0xBF};  // no overlong three-byte forms
    case 0xED:
      return {0x80, 0x9F};  // no surrogates
    case 0xF0:
      return {0x90, 0xBF};  // no overlong four-byte forms
    case 0xF4:
      return {0x80, 0x8F};  // nothing above U+10FFFF
    default:
      return {0x80, 0xBF};
  }
}

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (InRange(lead, 0xC2, 0xDF)) return 2;
  if (InRange(lead, 0xE0, 0xEF)) return 3;
  if (InRange(lead, 0xF0, 0xF4)) return 4;
  return 0;  // C0, C1, F5..FF and continuation bytes never start a sequence
}

// Byte offset where letter number `index` (0-based) starts; text.size() when there are fewer.
std::size_t LetterOffset(std::string_view text, std::size_t index) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < index && pos < text.size(); ++i) pos += LetterSize(text, pos);
  return pos;
}

}  // namespace

std::size_t utf8_detail::NonAsciiLetterSize(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || pos + length > text.size()) return 1;
  const SecondByte second = SecondByteRange(lead);
  if (!InRange(static_cast<unsigned char>(text[pos + 1]), second.low, second.high)) return 1;
  for (std::size_t i = 2; i < length; ++i) {
    if (!InRange(static_cast<unsigned char>(text[pos + i]), 0x80, 0xBF)) return 1;
  }
  return length;
}

std::size_t LetterLength(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += LetterSize(text, pos)) ++count;
  return count;
}

std::string DropLastLetters(std::string_view text, std::size_t count) {
  const std::size_t length = LetterLength(text);
  if (length <= count) return {};
  return std::string(text.substr(0, LetterOffset(text, length - count)));
}

std::string_view LetterFromEnd(std::string_view text, std::size_t fromEnd) {
  const std::size_t length = LetterLength(text);
  if (fromEnd == 0 || fromEnd > length) return {};
  const std::size_t start = LetterOffset(text, length - fromEnd);
  return text.substr(start, LetterSize(text, start));
}

TLastTwoLetters LastTwoLetters(std::string_view text) {
  // An ASCII byte is a letter of its own wherever it stands (no sequence holds one), so two at the
  // end are the last two letters, as in most infinitives and stems.
  const std::size_t bytes = text.size();
  if (bytes >= 2 && static_cast<unsigned char>(text[bytes - 1]) < 0x80 &&
      static_cast<unsigned char>(text[bytes - 2]) < 0x80) {
    return {text.substr(bytes - 2, 1), text.substr(bytes - 1, 1)};
  }
  // Otherwise a letter's size is only known reading forward, so the starts of the last two are
  // kept on the way to the end: one pass where LetterFromEnd twice makes four. Both pay in
  // AnalyseConjugate and ConjugateProcess.
  TLastTwoLetters last;
  for (std::size_t pos = 0; pos < bytes;) {
    const std::size_t size = LetterSize(text, pos);
    last.SecondLast = last.Last;
    last.Last = text.substr(pos, size);
    pos += size;
  }
  return last;
}

std::string_view FirstLetter(std::string_view text) {
  return text.substr(0, LetterSize(text, 0));
}

std::string LastBytes(std::string_view text, std::size_t count) {
  if (count >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - count));
}

std::string AsciiUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  if (from.empty()) return result;
  const std::size_t at = result.find(from);
  if (at != std::string::npos) result.replace(at, from.size(), to);
  return result;
}

bool StartsWithLetters(std::string_view text, std::string_view prefix) {
  // Compared whole letters: a prefix never takes half of a letter of the text.
  // The same as comparing the first letters of `text` with `prefix`, without building them.
  return text.starts_with(prefix) && LetterOffset(text, LetterLength(prefix)) == prefix.size();
}
