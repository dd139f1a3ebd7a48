#include "conjugation.h"

#include <algorithm>

#include "spelling.h"
#include "tables.h"
#include "utf8.h"
#include "verbrules.h"

namespace {

// The reflexive pronouns in the dative: "mech" and "dech" become "mir" and "dir".
constexpr TPersonTable kDativeReflexivePronouns{{"mir", "dir", "sech", "äis", "iech", "sech"}};
// The cells of the persons that an impersonal verb does not have.
constexpr std::string_view kAbsentCell = "------";

// Appends a blank and `next` to `text`, with the n-rule applied where they meet. The rule looks
// only at the end of `text`, so `text` may hold other cells before the one being built.
void Join(std::string& text, std::string_view next) {
  text.resize(NRuleCut(text, next).size());
  text += ' ';
  text += next;
}

// One verb made ready once for all its persons: split at its prefix, with the forms that its
// persons share. Views point into the verb, which must outlive this.
class TPreparedVerb {
 public:
  TPreparedVerb(const TVerb& verb, const TIrregularForms& irregulars)
      : impersonal_(IsImpersonal(verb)),
        irregular_(IsIrregular(verb)),
        metaphony_(IsMetaphony(verb)),
        pronominal_(IsPronominal(verb)),
        separable_(IsSeparable(verb)),
        reflexives_(IsDativeReflexive(verb) ? kDativeReflexivePronouns : ReflexivePronouns),
        sg2_(verb.Sg2),
        sg3_(verb.Sg3) {
    const TPrefixSplit split = SplitAtHyphen(verb);
    const std::string_view base = split.Base;
    prefix_ = split.Prefix;
    if (IsInseparable(verb)) {
      // An inseparable prefix is part of the verb: "ver-" + "bannen" is one word.
      prefix_ = NRuleCut(prefix_, base);
    }

    if (irregular_) {
      for (int n = 1; n <= 2; ++n) {
        for (int person = 1; person <= 3; ++person) {
          std::string& form = irregularForms_[n - 1][person - 1];
          form = irregulars.ReadString(base, IrregularKeys(n, person), "");
          if (IsInseparable(verb)) form.insert(0, NRuleCut(prefix_, form));
        }
      }
      return;
    }
    std::string_view stemSource = base;
    std::string joined;
    if (IsInseparable(verb)) {
      joined.reserve(prefix_.size() + base.size());
      joined += prefix_;
      joined += base;
      stemSource = joined;
    }
    // The infinitive less its last two letters; a one-letter infinitive stays whole.
    const auto [secondLast, last] = LastTwoLetters(stemSource);
    const std::string_view stem =
        secondLast.empty()
            ? stemSource
            : stemSource.substr(0, stemSource.size() - secondLast.size() - last.size());
    // The spelling rules change a stem before the endings "s" and "t" only, and alike before both.
    const std::string stemBeforeConsonant =
        IsPlainRegular(verb) ? std::string(stem) : AdjustStem(stem, "t");
    beforeEn_ = RegularForm(stem, "en");
    beforeS_ = RegularForm(stemBeforeConsonant, "s");
    beforeT_ = RegularForm(stemBeforeConsonant, "t");
  }

  // Appends the person `n` (1 singular, 2 plural), `person` (1 to 3) to `out`: subject pronoun,
  // verb form, reflexive pronoun and separable prefix, each joined to the text before it.
  // `gender` chooses the pronoun of the third person singular.
  void AppendPerson(std::string& out, int n, int person, std::string_view gender) const {
    out += Subject(n, person, gender);
    Join(out, Form(n, person));
    if (pronominal_) Join(out, reflexives_(n, person));
    if (separable_) Join(out, prefix_);
  }

  // Appends one cell of the grid: the person with the pronoun of `gender` in the third person
  // singular. An impersonal verb has only its third person singular.
  void AppendGridCell(std::string& out, int n, int person, std::string_view gender) const {
    if (impersonal_ && !(n == 1 && person == 3)) {
      out += kAbsentCell;
    } else {
      AppendPerson(out, n, person, gender);
    }
  }

 private:
  std::string_view Subject(int n, int person, std::string_view gender) const {
    const std::string_view pronoun = Pronouns(n, person);
    if (pronoun != "hien") return pronoun;
    if (impersonal_) return "ët";
    if (gender == Feminine) return "si";
    if (gender == Neuter) return "hatt";
    return pronoun;
  }

  // The verb form alone.
  std::string_view Form(int n, int person) const {
    if (irregular_) return irregularForms_[n - 1][person - 1];
    // Stored whole, with an inseparable prefix where the verb has one.
    if (metaphony_ && n == 1 && person == 2) return sg2_;
    if (metaphony_ && n == 1 && person == 3) return sg3_;
    const std::string_view ending = Endings(n, person);
    return ending == "en" ? beforeEn_ : ending == "s" ? beforeS_ : beforeT_;
  }

  // The stem and the ending as one form.
  static std::string RegularForm(std::string_view stem, std::string_view ending) {
    // An ending that repeats the stem's last consonant is left off ("waart" + "t" is "waart");
    // so is "s" after "z" and "x".
    if (stem.ends_with('t') && ending == "t") ending = "";
    if ((stem.ends_with('s') || stem.ends_with('z') || stem.ends_with('x')) && ending == "s") {
      ending = "";
    }
    if (stem.ends_with("ee") && ending == "en") ending = "ën";
    std::string form;
    form.reserve(stem.size() + ending.size());
    form += stem;
    form += ending;
    return form;
  }

  const bool impersonal_, irregular_, metaphony_, pronominal_, separable_;
  const TPersonTable& reflexives_;  // in the dative for a verb that takes it
  std::string_view sg2_, sg3_;      // the stored forms of a metaphony verb
  std::string_view prefix_;         // an inseparable one as the n-rule leaves it before the base
  std::array<std::array<std::string, 3>, 2> irregularForms_;  // by number, then person
  std::string beforeEn_, beforeS_, beforeT_;                  // regular forms by ending
};

}  // namespace

std::string IrregularForm(const TVerb& verb, int n, int person, const TIrregularForms& irregulars) {
  return irregulars.ReadString(IrregularSection(verb),
                               IrregularKeys(std::clamp(n, 1, 2), std::clamp(person, 1, 3)), "");
}

std::string ConjugatePerson(const TVerb& verb, std::string_view number, int person,
                            std::string_view gender, const TIrregularForms& irregulars) {
  // Callers pass 1 to 3; anything else is taken as the nearest person rather than read past the
  // tables.
  person = std::clamp(person, 1, 3);
  const int n = number == Singular ? 1 : 2;
  std::string result;
  TPreparedVerb(verb, irregulars).AppendPerson(result, n, person, gender);
  return result;
}

std::string FormatInfinitive(std::string_view verb, std::string_view usage) {
  std::string infinitive(verb);
  if (const std::size_t dash = verb.find('-'); dash != std::string_view::npos) {
    const std::string_view rest = verb.substr(dash + 1);
    infinitive = ApplyNRule(verb.substr(0, dash), rest) + std::string(rest);
  }
  if (IsPronominal.Holds(usage)) infinitive = "sech " + infinitive;
  return infinitive;
}

std::array<std::string, 6> ConjugationGrid(const TVerb& verb, const TIrregularForms& irregulars) {
  const TPreparedVerb prepared(verb, irregulars);
  std::array<std::string, 6> cells;
  auto cell = cells.begin();
  for (int n = 1; n <= 2; ++n) {
    for (int person = 1; person <= 3; ++person) {
      prepared.AppendGridCell(*cell++, n, person, Masculine);
    }
  }
  return cells;
}

void AppendConjugationGrid(std::string& out, const TVerb& verb, const TIrregularForms& irregulars,
                           char separator, std::string_view gender) {
  const TPreparedVerb prepared(verb, irregulars);
  for (int n = 1; n <= 2; ++n) {
    for (int person = 1; person <= 3; ++person) {
      out += separator;
      prepared.AppendGridCell(out, n, person, gender);
    }
  }
}
