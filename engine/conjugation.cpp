#include "conjugation.h"

#include <algorithm>

#include "spelling.h"
#include "tables.h"
#include "utf8.h"

namespace {

// The reflexive pronouns in the dative: "mech" and "dech" become "mir" and "dir".
constexpr TPersonTable kDativeReflexivePronouns{{"mir", "dir", "sech", "äis", "iech", "sech"}};
// The keys of the irregular forms of each person.
constexpr TPersonTable kIrregularKeys{{"sg1", "sg2", "sg3", "pl1", "pl2", "pl3"}};
// The cells of the persons that an impersonal verb does not have.
constexpr std::string_view kAbsentCell = "------";

// Appends a blank and `next` to `text`, with the n-rule applied where they meet. The rule looks
// only at the end of `text`, so `text` may hold other cells before the one being built.
void Join(std::string& text, std::string_view next) {
  text.resize(NRuleCut(text, next).size());
  text += ' ';
  text += next;
}

// The subject pronoun of `n` (1 singular, 2 plural) and `person` (1 to 3).
std::string_view Subject(const TVerb& verb, int n, int person, std::string_view gender) {
  const std::string_view pronoun = Pronouns(n, person);
  if (pronoun != "hien") return pronoun;
  if (IsImpersonal(verb)) return "ët";
  if (gender == "f") return "si";
  if (gender == "n") return "hatt";
  return pronoun;
}

// One verb made ready once for all its persons: split at its prefix, and its six forms built.
// Views point into the verb, which must outlive this.
class TPreparedVerb {
 public:
  TPreparedVerb(const TVerb& verb, const TIrregularForms& irregulars) : verb_(verb) {
    const std::string_view infinitive = verb.Verb;
    std::string_view base = infinitive;  // names the irregular section
    // The first hyphen splits prefix and base; a later one stays in the base.
    const std::size_t dash = infinitive.find('-');
    if ((verb.PrefixKind == "S" || verb.PrefixKind == "I") && dash != std::string_view::npos) {
      prefix_ = infinitive.substr(0, dash);
      base = infinitive.substr(dash + 1);
    }
    std::string_view stemSource = base;
    std::string joined;
    if (verb.PrefixKind == "I") {
      // An inseparable prefix is part of the verb: "ver-" + "bannen" is one word.
      prefix_ = NRuleCut(prefix_, base);
      joined = std::string(prefix_) + std::string(base);
      stemSource = joined;
    }
    // The infinitive less its last two letters. The count is negative for a one-letter
    // infinitive, which then stays whole.
    const std::string stem =
        LettersFrom(stemSource, 1, static_cast<long long>(LetterLength(stemSource)) - 2);
    // The spelling rules change a stem before the endings "s" and "t" only, and alike before both.
    const std::string stemBeforeConsonant = verb.Conjugation == "R" ? stem : AdjustStem(stem, "t");

    for (int n = 1; n <= 2; ++n) {
      for (int person = 1; person <= 3; ++person) {
        std::string& form = forms_[n - 1][person - 1];
        if (verb.Conjugation == "I") {
          form = irregulars.ReadString(base, kIrregularKeys(n, person), "");
          if (verb.PrefixKind == "I") form.insert(0, NRuleCut(prefix_, form));
        } else if (verb.Conjugation == "M" && n == 1 && person > 1) {
          // Stored whole, with an inseparable prefix where the verb has one.
          form = person == 2 ? verb.Sg2 : verb.Sg3;
        } else {
          const std::string_view ending = Endings(n, person);
          form = RegularForm(ending == "en" ? stem : stemBeforeConsonant, ending);
        }
      }
    }
  }

  // Appends subject pronoun, verb form, reflexive pronoun and separable prefix to `out`, each
  // joined to the text before it.
  void AppendPerson(std::string& out, int n, int person, std::string_view subject) const {
    out += subject;
    Join(out, forms_[n - 1][person - 1]);
    if (verb_.Usage == "P") Join(out, Reflexive(n, person));
    if (verb_.PrefixKind == "S") Join(out, prefix_);
  }

 private:
  static std::string RegularForm(std::string_view stem, std::string_view ending) {
    // An ending that repeats the stem's last consonant is left off ("waart" + "t" is "waart");
    // so is "s" after "z" and "x".
    if (stem.ends_with('t') && ending == "t") ending = "";
    if ((stem.ends_with('s') || stem.ends_with('z') || stem.ends_with('x')) && ending == "s") {
      ending = "";
    }
    if (stem.ends_with("ee") && ending == "en") ending = "ën";
    std::string form(stem);
    form += ending;
    return form;
  }

  std::string_view Reflexive(int n, int person) const {
    return verb_.ReflexiveCase == "D" ? kDativeReflexivePronouns(n, person)
                                      : ReflexivePronouns(n, person);
  }

  const TVerb& verb_;
  std::string_view prefix_;  // an inseparable one as the n-rule leaves it before the base
  std::array<std::array<std::string, 3>, 2> forms_;  // by number, then person
};

// Appends one cell of the grid to `out`: the person with gender "m", or for an impersonal verb
// its third person singular only.
void AppendGridCell(std::string& out, const TPreparedVerb& prepared, const TVerb& verb, int n,
                    int person) {
  if (IsImpersonal(verb) && !(n == 1 && person == 3)) {
    out += kAbsentCell;
  } else {
    prepared.AppendPerson(out, n, person, Subject(verb, n, person, "m"));
  }
}

}  // namespace

bool IsImpersonal(const TVerb& verb) {
  // The flag upper-cased by the ASCII rule is "I" for these two only.
  return verb.Usage == "I" || verb.Usage == "i";
}

std::string ConjugatePerson(const TVerb& verb, std::string_view number, int person,
                            std::string_view gender, const TIrregularForms& irregulars) {
  // Callers pass 1 to 3; anything else is taken as the nearest person rather than read past the
  // tables.
  person = std::clamp(person, 1, 3);
  const int n = number == "singulier" ? 1 : 2;
  std::string result;
  TPreparedVerb(verb, irregulars).AppendPerson(result, n, person, Subject(verb, n, person, gender));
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
  const TPreparedVerb prepared(verb, irregulars);
  std::array<std::string, 6> cells;
  auto cell = cells.begin();
  for (int n = 1; n <= 2; ++n) {
    for (int person = 1; person <= 3; ++person) AppendGridCell(*cell++, prepared, verb, n, person);
  }
  return cells;
}

void AppendConjugationGrid(std::string& out, const TVerb& verb, const TIrregularForms& irregulars,
                           char separator) {
  const TPreparedVerb prepared(verb, irregulars);
  for (int n = 1; n <= 2; ++n) {
    for (int person = 1; person <= 3; ++person) {
      out += separator;
      AppendGridCell(out, prepared, verb, n, person);
    }
  }
}
