// The spelling rules applied where the pieces of a verb form meet.
#pragma once

#include <string>
#include <string_view>

// The n-rule: `word` without its final "n" (or "nn") when `next` begins with one of the
// NRuleConsonants. At most two letters are removed.
std::string ApplyNRule(std::string_view word, std::string_view next);

// The same rule without a copy: what it leaves of `word` is always the start of `word`.
std::string_view NRuleCut(std::string_view word, std::string_view next);

// The stem changes before the endings "s" and "t": devoicing of the final consonant, an "e"
// before a final "m"/"n", and doubling of the stressed vowel. Other endings change nothing.
std::string AdjustStem(std::string_view stem, std::string_view ending);
