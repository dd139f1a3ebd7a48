// Rules about one verb, read from its infinitive and its flags: what each flag says, the two rules
// on the ending "-éieren", where its prefix ends, and which section of "irreguliers.txt" holds its
// forms. Every layer that asks one of these asks it here.
//
// The engine's other rules live by kind: letters and bytes in utf8.h; the fixed vocabulary (tables
// of pronouns, endings, prefixes and letters) in tables.h; the spelling where two pieces of a form
// meet in spelling.h; the forms of a person in conjugation.h; the record chosen for a typed verb in
// analysis.h; what the program would misread in a list in listcheck.h.
#pragma once

#include <string>
#include <string_view>

#include "verbs.h"

// What the flags of a verb say, as one table: each test names the field it reads and the byte
// that says it. The record keeps the flags as the list writes them, one byte each; a test
// compares its field byte for byte, case included, and a value that no test names means none of
// these. Only the impersonal test takes a lower-case letter too, as upper-casing the flag (ASCII)
// first would.
class TFlagTest {
 public:
  // A text field of the verb record: Usage, ReflexiveCase, ...
  using TField = std::string TVerb::*;

  constexpr TFlagTest(TField field, std::string_view value, std::string_view orValue = {})
      : field_(field), value_(value), orValue_(orValue.empty() ? value : orValue) {}

  bool operator()(const TVerb& verb) const { return Holds(verb.*field_); }
  // The same test on a flag's value alone: the Usage that FormatInfinitive is given, the Kind of
  // a TPrefixSplit, which holds the values of PrefixKind.
  bool Holds(std::string_view flag) const { return flag == value_ || flag == orValue_; }

 private:
  TField field_;
  std::string_view value_, orValue_;
};

// Usage: conjugated with a reflexive pronoun, shown with "sech " before the infinitive.
inline constexpr TFlagTest IsPronominal{&TVerb::Usage, "P"};
// Usage: only the third person singular exists.
inline constexpr TFlagTest IsImpersonal{&TVerb::Usage, "I", "i"};
// ReflexiveCase: the reflexive pronoun in the dative ("mir", "dir").
inline constexpr TFlagTest IsDativeReflexive{&TVerb::ReflexiveCase, "D"};
// ReflexiveCase: no pronominal use; a "sech " typed before the verb is ignored.
inline constexpr TFlagTest HasNoPronominalUse{&TVerb::ReflexiveCase, "-"};
// PrefixKind: the prefix before the hyphen goes after the conjugated form.
inline constexpr TFlagTest IsSeparable{&TVerb::PrefixKind, "S"};
// PrefixKind: the prefix before the hyphen stays joined to the verb.
inline constexpr TFlagTest IsInseparable{&TVerb::PrefixKind, "I"};
// PrefixKind: the infinitive holds a prefix before its hyphen, of either kind.
inline constexpr TFlagTest HasPrefix{&TVerb::PrefixKind, "S", "I"};
// Conjugation: a regular present, the stem left as it is.
inline constexpr TFlagTest IsPlainRegular{&TVerb::Conjugation, "R"};
// Conjugation: a regular present with the spelling rules applied to the stem.
inline constexpr TFlagTest IsRegularWithSpellingRules{&TVerb::Conjugation, "S"};
// Conjugation: metaphony; the second and third person singular are stored in Sg2 and Sg3.
inline constexpr TFlagTest IsMetaphony{&TVerb::Conjugation, "M"};
// Conjugation: every form comes from "irreguliers.txt".
inline constexpr TFlagTest IsIrregular{&TVerb::Conjugation, "I"};
// Conjugation: no class known, set on a record built for a verb that the list lacks.
inline constexpr TFlagTest HasUndeterminedClass{&TVerb::Conjugation, "?"};

// Two rules on "éieren", not to be taken for each other. EndsInIeren: the text ends in "éieren",
// whatever stands before; the exercise's "-éieren" filter leaves out every such verb, "héieren"
// too. IsIerenLoan: it ends so and is not one of the IerenExceptions, so it is taken for a verb
// borrowed from French and conjugated as a regular one.
bool EndsInIeren(std::string_view verb);
bool IsIerenLoan(std::string_view verb);

// A verb cut after its prefix: views into the verb that was cut, or into the prefix tables, which
// last as long as the program.
struct TPrefixSplit {
  std::string_view Prefix;  // empty when nothing was cut off
  std::string_view Base;
  std::string_view Kind;  // "S" separable, "I" inseparable, "-" none, as HasPrefix.Holds reads it
};

// A verb of the list, cut where its infinitive says: at the first hyphen of a verb whose prefix
// kind is "S" or "I" (a later hyphen stays in the base). Any other verb is all base, Kind "-".
TPrefixSplit SplitAtHyphen(const TVerb& verb);

// A typed verb that no list holds, cut after the prefix it is taken to begin with: the first
// separable prefix of the table (its final n restored when the n-rule dropped it, "abidden" is
// "an" + "bidden"), or only when none is accepted the first inseparable one. A cut that would
// leave an "-éieren" loan as the base is refused.
TPrefixSplit SplitPrefix(std::string_view verb);

// The section of "irreguliers.txt" that holds the forms of an irregular verb: the base of
// SplitAtHyphen. A view into `verb`.
std::string_view IrregularSection(const TVerb& verb);
