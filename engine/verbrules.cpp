#include "verbrules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tables.h"
#include "utf8.h"

namespace {

// The entries of a prefix table grouped by their first byte, each group in table order. A verb
// can only take an entry that begins with its own first byte (an n-rule shortening keeps at least
// one letter), so only that group needs to be tried, and in the same order as the whole table.
// Pays in AnalyseConjugate and ConjugateProcess/10000, where most verbs are tried against both
// tables.
template <std::size_t N>
class TFirstByteIndex {
 public:
  explicit TFirstByteIndex(const TOneBasedTable<N>& table) {
    for (std::string_view entry : table) {
      groups_[static_cast<unsigned char>(entry.front())].push_back(entry);
    }
  }
  const std::vector<std::string_view>& EntriesFor(std::string_view verb) const {
    static const std::vector<std::string_view> kNone;
    return verb.empty() ? kNone : groups_[static_cast<unsigned char>(verb.front())];
  }

 private:
  std::array<std::vector<std::string_view>, 256> groups_;
};

}  // namespace

bool EndsInIeren(std::string_view verb) {
  // Bytes suffice: the first byte of "é" can never continue another letter, so a text that ends
  // in these seven bytes ends in these six letters.
  return verb.ends_with("éieren");
}

bool IsIerenLoan(std::string_view verb) {
  return EndsInIeren(verb) &&
         std::find(IerenExceptions.begin(), IerenExceptions.end(), verb) == IerenExceptions.end();
}

TPrefixSplit SplitAtHyphen(const TVerb& verb) {
  const std::string_view infinitive = verb.Verb;
  const std::size_t dash = infinitive.find('-');
  if (HasPrefix(verb) && dash != std::string_view::npos) {
    return {infinitive.substr(0, dash), infinitive.substr(dash + 1), verb.PrefixKind};
  }
  return {{}, infinitive, "-"};
}

TPrefixSplit SplitPrefix(std::string_view verb) {
  static const TFirstByteIndex separable(SeparablePrefixes);
  static const TFirstByteIndex inseparable(InseparablePrefixes);
  for (std::string_view entry : separable.EntriesFor(verb)) {
    // "abidden" is "an" + "bidden": the n of the prefix fell before an n-rule consonant. The
    // prefix given back is always the table entry, its n restored.
    std::string_view prefix = entry;
    if (prefix.ends_with('n')) {
      const std::string_view shortened = prefix.substr(0, prefix.size() - 1);
      // The verb begins with the letters of `shortened` whole, so its next letter starts right
      // after their bytes; the same holds for the rest after an accepted prefix.
      if (StartsWithLetters(verb, shortened) &&
          IsNRuleConsonant(FirstLetter(verb.substr(shortened.size())))) {
        prefix = shortened;
      }
    }
    if (!StartsWithLetters(verb, prefix)) continue;
    const std::string_view rest = verb.substr(prefix.size());
    // A rest that is itself a French loan ("re" + "paréieren") is no prefixed verb.
    if (IsIerenLoan(rest)) continue;
    return {entry, rest, "S"};
  }
  for (std::string_view entry : inseparable.EntriesFor(verb)) {
    if (!StartsWithLetters(verb, entry)) continue;
    const std::string_view rest = verb.substr(entry.size());
    if (IsIerenLoan(rest)) continue;
    return {entry, rest, "I"};
  }
  return {{}, verb, "-"};
}

std::string_view IrregularSection(const TVerb& verb) {
  return SplitAtHyphen(verb).Base;
}
