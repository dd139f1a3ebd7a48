// Rules about one verb, read from its infinitive and its flags: what each flag says, the two rules
// on the ending "-éieren", where its prefix ends, and which section of "irreguliers.txt" holds its
// forms. Every layer that asks one of these asks it here.
//
// The engine's other rules live by kind: letters and bytes in utf8.h; the fixed vocabulary (tables
// of pronouns, endings, prefixes and letters) in tables.h; the spelling where two pieces of a form
// meet in spelling.h; the forms of a person in conjugation.h; the record chosen for a typed verb in
// analysis.h; what the program would misread in a list in listcheck.h.
#pragma once

#include <string_view>

#include "verbs.h"

// What the flags of a verb say. The record keeps them as the list writes them, one byte each, and
// every test compares its byte exactly, case included; only the impersonal test takes "i" for "I".
// A value that no test names means none of these.

// Usage "P": conjugated with a reflexive pronoun, shown with "sech " before the infinitive.
bool IsPronominal(const TVerb& verb);
// The same test on a Usage flag alone, as FormatInfinitive is given it.
bool IsPronominalUsage(std::string_view usage);
// Usage "I" or "i": only the third person singular exists.
bool IsImpersonal(const TVerb& verb);
// ReflexiveCase "D": the reflexive pronoun in the dative ("mir", "dir").
bool IsDativeReflexive(const TVerb& verb);
// ReflexiveCase "-": the verb has no pronominal use; a "sech " typed before it is ignored.
bool HasNoPronominalUse(const TVerb& verb);
// PrefixKind "S": the prefix before the hyphen goes after the conjugated form.
bool IsSeparable(const TVerb& verb);
// PrefixKind "I": the prefix before the hyphen stays joined to the verb.
bool IsInseparable(const TVerb& verb);
// PrefixKind "S" or "I": the infinitive holds a prefix before its hyphen.
bool HasPrefix(const TVerb& verb);
// Conjugation "R": a regular present, the stem left as it is.
bool IsPlainRegular(const TVerb& verb);
// Conjugation "S": a regular present with the spelling rules applied to the stem.
bool IsRegularWithSpellingRules(const TVerb& verb);
// Conjugation "M": metaphony; the second and third person singular are stored in Sg2 and Sg3.
bool IsMetaphony(const TVerb& verb);
// Conjugation "I": every form comes from "irreguliers.txt".
bool IsIrregular(const TVerb& verb);
// Conjugation "?": no class known, set on a record built for a verb that the list lacks.
bool HasUndeterminedClass(const TVerb& verb);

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
  std::string_view Kind;  // "S" separable, "I" inseparable, "-" none
};

// The kind of a cut, by the same tests as the verb's PrefixKind.
bool IsSeparable(const TPrefixSplit& split);
bool IsInseparable(const TPrefixSplit& split);
bool HasPrefix(const TPrefixSplit& split);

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
