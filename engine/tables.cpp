/*
 * Looks letters up in the tables by linear search for an equal string, and capitalizes a word
 * through a short list of accented pairs before falling back to ASCII.
 */
#include "tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "utf8.h"

namespace {

template <std::size_t N>
bool Contains(const TOneBasedTable<N>& table, std::string_view text) {
  // No entry is empty, so an empty letter is never found.
  return std::find(table.begin(), table.end(), text) != table.end();
}

}  // namespace

bool IsConsonant(std::string_view letter) {
  return Contains(Consonants, letter);
}

bool IsNRuleConsonant(std::string_view letter) {
  return Contains(NRuleConsonants, letter);
}

std::string CapitalizeFirst(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCapitals{
      {{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}, {"é", "É"}, {"ë", "Ë"}}};
  const std::string_view first = FirstLetter(word);
  // Sizes are in bytes: "äis" gives a two-byte `first` and leaves "is".
  const std::string_view rest = word.substr(first.size());
  for (const auto& [small, capital] : kCapitals) {
    if (first == small) return std::string(capital) + std::string(rest);
  }
  return AsciiUpper(first) + std::string(rest);
}
