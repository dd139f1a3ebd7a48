// Analysis and conjugation of arbitrary typed text against a verb list and an irregular-forms
// file that are themselves fuzzed. The input is cut at NUL bytes: the verb list, the
// irregular-forms file, then the typed texts, one per line.
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis.h"
#include "conjugation.h"
#include "explanation.h"
#include "fuzz_support.h"
#include "irregulars.h"
#include "reference_text.h"
#include "spelling.h"
#include "support/scanning_analysis.h"
#include "tables.h"
#include "verbrules.h"
#include "verbs.h"

namespace {

using enum TVerbCategory;

struct TQuestion {
  std::string_view number;
  int person;
  std::string_view gender;
};

// The subject pronoun that the result must begin with.
std::string_view ExpectedPronoun(const TVerb& verb, std::string_view number, int person,
                                 std::string_view gender) {
  const int n = number == "singulier" ? 1 : 2;
  const std::string_view pronoun = Pronouns(n, std::clamp(person, 1, 3));
  if (pronoun == "hien") {
    if (IsImpersonal(verb)) return "ët";
    if (gender == "f") return "si";
    if (gender == "n") return "hatt";
  }
  return pronoun;
}

// ConjugatePerson step by step: prefix, pronouns, form, assembly.
std::string ReferenceConjugate(const TVerb& verb, std::string_view number, int person,
                               std::string_view gender, const TIrregularForms& irregulars) {
  person = std::clamp(person, 1, 3);
  std::string prefix, base = verb.Verb, stemSource = verb.Verb;
  if (verb.PrefixKind == "S" || verb.PrefixKind == "I") {
    const std::size_t hyphen = verb.Verb.find('-');
    if (hyphen != std::string::npos) {
      prefix = verb.Verb.substr(0, hyphen);
      base = verb.Verb.substr(hyphen + 1);
    }
    if (verb.PrefixKind == "I") {
      prefix = ref::ApplyNRule(prefix, base);
      stemSource = prefix + base;
    } else {
      stemSource = base;
    }
  }

  const int n = number == "singulier" ? 1 : 2;
  std::string subject(Pronouns(n, person));
  std::string reflexive(ReflexivePronouns(n, person));
  if (verb.ReflexiveCase == "D") {
    if (reflexive == "mech") reflexive = "mir";
    if (reflexive == "dech") reflexive = "dir";
  }
  if (subject == "hien") {
    if (verb.Usage == "I" || verb.Usage == "i") {
      subject = "ët";
    } else if (gender == "f") {
      subject = "si";
    } else if (gender == "n") {
      subject = "hatt";
    }
  }

  std::string form;
  if (verb.Conjugation == "I") {
    const std::string key = (n == 1 ? "sg" : "pl") + std::to_string(person);
    form = irregulars.ReadString(base, key, "");
    if (verb.PrefixKind == "I") form = ref::ApplyNRule(prefix, form) + form;
  } else if (verb.Conjugation == "M" && n == 1 && person != 1) {
    form = person == 2 ? verb.Sg2 : verb.Sg3;
  } else {
    // A one-letter stem source is its own stem; otherwise the last two letters go.
    const std::vector<std::string_view> letters = ref::Letters(stemSource);
    std::string stem = letters.size() == 1  ? stemSource
                       : letters.size() < 2 ? ""
                                            : ref::Join(letters, 0, letters.size() - 2);
    std::string ending(Endings(n, person));
    if (verb.Conjugation != "R") stem = ref::AdjustStem(stem, ending);
    if (stem.ends_with("t") && ending == "t") ending = "";
    if ((stem.ends_with("s") || stem.ends_with("z") || stem.ends_with("x")) && ending == "s") {
      ending = "";
    }
    const std::vector<std::string_view> stemLetters = ref::Letters(stem);
    if (stemLetters.size() >= 2 && stemLetters.back() == "e" &&
        stemLetters[stemLetters.size() - 2] == "e" && ending == "en") {
      ending = "ën";
    }
    form = stem + ending;
  }

  std::string result = ref::ApplyNRule(subject, form) + " " + form;
  if (verb.Usage == "P") result = ref::ApplyNRule(result, reflexive) + " " + reflexive;
  if (verb.PrefixKind == "S") result = ref::ApplyNRule(result, prefix) + " " + prefix;
  return result;
}

bool SameRecord(const TVerb& a, const TVerb& b) {
  return a.Verb == b.Verb && a.Usage == b.Usage && a.ReflexiveCase == b.ReflexiveCase &&
         a.PrefixKind == b.PrefixKind && a.Conjugation == b.Conjugation && a.Sg2 == b.Sg2 &&
         a.Sg3 == b.Sg3;
}

// The records already conjugated for the current input: typing a listed verb gives back its
// record, which need not be conjugated twice.
class TCheckedRecords {
 public:
  bool FirstTime(const TVerb& verb) {
    for (const TVerb& seen : seen_) {
      if (SameRecord(seen, verb)) return false;
    }
    seen_.push_back(verb);
    return true;
  }

 private:
  std::vector<TVerb> seen_;
};

void CheckConjugation(const TVerb& verb, const TIrregularForms& irregulars,
                      TCheckedRecords& checked) {
  if (!checked.FirstTime(verb)) return;
  const bool impersonal = IsImpersonal(verb);
  const std::string upperUsage = verb.Usage == "i" ? "I" : verb.Usage;
  FUZZ_CHECK(impersonal == (upperUsage == "I"));

  // The six cells, then the third person singular feminine and neuter.
  std::vector<TQuestion> questions;
  for (std::string_view number : Numbers) {
    for (int person = 1; person <= 3; ++person) questions.push_back({number, person, "m"});
  }
  for (std::string_view gender : {"f", "n"}) questions.push_back({"singulier", 3, gender});
  std::vector<std::string> forms;  // in the order of `questions`
  for (const TQuestion& q : questions) {
    const std::string& form =
        forms.emplace_back(ConjugatePerson(verb, q.number, q.person, q.gender, irregulars));
    const std::string_view pronoun = ExpectedPronoun(verb, q.number, q.person, q.gender);
    const bool startsWithPronoun =
        (form.starts_with(pronoun) && form.substr(pronoun.size(), 1) == " ") ||
        (pronoun == "hien" && form.starts_with("hie "));
    FUZZ_CHECK(startsWithPronoun);
    FUZZ_CHECK(form == ReferenceConjugate(verb, q.number, q.person, q.gender, irregulars));
    if (verb.PrefixKind == "S") {
      const std::size_t hyphen = verb.Verb.find('-');
      const std::string prefix = hyphen == std::string::npos ? "" : verb.Verb.substr(0, hyphen);
      FUZZ_CHECK(form.ends_with(" " + prefix));
    }
  }
  // A gender other than "f" and "n" is masculine; a number word other than "singulier" is plural.
  for (std::string_view gender : {"", "F", "hatt"}) {
    FUZZ_CHECK(ConjugatePerson(verb, "singulier", 3, gender, irregulars) == forms[2]);
  }
  FUZZ_CHECK(ConjugatePerson(verb, "Singulier", 2, "m", irregulars) == forms[4]);
  // Persons outside 1 to 3 are taken as the nearest of them (the gender counts only in the third
  // person singular, so the plural forms above serve).
  for (int person : {INT_MIN, 0, 4, INT_MAX}) {
    FUZZ_CHECK(ConjugatePerson(verb, "pluriel", person, "f", irregulars) ==
               forms[static_cast<std::size_t>(3 + std::clamp(person, 1, 3) - 1)]);
  }

  const std::array<std::string, 6> grid = ConjugationGrid(verb, irregulars);
  for (int cell = 0; cell < 6; ++cell) {
    if (!impersonal) {
      FUZZ_CHECK(grid[cell] == forms[static_cast<std::size_t>(cell)]);
    } else if (cell == 2) {
      FUZZ_CHECK(grid[cell] == forms[7]);  // third person singular, "n"
    } else {
      FUZZ_CHECK(grid[cell] == "------");
    }
  }

  const std::string infinitive = FormatInfinitive(verb.Verb, verb.Usage);
  std::string joined = verb.Verb;
  const std::size_t hyphen = verb.Verb.find('-');
  if (hyphen != std::string::npos) {
    const std::string rest = verb.Verb.substr(hyphen + 1);
    joined = ApplyNRule(verb.Verb.substr(0, hyphen), rest) + rest;
  }
  FUZZ_CHECK(infinitive == (verb.Usage == "P" ? "sech " + joined : joined));
}

// `scratch` goes from text to text, as the conjugator's does from line to line.
void CheckAnalysis(std::string_view typed, const TVerbs& verbs, const TVerbIndex& index,
                   const TIrregularForms& irregulars, TCheckedRecords& checked, TVerb& scratch) {
  const TVerbAnalysis plain = testing_support::AnalyseVerbByScanning(typed, verbs);
  const TVerbAnalysis indexed = AnalyseVerb(typed, verbs, index);
  FUZZ_CHECK(plain == indexed);
  const TVerbAnalysisView view = AnalyseVerbAsView(typed, verbs, index, scratch);
  FUZZ_CHECK(view.VerbText == plain.VerbText && view.VerbRecord == plain.VerbRecord &&
             view.Category == plain.Category && view.Prefix == plain.Prefix &&
             view.Base == plain.Base);

  const bool pronominal = typed.starts_with("sech ");
  FUZZ_CHECK(plain.VerbText == (pronominal ? typed.substr(5) : typed));

  const TPrefixSplit split = SplitPrefix(plain.VerbText);
  const ref::TSplit expected = ref::SplitPrefix(plain.VerbText);
  FUZZ_CHECK(split.Base == expected.Base && split.Prefix == expected.Prefix &&
             split.Kind == expected.Kind);

  if (plain.Category != vcListed) {
    FUZZ_CHECK(plain.VerbRecord.PrefixKind == split.Kind);
    FUZZ_CHECK(plain.VerbRecord.Usage == (pronominal ? "P" : "?"));
    if (plain.Category == vcPrefixed) {
      FUZZ_CHECK(plain.Prefix == split.Prefix && plain.Base == split.Base);
      FUZZ_CHECK(plain.VerbRecord.Verb ==
                 std::string(split.Prefix) + "-" + std::string(split.Base));
    }
  }

  CheckConjugation(plain.VerbRecord, irregulars, checked);
  const std::vector<std::string> lines = ExplanationLines(plain);
  FUZZ_CHECK(!lines.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = SplitParts(AsText(data, size), '\0', 3);

  NothingThrown("analysis and conjugation", [&] {
    TVerbs verbs;
    ParseVerbs(parts[0], verbs);
    const TIrregularForms irregulars =
        TIrregularForms::Parse(parts.size() > 1 ? parts[1] : std::string_view());
    const TVerbIndex index(verbs);
    TCheckedRecords checked;
    TVerb scratch;

    // The records of the list as the file gave them, flags and all.
    for (std::size_t i = 0; i < verbs.size() && i < 2; ++i) {
      CheckConjugation(verbs[i], irregulars, checked);
    }

    if (parts.size() > 2) {
      const std::vector<std::string_view> typed = SplitParts(parts[2], '\n', 4);
      for (std::string_view text : typed) {
        CheckAnalysis(text, verbs, index, irregulars, checked, scratch);
      }
    }
    // The first infinitive of the list typed back, with and without "sech ".
    if (!verbs.empty()) {
      CheckAnalysis(verbs[0].Verb, verbs, index, irregulars, checked, scratch);
      CheckAnalysis("sech " + FormatInfinitive(verbs[0].Verb, ""), verbs, index, irregulars,
                    checked, scratch);
    }
    // An empty list: every verb is unknown.
    const TVerbs none;
    const TVerbIndex noIndex(none);
    const TIrregularForms noForms;
    TCheckedRecords checkedWithout;
    if (parts.size() > 2) {
      CheckAnalysis(parts[2], none, noIndex, noForms, checkedWithout, scratch);
    }
  });
  return 0;
}
