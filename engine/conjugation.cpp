#include "conjugation.h"

#include <algorithm>

#include "spelling.h"
#include "tables.h"
#include "utf8.h"

namespace {

// A verb split at its prefix: `base` names the irregular section, `stemSource` gives the stem.
struct TSplitVerb {
  std::string prefix;
  std::string base;
  std::string stemSource;
};

TSplitVerb SplitAtHyphen(const TVerb& verb) {
  TSplitVerb split{{}, verb.Verb, verb.Verb};
  if (verb.PrefixKind != "S" && verb.PrefixKind != "I") return split;
  // The first hyphen, counted in bytes; a later one stays in the base.
  if (const std::size_t dash = verb.Verb.find('-'); dash != std::string::npos) {
    split.prefix = verb.Verb.substr(0, dash);
    split.base = verb.Verb.substr(dash + 1);
  }
  if (verb.PrefixKind == "I") {
    // An inseparable prefix is part of the verb: "ver-" + "bannen" stays one word.
    split.prefix = ApplyNRule(split.prefix, split.base);
    split.stemSource = split.prefix + split.base;
  } else {
    split.stemSource = split.base;
  }
  return split;
}

// The verb form without pronouns for a verb that is not irregular.
std::string RegularForm(const TVerb& verb, const std::string& stemSource, int n, int person) {
  // The stem is the infinitive less its last two letters; a one-letter infinitive stays whole.
  const auto letters = static_cast<long long>(LetterLength(stemSource));
  std::string stem = LettersFrom(stemSource, 1, letters - 2);
  std::string ending(Endings(n, person));

  if (verb.Conjugation == "M" && n == 1 && (person == 2 || person == 3)) {
    return person == 2 ? verb.Sg2 : verb.Sg3;  // stored whole, prefix included where it belongs
  }
  if (verb.Conjugation != "R") stem = AdjustStem(stem, ending);
  if (!stem.empty()) {
    const char last = stem.back();
    if (last == 't' && ending == "t") ending.clear();
    if ((last == 's' || last == 'z' || last == 'x') && ending == "s") ending.clear();
  }
  if (stem.ends_with("ee") && ending == "en") ending = "ën";
  return stem + ending;
}

}  // namespace

bool IsImpersonal(const TVerb& verb) {
  return AsciiUpper(verb.Usage) == "I";
}

std::string ConjugatePerson(TVerb verb, std::string_view number, int person,
                            std::string_view gender, const TIrregularForms& irregulars) {
  // Callers pass 1 to 3; anything else is taken as the nearest person rather than read past the
  // tables.
  person = std::clamp(person, 1, 3);
  TSplitVerb split = SplitAtHyphen(verb);
  const int n = number == "singulier" ? 1 : 2;

  std::string subject(Pronouns(n, person));
  std::string reflexive(ReflexivePronouns(n, person));
  if (verb.ReflexiveCase == "D") {
    reflexive = ReplaceFirst(reflexive, "mech", "mir");
    reflexive = ReplaceFirst(reflexive, "dech", "dir");
  }
  if (subject == "hien") {
    if (IsImpersonal(verb)) {
      subject = "ët";
    } else if (gender == "f") {
      subject = "si";
    } else if (gender == "n") {
      subject = "hatt";
    }
  }

  std::string form;
  if (verb.Conjugation == "I") {
    const std::string key = std::string(n == 1 ? "sg" : "pl") + static_cast<char>('0' + person);
    form = irregulars.ReadString(split.base, key, "");
    if (verb.PrefixKind == "I") {
      split.prefix = ApplyNRule(split.prefix, form);
      form = split.prefix + form;
    }
  } else {
    form = RegularForm(verb, split.stemSource, n, person);
  }

  // Subject pronoun, form, reflexive pronoun, separable prefix, the n-rule at every join.
  std::string result = ApplyNRule(subject, form) + " " + form;
  if (verb.Usage == "P") result = ApplyNRule(result, reflexive) + " " + reflexive;
  if (verb.PrefixKind == "S") result = ApplyNRule(result, split.prefix) + " " + split.prefix;
  return result;
}

std::string FormatInfinitive(std::string_view verb, std::string_view usage) {
  std::string infinitive(verb);
  if (const std::size_t dash = verb.find('-'); dash != std::string_view::npos) {
    const std::string_view rest = verb.substr(dash + 1);
    infinitive = ApplyNRule(verb.substr(0, dash), rest) + std::string(rest);
  }
  if (usage == "P") infinitive = "sech " + infinitive;
  return infinitive;
}

std::array<std::string, 6> ConjugationGrid(const TVerb& verb, const TIrregularForms& irregulars) {
  std::array<std::string, 6> cells;
  if (IsImpersonal(verb)) {
    cells.fill("------");
    cells[2] = ConjugatePerson(verb, Numbers[0], 3, "n", irregulars);
    return cells;
  }
  std::size_t cell = 0;
  for (std::string_view number : Numbers) {
    for (int person = 1; person <= 3; ++person) {
      cells[cell++] = ConjugatePerson(verb, number, person, "m", irregulars);
    }
  }
  return cells;
}
