#include "conjugation.h"

#include <algorithm>
#include <utility>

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

// What the persons of one verb share, worked out once: the split at the prefix, the stem, and
// the stem as adjusted before each ending (the six persons have only three endings).
class TPreparedVerb {
 public:
  explicit TPreparedVerb(const TVerb& verb) : split(SplitAtHyphen(verb)) {
    // The stem is the infinitive less its last two letters; a one-letter infinitive stays whole.
    const auto letters = static_cast<long long>(LetterLength(split.stemSource));
    stem = LettersFrom(split.stemSource, 1, letters - 2);
  }

  const std::string& AdjustedStem(std::string_view ending) {
    for (std::size_t i = 0; i < adjustedCount_; ++i) {
      if (adjusted_[i].first == ending) return adjusted_[i].second;
    }
    if (adjustedCount_ == adjusted_.size()) adjustedCount_ = 0;  // never with six persons
    adjusted_[adjustedCount_] = {ending, AdjustStem(stem, ending)};
    return adjusted_[adjustedCount_++].second;
  }

  TSplitVerb split;
  std::string stem;
  std::string form;  // the form of the person being conjugated; its room serves the next person

 private:
  std::array<std::pair<std::string_view, std::string>, 6> adjusted_;
  std::size_t adjustedCount_ = 0;
};

// Appends a blank and `part` to `text`, after applying the n-rule to `text` before `part`. The
// rule removes at most two letters "n" from the end, so only the last two bytes go through it,
// and the text built so far is not copied.
void JoinWithNRule(std::string& text, std::string_view part) {
  if (!text.ends_with('n')) {
    // Nothing for the rule to remove.
    text += ' ';
    text += part;
    return;
  }
  const std::size_t keep = text.size() - std::min<std::size_t>(text.size(), 2);
  const std::string end = ApplyNRule(std::string_view(text).substr(keep), part);
  text.resize(keep);
  text += end;
  text += ' ';
  text += part;
}

// The verb form without pronouns for a verb that is not irregular, into `form`.
void RegularForm(const TVerb& verb, TPreparedVerb& prepared, int n, int person, std::string& form) {
  if (verb.Conjugation == "M" && n == 1 && (person == 2 || person == 3)) {
    form = person == 2 ? verb.Sg2 : verb.Sg3;  // stored whole, prefix included where it belongs
    return;
  }
  std::string_view ending = Endings(n, person);
  const std::string& stem = verb.Conjugation != "R" ? prepared.AdjustedStem(ending) : prepared.stem;
  if (!stem.empty()) {
    const char last = stem.back();
    if (last == 't' && ending == "t") ending = {};
    if ((last == 's' || last == 'z' || last == 'x') && ending == "s") ending = {};
  }
  if (stem.ends_with("ee") && ending == "en") ending = "ën";
  form.assign(stem);
  form += ending;
}

}  // namespace

bool IsImpersonal(const TVerb& verb) {
  // The same as upper-casing the ASCII letters and comparing with "I", without the copy.
  return verb.Usage == "I" || verb.Usage == "i";
}

namespace {

// ConjugatePerson over a prepared record, which the grid's six calls share.
std::string Conjugate(const TVerb& verb, TPreparedVerb& prepared, std::string_view number,
                      int person, std::string_view gender, const TIrregularForms& irregulars) {
  // Callers pass 1 to 3; anything else is taken as the nearest person rather than read past the
  // tables.
  person = std::clamp(person, 1, 3);
  const TSplitVerb& split = prepared.split;
  const int n = number == "singulier" ? 1 : 2;

  std::string_view subject = Pronouns(n, person);
  std::string_view reflexive = ReflexivePronouns(n, person);
  std::string dative;
  if (verb.ReflexiveCase == "D") {
    dative = ReplaceFirst(ReplaceFirst(reflexive, "mech", "mir"), "dech", "dir");
    reflexive = dative;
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

  std::string& form = prepared.form;
  if (verb.Conjugation == "I") {
    const std::string key = std::string(n == 1 ? "sg" : "pl") + static_cast<char>('0' + person);
    form = irregulars.ReadString(split.base, key, "");
    if (verb.PrefixKind == "I") form = ApplyNRule(split.prefix, form) + form;
  } else {
    RegularForm(verb, prepared, n, person, form);
  }

  // Subject pronoun, form, reflexive pronoun, separable prefix, the n-rule at every join.
  const bool withReflexive = verb.Usage == "P";
  const bool withPrefix = verb.PrefixKind == "S";
  std::string result;
  // Room for every part and its blank; a short result stays in the string itself.
  result.reserve(subject.size() + 1 + form.size() + (withReflexive ? 1 + reflexive.size() : 0) +
                 (withPrefix ? 1 + split.prefix.size() : 0));
  result += subject;
  JoinWithNRule(result, form);
  if (withReflexive) JoinWithNRule(result, reflexive);
  if (withPrefix) JoinWithNRule(result, split.prefix);
  return result;
}

}  // namespace

std::string ConjugatePerson(TVerb verb, std::string_view number, int person,
                            std::string_view gender, const TIrregularForms& irregulars) {
  TPreparedVerb prepared(verb);
  return Conjugate(verb, prepared, number, person, gender, irregulars);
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
  TPreparedVerb prepared(verb);
  if (IsImpersonal(verb)) {
    cells.fill("------");
    cells[2] = Conjugate(verb, prepared, Numbers[0], 3, "n", irregulars);
    return cells;
  }
  std::size_t cell = 0;
  for (std::string_view number : Numbers) {
    for (int person = 1; person <= 3; ++person) {
      cells[cell++] = Conjugate(verb, prepared, number, person, "m", irregulars);
    }
  }
  return cells;
}
