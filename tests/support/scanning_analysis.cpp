#include "support/scanning_analysis.h"

#include <optional>
#include <string>

#include "verbrules.h"

namespace testing_support {

namespace {

std::string WithoutHyphens(std::string text) {
  std::erase(text, '-');
  return text;
}

// "an-bidden" is found as "anbidden" and, with the n-rule, as "abidden": without its first "n-",
// wherever that stands, and then without its hyphens.
bool IsWrittenAs(const std::string& verb, std::string_view text) {
  std::string nRule = verb;
  if (const std::size_t at = nRule.find("n-"); at != std::string::npos) nRule.erase(at, 2);
  return text == WithoutHyphens(verb) || text == WithoutHyphens(nRule);
}

}  // namespace

TVerbAnalysis AnalyseVerbByScanning(std::string_view typed, const TVerbs& verbs) {
  TVerbAnalysis analysis;
  const bool pronominal = typed.starts_with("sech ");
  analysis.VerbText = pronominal ? typed.substr(5) : typed;

  std::optional<std::size_t> listed;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    if (IsWrittenAs(verbs[i].Verb, analysis.VerbText)) listed = i;
  }
  if (listed) {
    analysis.VerbRecord = verbs[*listed];
    if (pronominal && analysis.VerbRecord.ReflexiveCase != "-") analysis.VerbRecord.Usage = 'P';
    analysis.Category = TVerbCategory::vcListed;
    return analysis;
  }

  // Not listed: a record of its own, with the class of its base verb when that is listed.
  TVerb& record = analysis.VerbRecord;
  const TPrefixSplit split = SplitPrefix(analysis.VerbText);
  analysis.Prefix = split.Prefix;
  analysis.Base = split.Base;
  const bool prefixed = split.Kind != "-";
  record.Verb = prefixed ? analysis.Prefix + "-" + analysis.Base : analysis.VerbText;
  record.Usage = pronominal ? 'P' : '?';
  record.ReflexiveCase = '?';
  record.PrefixKind = split.Kind;
  record.Conjugation = '?';
  record.Sg2.clear();
  record.Sg3.clear();
  std::optional<std::size_t> base;
  for (std::size_t i = 0; prefixed && i < verbs.size(); ++i) {
    if (verbs[i].Verb == analysis.Base) base = i;
  }
  if (base) {
    const TVerb& entry = verbs[*base];
    record.Conjugation = entry.Conjugation;
    if (entry.Conjugation == "M") {
      const std::string inFront = split.Kind == "I" ? analysis.Prefix : "";
      record.Sg2 = inFront + entry.Sg2;
      record.Sg3 = inFront + entry.Sg3;
    }
  }
  if (IsIerenLoan(analysis.Base)) {
    analysis.Category = TVerbCategory::vcIerenLoan;
  } else {
    analysis.Category =
        record.Conjugation == "?" ? TVerbCategory::vcUnclear : TVerbCategory::vcPrefixed;
  }
  return analysis;
}

}  // namespace testing_support
