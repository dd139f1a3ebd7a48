#include "tables.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

#include "utf8.h"

namespace {

template <std::size_t N>
bool Contains(const TOneBasedTable<N>& table, std::string_view text) {
  // Length and first byte first: most entries differ there, which spares the full comparison.
  return std::any_of(table.begin(), table.end(), [&](std::string_view entry) {
    return entry.size() == text.size() && (text.empty() || entry.front() == text.front()) &&
           entry == text;
  });
}

// The one-byte entries of `table` as a set of bytes, for the letter tests that run for every
// person of every verb; entries of other lengths are still found by Contains.
template <std::size_t N>
std::bitset<256> OneByteEntries(const TOneBasedTable<N>& table) {
  std::bitset<256> bytes;
  for (std::string_view entry : table) {
    if (entry.size() == 1) bytes.set(static_cast<unsigned char>(entry.front()));
  }
  return bytes;
}

template <std::size_t N>
bool ContainsLetter(const TOneBasedTable<N>& table, const std::bitset<256>& oneByte,
                    std::string_view letter) {
  if (letter.size() == 1) return oneByte.test(static_cast<unsigned char>(letter.front()));
  return Contains(table, letter);
}

}  // namespace

bool IsConsonant(std::string_view letter) {
  static const std::bitset<256> oneByte = OneByteEntries(Consonants);
  return ContainsLetter(Consonants, oneByte, letter);
}

bool IsNRuleConsonant(std::string_view letter) {
  static const std::bitset<256> oneByte = OneByteEntries(NRuleConsonants);
  return ContainsLetter(NRuleConsonants, oneByte, letter);
}

bool IsIerenLoan(std::string_view verb) {
  // Seven bytes, not six letters: "é" takes two.
  if (!verb.ends_with("éieren")) return false;
  return !Contains(IerenExceptions, verb);
}

std::string CapitalizeFirst(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCapitals{
      {{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}, {"é", "É"}, {"ë", "Ë"}}};
  const std::string first = FirstLetter(word);
  const std::string_view rest = word.substr(first.size());
  for (const auto& [small, capital] : kCapitals) {
    if (first == small) return std::string(capital) + std::string(rest);
  }
  return AsciiUpper(first) + std::string(rest);
}
