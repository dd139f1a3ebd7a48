#include "spelling.h"

#include "tables.h"
#include "utf8.h"

std::string ApplyNRule(std::string_view word, std::string_view next) {
  return std::string(NRuleCut(word, next));
}

namespace {

// The vowels that the doubling rule doubles; "e", "é", "ë" and "y" are not among them.
bool IsDoublingVowel(std::string_view letter) {
  return letter == "i" || letter == "u" || letter == "o" || letter == "a" || letter == "ä" ||
         letter == "ö" || letter == "ü";
}

}  // namespace

std::string AdjustStem(std::string_view stemIn, std::string_view ending) {
  // Every rule is for the endings that begin with "s" or "t".
  const std::string_view E = FirstLetter(ending);
  if (E != "s" && E != "t") return std::string(stemIn);
  // The stem's last two letters are taken once, from the stem as passed; the rules test them even
  // after an earlier rule has changed the stem.
  const auto [P, L] = LastTwoLetters(stemIn);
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
  if (stem == MixBox[1] || stem == MixBox[2]) return stem;
  if (!IsConsonant(L) || !IsDoublingVowel(P)) return stem;
  // Bytes, not letters: a two-letter stem with "ä", "ö" or "ü" is three bytes and goes through
  // the test, which then finds no third-last letter.
  if (stem.size() != 2 && !IsConsonant(LetterFromEnd(stem, 3))) return stem;
  const std::string l(L), p(P);
  return DropLastLetters(stem, 2) + (L == "r" ? p + "e" + l : p + p + l);
}
