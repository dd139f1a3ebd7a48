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
  const auto found = written_.find(text);
  if (found == written_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::size_t> TVerbIndex::FindExact(std::string_view verb) const {
  const auto found = exact_.find(verb);
  if (found == exact_.end()) return std::nullopt;
  return found->second;
}

TVerbAnalysisView AnalyseVerbAsView(std::string_view typed, const TVerbs& verbs,
                                    const TVerbIndex& index, TVerb& scratch) {
  const bool pronominal = typed.starts_with(kPronominal);
  const std::string_view text = pronominal ? typed.substr(kPronominal.size()) : typed;

  if (const std::optional<std::size_t> listed = index.FindWritten(text)) {
    const TVerb& entry = verbs[*listed];
    // "-" marks a verb with no pronominal use: a typed "sech " is ignored. Otherwise it makes the
    // verb pronominal, and only a copy of the entry can say so.
    if (!pronominal || HasNoPronominalUse(entry) || IsPronominal(entry)) {
      return {text, entry, vcListed, {}, {}};
    }
    scratch = entry;
    scratch.Usage = 'P';
    return {text, scratch, vcListed, {}, {}};
  }

  // A record of its own, every field set, since `scratch` may hold the last one: the text, flags
  // that say nothing, and the class of its base verb when the list holds that.
  const TPrefixSplit split = SplitPrefix(text);
  const bool prefixed = HasPrefix.Holds(split.Kind);
  TVerb& record = scratch;
  record.Verb = prefixed ? split.Prefix : text;
  if (prefixed) {
    record.Verb += '-';
    record.Verb += split.Base;
  }
  // One-byte flags, assigned as characters: assigned as string literals here, they draw a false
  // -Wrestrict warning from GCC 12.
  record.Usage = pronominal ? 'P' : '?';
  record.ReflexiveCase = '?';
  record.PrefixKind = split.Kind;
  record.Conjugation = '?';
  record.German.clear();
  record.French.clear();
  record.Sg2.clear();
  record.Sg3.clear();
  if (const std::optional<std::size_t> base =
          prefixed ? index.FindExact(split.Base) : std::nullopt) {
    const TVerb& entry = verbs[*base];
    record.Conjugation = entry.Conjugation;
    if (IsMetaphony(entry)) {
      // An inseparable prefix belongs to the stored forms; a separable one follows the verb.
      if (IsInseparable.Holds(split.Kind)) {
        record.Sg2 = split.Prefix;
        record.Sg3 = split.Prefix;
      }
      record.Sg2 += entry.Sg2;
      record.Sg3 += entry.Sg3;
    }
  }

  TVerbCategory category = vcPrefixed;
  if (IsIerenLoan(split.Base)) {
    category = vcIerenLoan;
  } else if (HasUndeterminedClass(record)) {
    category = vcUnclear;
  }
  return {text, record, category, split.Prefix, split.Base};
}

TVerbAnalysis AnalyseVerb(std::string_view typed, const TVerbs& verbs, const TVerbIndex& index) {
  TVerb scratch;
  const TVerbAnalysisView view = AnalyseVerbAsView(typed, verbs, index, scratch);
  return {std::string(view.VerbText), view.VerbRecord, view.Category, std::string(view.Prefix),
          std::string(view.Base)};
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
