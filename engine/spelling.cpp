#include "spelling.h"

#include <utility>

#include "tables.h"
#include "utf8.h"

std::string_view NRuleCut(std::string_view word, std::string_view next) {
  if (!word.ends_with('n')) return word;
  // The first letter of `next`, taken in place.
  if (!IsNRuleConsonant(next.substr(0, LetterSize(next, 0)))) return word;
  word.remove_suffix(1);
  // "nn" goes as a whole ("dinn" -> "di"), but never more than two letters.
  if (word.ends_with('n')) word.remove_suffix(1);
  return word;
}

std::string ApplyNRule(std::string_view word, std::string_view next) {
  return std::string(NRuleCut(word, next));
}

namespace {

// The vowels that Rule 3 doubles; "e", "é", "ë" and "y" are not among them.
bool IsDoublingVowel(std::string_view letter) {
  if (letter.size() == 1) return letter == "i" || letter == "u" || letter == "o" || letter == "a";
  return letter == "ä" || letter == "ö" || letter == "ü";
}

// The last and the second-last letter of `text` (empty where it has fewer letters), found in one
// pass over it.
std::pair<std::string_view, std::string_view> LastTwoLetters(std::string_view text) {
  // An ASCII byte is never part of a longer letter, so two ASCII bytes at the end, the most
  // common case, are the last two letters whatever comes before them.
  const std::size_t size = text.size();
  if (size >= 2 && static_cast<unsigned char>(text[size - 1]) < 0x80 &&
      static_cast<unsigned char>(text[size - 2]) < 0x80) {
    return {text.substr(size - 1), text.substr(size - 2, 1)};
  }
  constexpr std::size_t kNone = std::string_view::npos;
  std::size_t last = kNone, secondLast = kNone;
  for (std::size_t pos = 0; pos < text.size();) {
    secondLast = last;
    last = pos;
    pos += static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : LetterSize(text, pos);
  }
  const auto letterAt = [&](std::size_t start) {
    return start == kNone ? std::string_view() : text.substr(start, LetterSize(text, start));
  };
  return {letterAt(last), letterAt(secondLast)};
}

}  // namespace

std::string AdjustStem(std::string_view stemIn, std::string_view ending) {
  // "s" and "t" are one ASCII byte each: the ending's first letter is one of them exactly when its
  // first byte is.
  if (!ending.starts_with('s') && !ending.starts_with('t')) return std::string(stemIn);
  // The stem's last two letters are taken once, from the stem as passed; the rules test them even
  // after an earlier rule has changed the stem.
  const auto [L, P] = LastTwoLetters(stemIn);
  std::string stem(stemIn);

  // Devoicing of the final consonant.
  if (L == "w") {
    stem = DropLastLetters(stem, 1) + "f";
  } else if (L == "d") {
    stem = P == "d" ? DropLastLetters(stem, 2) + "tt" : DropLastLetters(stem, 1) + "t";
  }

  // An "e" between a consonant and a final "m" or "n": "rechn" -> "rechen", "ootm" -> "otem".
  if ((L == "m" || L == "n") && IsConsonant(P) && P != L) {
    stem = DropLastLetters(stem, 1) + "e" + std::string(L);
    if (LastBytes(stem, 5) == "ootem") stem = ReplaceFirst(stem, "ootem", "otem");
  }

  // Doubling of the stressed vowel in consonant, vowel, consonant ("kaf" -> "kaaf"); before "r"
  // an "e" follows the vowel instead ("spar" -> "spaer").
  if (!IsConsonant(L) || !IsDoublingVowel(P)) return stem;
  if (stem == MixBox[1] || stem == MixBox[2]) return stem;
  // Bytes, not letters: a two-letter stem with "ä", "ö" or "ü" is three bytes and goes through
  // the test, which then finds no third-last letter.
  if (stem.size() != 2 && !IsConsonant(LetterFromEnd(stem, 3))) return stem;
  const std::string l(L), p(P);
  return DropLastLetters(stem, 2) + (L == "r" ? p + "e" + l : p + p + l);
}
