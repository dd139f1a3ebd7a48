// The spelling rules applied where the pieces of a verb form meet.
#pragma once

#include <string>
#include <string_view>

#include "tables.h"
#include "utf8.h"

// The n-rule: `word` without its final "n" (or "nn") when `next` begins with one of the
// NRuleConsonants. At most two letters are removed.
std::string ApplyNRule(std::string_view word, std::string_view next);

// The same rule without a copy: what it leaves of `word` is always the start of `word`. Inline,
// since the conjugation grid applies it at every join: pays in ConjugateProcess/10000.
inline std::string_view NRuleCut(std::string_view word, std::string_view next) {
  if (!word.ends_with('n') || !IsNRuleConsonant(FirstLetter(next))) return word;
  word.remove_suffix(1);
  // "nn" goes as a whole ("dinn" -> "di"), but never more than two letters.
  if (word.ends_with('n')) word.remove_suffix(1);
  return word;
}

// The stem changes before the endings "s" and "t": devoicing of the final consonant, an "e"
// before a final "m"/"n", and doubling of the stressed vowel. Other endings change nothing.
std::string AdjustStem(std::string_view stem, std::string_view ending);
