#include "analysis.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tables.h"
#include "utf8.h"

namespace {

using enum TVerbCategory;

std::string RemoveHyphens(std::string_view text) {
  std::string result(text);
  std::erase(result, '-');
  return result;
}

// "an-bidden" is written "anbidden" and, with the n-rule, "abidden": the first "n-" is dropped,
// whatever follows it, and then every hyphen.
std::string NRuleForm(std::string_view verb) {
  return RemoveHyphens(ReplaceFirst(verb, "n-", ""));
}

constexpr std::string_view kPronominal = "sech ";

// Builds the analysis once the list entries for the typed text and for the base verb are known;
// the two look-ups are passed in so that the indexed and the plain analysis share every rule.
template <typename FindWritten, typename FindExact>
TVerbAnalysis Analyse(std::string_view typed, const TVerbs& verbs, FindWritten findWritten,
                      FindExact findExact) {
  TVerbAnalysis analysis;
  const bool pronominal = typed.starts_with(kPronominal);
  analysis.VerbText = std::string(pronominal ? typed.substr(kPronominal.size()) : typed);

  if (const std::optional<std::size_t> listed = findWritten(analysis.VerbText)) {
    analysis.VerbRecord = verbs[*listed];
    // "-" marks a verb with no pronominal use: a typed "sech " is ignored.
    if (pronominal && analysis.VerbRecord.ReflexiveCase != "-") analysis.VerbRecord.Usage = 'P';
    analysis.Category = vcListed;
    return analysis;
  }

  TVerb& record = analysis.VerbRecord;
  record.Verb = analysis.VerbText;
  // One-byte flags, assigned as characters: assigned as string literals here, they draw a false
  // -Wrestrict warning from GCC 12.
  record.Usage = pronominal ? 'P' : '?';
  record.ReflexiveCase = '?';
  record.Conjugation = '?';
  record.Sg2.clear();
  record.Sg3.clear();

  TPrefixSplit split = SplitPrefix(analysis.VerbText);
  record.PrefixKind = split.Kind;
  if (split.Kind == "S" || split.Kind == "I") {
    record.Verb = split.Prefix + "-" + split.Base;
    if (const std::optional<std::size_t> base = findExact(split.Base)) {
      const TVerb& entry = verbs[*base];
      record.Conjugation = entry.Conjugation;
      if (entry.Conjugation == "M") {
        // An inseparable prefix belongs to the stored forms; a separable one follows the verb.
        const std::string inFront = split.Kind == "I" ? split.Prefix : std::string();
        record.Sg2 = inFront + entry.Sg2;
        record.Sg3 = inFront + entry.Sg3;
      }
    }
  }
  analysis.Prefix = std::move(split.Prefix);
  analysis.Base = std::move(split.Base);

  if (IsIerenLoan(analysis.Base)) {
    analysis.Category = vcIerenLoan;
  } else if (record.Conjugation == "?") {
    analysis.Category = vcUnclear;
  } else {
    analysis.Category = vcPrefixed;
  }
  return analysis;
}

// The entries of a prefix table grouped by their first byte, each group in table order. A verb
// can only take an entry that begins with its own first byte (an n-rule shortening keeps at least
// one letter), so only that group needs to be tried, and in the same order as the whole table.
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
    std::string rest(verb.substr(prefix.size()));
    // A rest that is itself a French loan ("re" + "paréieren") is no prefixed verb.
    if (IsIerenLoan(rest)) continue;
    return {std::move(rest), std::string(entry), "S"};
  }
  for (std::string_view entry : inseparable.EntriesFor(verb)) {
    if (!StartsWithLetters(verb, entry)) continue;
    std::string rest(verb.substr(entry.size()));
    if (IsIerenLoan(rest)) continue;
    return {std::move(rest), std::string(entry), "I"};
  }
  return {std::string(verb), std::string(), "-"};
}

TVerbIndex::TVerbIndex(const TVerbs& verbs) {
  // Later entries overwrite earlier ones: the last match in list order wins.
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    const std::string& verb = verbs[i].Verb;
    written_[RemoveHyphens(verb)] = i;
    written_[NRuleForm(verb)] = i;
    exact_[verb] = i;
  }
}

std::optional<std::size_t> TVerbIndex::FindWritten(std::string_view text) const {
  const auto found = written_.find(std::string(text));
  if (found == written_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::size_t> TVerbIndex::FindExact(std::string_view verb) const {
  const auto found = exact_.find(std::string(verb));
  if (found == exact_.end()) return std::nullopt;
  return found->second;
}

TVerbAnalysis AnalyseVerb(std::string_view typed, const TVerbs& verbs) {
  // Every entry is visited and the last match kept, exactly as the index does it.
  const auto findWritten = [&](std::string_view text) -> std::optional<std::size_t> {
    std::optional<std::size_t> match;
    for (std::size_t i = 0; i < verbs.size(); ++i) {
      if (text == RemoveHyphens(verbs[i].Verb) || text == NRuleForm(verbs[i].Verb)) match = i;
    }
    return match;
  };
  const auto findExact = [&](std::string_view base) -> std::optional<std::size_t> {
    std::optional<std::size_t> match;
    for (std::size_t i = 0; i < verbs.size(); ++i) {
      if (verbs[i].Verb == base) match = i;
    }
    return match;
  };
  return Analyse(typed, verbs, findWritten, findExact);
}

TVerbAnalysis AnalyseVerb(std::string_view typed, const TVerbs& verbs, const TVerbIndex& index) {
  return Analyse(
      typed, verbs, [&](std::string_view text) { return index.FindWritten(text); },
      [&](std::string_view base) { return index.FindExact(base); });
}

std::string_view CategoryName(TVerbCategory category) {
  switch (category) {
    case vcListed:
      return "listed";
    case vcIerenLoan:
      return "ieren-loan";
    case vcUnclear:
      return "unclear";
    case vcPrefixed:
      return "prefixed";
  }
  return "unclear";
}
