#include "analysis.h"

#include <algorithm>

#include "utf8.h"
#include "verbrules.h"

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

}  // namespace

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

TVerbAnalysis AnalyseVerb(std::string_view typed, const TVerbs& verbs, const TVerbIndex& index) {
  TVerbAnalysis analysis;
  const bool pronominal = typed.starts_with(kPronominal);
  analysis.VerbText = std::string(pronominal ? typed.substr(kPronominal.size()) : typed);

  if (const std::optional<std::size_t> listed = index.FindWritten(analysis.VerbText)) {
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

  const TPrefixSplit split = SplitPrefix(analysis.VerbText);
  record.PrefixKind = split.Kind;
  if (split.Kind == "S" || split.Kind == "I") {
    record.Verb = std::string(split.Prefix) + "-" + std::string(split.Base);
    if (const std::optional<std::size_t> base = index.FindExact(split.Base)) {
      const TVerb& entry = verbs[*base];
      record.Conjugation = entry.Conjugation;
      if (entry.Conjugation == "M") {
        // An inseparable prefix belongs to the stored forms; a separable one follows the verb.
        const std::string inFront(split.Kind == "I" ? split.Prefix : std::string_view());
        record.Sg2 = inFront + entry.Sg2;
        record.Sg3 = inFront + entry.Sg3;
      }
    }
  }
  analysis.Prefix = split.Prefix;
  analysis.Base = split.Base;

  if (IsIerenLoan(analysis.Base)) {
    analysis.Category = vcIerenLoan;
  } else if (record.Conjugation == "?") {
    analysis.Category = vcUnclear;
  } else {
    analysis.Category = vcPrefixed;
  }
  return analysis;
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
