// The letter and byte operations of the engine against the plain reference, on arbitrary bytes:
// malformed UTF-8, cut-off sequences, surrogates and overlong forms included.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "reference_text.h"
#include "spelling.h"
#include "tables.h"
#include "utf8.h"
#include "verbrules.h"
#include "verbs.h"

namespace {

bool IsSubstringAt(std::string_view text, std::string_view part) {
  return part.empty() || text.find(part) != std::string_view::npos;
}

void CheckLetters(std::string_view text, long long count) {
  const std::vector<std::string_view> letters = ref::Letters(text);
  const std::size_t n = letters.size();

  for (std::size_t at = 0; at <= text.size() + 1; ++at) {
    FUZZ_CHECK(LetterSize(text, at) == ref::LetterSize(text, at));
  }
  FUZZ_CHECK(LetterSize(text, std::numeric_limits<std::size_t>::max()) == 0);
  FUZZ_CHECK(LetterLength(text) == n);

  std::vector<std::size_t> counts{0,
                                  1,
                                  2,
                                  3,
                                  n,
                                  n + 1,
                                  std::numeric_limits<std::size_t>::max(),
                                  static_cast<std::size_t>(count)};
  if (n <= 32) {
    for (std::size_t k = 0; k <= n; ++k) counts.push_back(k);
  }
  const TLastTwoLetters lastTwo = LastTwoLetters(text);
  FUZZ_CHECK(lastTwo.Last == (n >= 1 ? std::string_view(letters[n - 1]) : std::string_view()));
  FUZZ_CHECK(lastTwo.SecondLast ==
             (n >= 2 ? std::string_view(letters[n - 2]) : std::string_view()));
  for (std::size_t k : counts) {
    FUZZ_CHECK(DropLastLetters(text, k) == (k >= n ? "" : ref::Join(letters, 0, n - k)));
    const std::string fromEnd(LetterFromEnd(text, k));
    if (k >= 1 && k <= n) {
      FUZZ_CHECK(fromEnd == letters[n - k]);
    } else {
      FUZZ_CHECK(IsSubstringAt(text, fromEnd) && fromEnd.size() <= 4);
      if (k > n) FUZZ_CHECK(fromEnd.empty());
    }
    const std::size_t lastBytes = k < text.size() ? k : text.size();
    FUZZ_CHECK(LastBytes(text, k) == text.substr(text.size() - lastBytes));
  }
  FUZZ_CHECK(FirstLetter(text) == (n == 0 ? "" : std::string(letters[0])));
}

void CheckWordOps(std::string_view text, std::string_view other, std::string_view replacement) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  FUZZ_CHECK(AsciiUpper(text) == upper);

  std::string replaced(text);
  if (!other.empty()) {
    const std::size_t at = replaced.find(other);
    if (at != std::string::npos) replaced.replace(at, other.size(), replacement);
  }
  FUZZ_CHECK(ReplaceFirst(text, other, replacement) == replaced);

  FUZZ_CHECK(StartsWithLetters(text, other) == ref::StartsWithLetters(text, other));
  FUZZ_CHECK(StartsWithLetters(text, text.substr(0, other.size())) ==
             ref::StartsWithLetters(text, text.substr(0, other.size())));

  const std::string trimmed = TrimRightSpaces(text);
  FUZZ_CHECK(trimmed == ref::TrimRightSpaces(text));
  FUZZ_CHECK(trimmed.empty() || trimmed.back() != ' ');

  // The n-rule removes at most two letters, and only "n"s, from the end of the word.
  for (std::string_view next : {other, replacement, text}) {
    const std::string shortened = ApplyNRule(text, next);
    FUZZ_CHECK(shortened == ref::ApplyNRule(text, next));
    FUZZ_CHECK(text.substr(0, shortened.size()) == shortened);
    FUZZ_CHECK(text.size() - shortened.size() <= 2);
    FUZZ_CHECK(text.substr(shortened.size()).find_first_not_of('n') == std::string_view::npos);
  }

  FUZZ_CHECK(CapitalizeFirst(text) == ref::CapitalizeFirst(text));
  FUZZ_CHECK(IsIerenLoan(text) == ref::IsIerenLoan(text));
  // The exercise's filter asks for the last six letters; comparing bytes must give the same.
  const std::vector<std::string_view> letters = ref::Letters(text);
  const std::size_t n = letters.size();
  FUZZ_CHECK(EndsInIeren(text) == (n >= 6 && ref::Join(letters, n - 6, n) == "éieren"));
  FUZZ_CHECK(IsConsonant(text) == ref::IsOneOf(text, ref::Consonants));
  FUZZ_CHECK(IsNRuleConsonant(text) == ref::IsOneOf(text, ref::NRuleConsonants));

  for (std::string_view ending : {std::string_view("en"), std::string_view("s"),
                                  std::string_view("t"), std::string_view(""), other}) {
    FUZZ_CHECK(AdjustStem(text, ending) == ref::AdjustStem(text, ending));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = AsText(data, size);
  TInputNumbers numbers(input);
  const auto count = numbers.Take<long long>();
  const std::vector<std::string_view> parts = SplitParts(input, '\0', 3);
  const std::string_view text = parts[0];
  const std::string_view other = parts.size() > 1 ? parts[1] : std::string_view();
  const std::string_view replacement = parts.size() > 2 ? parts[2] : std::string_view();

  NothingThrown("text operations", [&] {
    CheckLetters(text, count);
    CheckWordOps(text, other, replacement);
    CheckWordOps(other, text, replacement);
  });
  return 0;
}
