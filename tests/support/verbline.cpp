/*
 * Builds and measures fixed-column text whose letters may take two bytes. Widths are counted in
 * letters, so accented words still line up.
 */
#include "support/verbline.h"

namespace testing_support {

std::size_t Columns(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Pad(std::string_view text, std::size_t width) {
  std::string out(text);
  for (std::size_t n = Columns(text); n < width; ++n) out += ' ';
  return out;
}

std::string Cut(std::string_view text, std::size_t width) {
  std::size_t columns = 0, end = 0;
  for (; end < text.size(); ++end) {
    // Continuation bytes pass before the width is tested, so a letter stays whole: Cut("hält", 2)
    // keeps three bytes, "hä".
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;  // within a letter
    if (columns == width) break;
    ++columns;
  }
  return std::string(text.substr(0, end));
}

std::string VerbLine(std::string_view verb, std::string_view usage, std::string_view reflexive,
                     std::string_view prefix, std::string_view conjugation, std::string_view german,
                     std::string_view french, std::string_view metaphony) {
  // The widths up to the metaphony add up to 75. Pad does not shorten, so an overlong field pushes
  // all later ones to the right.
  std::string line = Pad(verb, 20);
  line += Pad(usage, 1);
  line += Pad(reflexive, 1);
  line += "   ";
  line += Pad(prefix, 1);
  line += Pad(conjugation, 1);
  line += "   ";
  line += Pad(german, 20);
  line += Pad(french, 25);
  line += metaphony;
  return line;
}

}  // namespace testing_support
