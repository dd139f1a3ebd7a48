#include "tables.h"

#include <array>
#include <utility>

#include "utf8.h"

namespace {

// The letters of a table of one-byte letters as a set of bytes, made when compiling. The n-rule
// asks for every word it joins, and a search of the table there cost the conjugator a sixth of
// its instructions (callgrind, 10,000 unlisted verbs).
template <std::size_t N>
constexpr std::array<bool, 256> ByteSet(const TOneBasedTable<N>& table) {
  std::array<bool, 256> set{};
  for (const std::string_view letter : table) {
    if (letter.size() != 1) throw "a letter of more than one byte";  // stops the compilation
    set[static_cast<unsigned char>(letter[0])] = true;
  }
  return set;
}

constexpr std::array<bool, 256> kConsonantBytes = ByteSet(Consonants);
constexpr std::array<bool, 256> kNRuleConsonantBytes = ByteSet(NRuleConsonants);

}  // namespace

bool IsConsonant(std::string_view letter) {
  return letter.size() == 1 && kConsonantBytes[static_cast<unsigned char>(letter[0])];
}

bool IsNRuleConsonant(std::string_view letter) {
  return letter.size() == 1 && kNRuleConsonantBytes[static_cast<unsigned char>(letter[0])];
}

std::string CapitalizeFirst(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCapitals{
      {{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}, {"é", "É"}, {"ë", "Ë"}}};
  const std::string_view first = FirstLetter(word);
  const std::string_view rest = word.substr(first.size());
  for (const auto& [small, capital] : kCapitals) {
    if (first == small) return std::string(capital) + std::string(rest);
  }
  return AsciiUpper(first) + std::string(rest);
}
