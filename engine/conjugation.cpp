#include "conjugation.h"

#include <algorithm>
#include <optional>

#include "spelling.h"
#include "tables.h"
#include "utf8.h"

namespace {

// Where the second-last letter of `text` starts, found in one pass; text.size() when it has fewer
// than two letters.
std::size_t StartOfSecondLastLetter(std::string_view text) {
  // An ASCII byte is never part of a longer letter: two of them at the end are the last two
  // letters whatever comes before them.
  const std::size_t size = text.size();
  if (size >= 2 && static_cast<unsigned char>(text[size - 1]) < 0x80 &&
      static_cast<unsigned char>(text[size - 2]) < 0x80) {
    return size - 2;
  }
  std::size_t last = text.size(), secondLast = text.size();
  for (std::size_t pos = 0; pos < text.size();) {
    secondLast = last;
    last = pos;
    pos += static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : LetterSize(text, pos);
  }
  return secondLast;
}

// The reflexive pronouns in the dative: "mech" and "dech" become "mir" and "dir".
constexpr TPersonTable kDativeReflexivePronouns{{"mir", "dir", "sech", "äis", "iech", "sech"}};
// The keys of the irregular forms of each person.
constexpr TPersonTable kIrregularKeys{{"sg1", "sg2", "sg3", "pl1", "pl2", "pl3"}};
// The cells of the persons that an impersonal verb does not have.
constexpr std::string_view kAbsentCell = "------";

// The endings that the Endings table holds: a verb's form before each is built once and serves
// every person with that ending.
constexpr std::array<std::string_view, 3> kEndingKinds{"en", "s", "t"};
// For each cell of the Endings table, which of kEndingKinds it holds.
constexpr std::array<std::size_t, 6> kEndingKindOfCell = [] {
  std::array<std::size_t, 6> kinds{};
  for (std::size_t cell = 0; cell < kinds.size(); ++cell) {
    kinds[cell] = static_cast<std::size_t>(
        std::find(kEndingKinds.begin(), kEndingKinds.end(), Endings.cells[cell]) -
        kEndingKinds.begin());
  }
  return kinds;
}();
static_assert(std::all_of(kEndingKindOfCell.begin(), kEndingKindOfCell.end(),
                          [](std::size_t kind) { return kind < kEndingKinds.size(); }));

// What the persons of one verb share, worked out once: the split at the prefix, the stem and
// the regular forms of the three endings. Views point into `verb`, which must outlive this.
class TPreparedVerb {
 public:
  explicit TPreparedVerb(const TVerb& verb)
      : verb_(verb),
        metaphony_(verb.Conjugation == "M"),
        irregular_(verb.Conjugation == "I"),
        adjusted_(verb.Conjugation != "R"),
        inseparable_(verb.PrefixKind == "I"),
        withReflexive_(verb.Usage == "P"),
        withPrefix_(verb.PrefixKind == "S"),
        reflexives_(verb.ReflexiveCase == "D" ? kDativeReflexivePronouns : ReflexivePronouns) {
    base_ = verb.Verb;
    std::string_view stemSource = verb.Verb;
    if (withPrefix_ || inseparable_) {
      // The first hyphen, counted in bytes; a later one stays in the base.
      if (const std::size_t dash = verb.Verb.find('-'); dash != std::string::npos) {
        prefix_ = std::string_view(verb.Verb).substr(0, dash);
        base_ = std::string_view(verb.Verb).substr(dash + 1);
      }
      stemSource = base_;
      if (inseparable_) {
        // An inseparable prefix is part of the verb: "ver-" + "bannen" stays one word.
        prefix_ = NRuleCut(prefix_, base_);
        joined_.reserve(prefix_.size() + base_.size());
        joined_ += prefix_;
        joined_ += base_;
        stemSource = joined_;
      }
    }
    // The stem is the infinitive less its last two letters; a one-letter infinitive stays whole.
    stem_ = stemSource.substr(0, StartOfSecondLastLetter(stemSource));
  }

  // Appends the form of `n` (1 singular, 2 plural) and `person` (1 to 3) after `subject`, with the
  // reflexive pronoun and a separable prefix.
  void AppendPerson(std::string& out, int n, int person, std::string_view subject,
                    const TIrregularForms& irregulars) {
    // Subject pronoun, form, reflexive pronoun, separable prefix, joined by blanks. The n-rule
    // at a join changes only the part before it: each part ends the text when the next is
    // joined, and an empty one leaves a blank there, which the rule never removes.
    std::array<std::string_view, 4> parts{subject, Form(n, person, irregulars)};
    std::size_t count = 2;
    if (withReflexive_) parts[count++] = reflexives_(n, person);
    if (withPrefix_) parts[count++] = prefix_;
    std::size_t size = count - 1;
    for (std::size_t i = 0; i < count; ++i) {
      if (i + 1 < count) parts[i] = NRuleCut(parts[i], parts[i + 1]);
      size += parts[i].size();
    }
    const std::size_t start = out.size();
    out.resize(start + size);
    char* at = out.data() + start;
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) *at++ = ' ';
      at = std::copy(parts[i].begin(), parts[i].end(), at);
    }
  }

 private:
  // The verb form without pronouns; valid until the next call.
  std::string_view Form(int n, int person, const TIrregularForms& irregulars) {
    if (irregular_) {
      irregularForm_ = irregulars.ReadString(base_, kIrregularKeys(n, person), "");
      if (inseparable_) irregularForm_.insert(0, NRuleCut(prefix_, irregularForm_));
      return irregularForm_;
    }
    if (metaphony_ && n == 1 && (person == 2 || person == 3)) {
      return person == 2 ? verb_.Sg2 : verb_.Sg3;  // stored whole, prefix included where it belongs
    }
    const std::size_t kind =
        kEndingKindOfCell.at(static_cast<std::size_t>((n - 1) * 3 + (person - 1)));
    std::optional<std::string>& form = regularForms_.at(kind);
    if (!form) form = RegularForm(kEndingKinds.at(kind));
    return *form;
  }

  // The form of a verb that is not irregular before `ending`.
  std::string RegularForm(std::string_view ending) {
    std::string_view stem = stem_;
    // AdjustStem changes nothing before an ending that does not begin with "s" or "t", and
    // changes the stem alike before both.
    if (adjusted_ && (ending.starts_with('s') || ending.starts_with('t'))) {
      if (!adjustedStem_) adjustedStem_ = AdjustStem(stem_, ending);
      stem = *adjustedStem_;
    }
    if (!stem.empty()) {
      const char last = stem.back();
      if (last == 't' && ending == "t") ending = {};
      if ((last == 's' || last == 'z' || last == 'x') && ending == "s") ending = {};
    }
    if (stem.ends_with("ee") && ending == "en") ending = "ën";
    std::string form;
    form.reserve(stem.size() + ending.size());
    form += stem;
    form += ending;
    return form;
  }

  const TVerb& verb_;
  const bool metaphony_, irregular_, adjusted_, inseparable_, withReflexive_, withPrefix_;
  const TPersonTable& reflexives_;
  std::string_view prefix_;  // an inseparable one as the n-rule leaves it before the base
  std::string_view base_;    // names the irregular section
  std::string joined_;       // an inseparable prefix and the base, as one word
  std::string_view stem_;
  std::optional<std::string> adjustedStem_;  // the stem before "s" and "t"
  std::array<std::optional<std::string>, kEndingKinds.size()> regularForms_;
  std::string irregularForm_;
};

}  // namespace

bool IsImpersonal(const TVerb& verb) {
  // The same as upper-casing the ASCII letters and comparing with "I", without the copy.
  return verb.Usage == "I" || verb.Usage == "i";
}

namespace {

// Writes the six cells of the grid in order, each at the end of the string that `cellText(index)`
// gives: singular persons 1-3, then plural persons 1-3, gender "m".
template <typename CellText>
void WriteGrid(const TVerb& verb, const TIrregularForms& irregulars, CellText cellText) {
  TPreparedVerb prepared(verb);
  const bool impersonal = IsImpersonal(verb);
  std::size_t cell = 0;
  for (int n = 1; n <= 2; ++n) {
    for (int person = 1; person <= 3; ++person, ++cell) {
      std::string& text = cellText(cell);
      if (!impersonal) {
        prepared.AppendPerson(text, n, person, Pronouns(n, person), irregulars);
      } else if (n == 1 && person == 3) {
        // An impersonal verb has only its third person singular, always with "ët".
        prepared.AppendPerson(text, n, person, "ët", irregulars);
      } else {
        text += kAbsentCell;
      }
    }
  }
}

}  // namespace

std::string ConjugatePerson(TVerb verb, std::string_view number, int person,
                            std::string_view gender, const TIrregularForms& irregulars) {
  // Callers pass 1 to 3; anything else is taken as the nearest person rather than read past the
  // tables.
  person = std::clamp(person, 1, 3);
  const int n = number == "singulier" ? 1 : 2;
  std::string_view subject = Pronouns(n, person);
  if (subject == "hien") {
    if (IsImpersonal(verb)) {
      subject = "ët";
    } else if (gender == "f") {
      subject = "si";
    } else if (gender == "n") {
      subject = "hatt";
    }
  }
  TPreparedVerb prepared(verb);
  std::string result;
  prepared.AppendPerson(result, n, person, subject, irregulars);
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
  WriteGrid(verb, irregulars, [&](std::size_t cell) -> std::string& { return cells[cell]; });
  return cells;
}

void AppendConjugationGrid(std::string& out, const TVerb& verb, const TIrregularForms& irregulars,
                           char separator) {
  WriteGrid(verb, irregulars, [&](std::size_t) -> std::string& {
    out += separator;
    return out;
  });
}
