// Rules about one verb, read from its infinitive and its flags: whether it is impersonal, the two
// rules on the ending "-éieren", where its prefix ends, and which section of "irreguliers.txt"
// holds its forms. Every layer that asks one of these asks it here.
//
// The engine's other rules live by kind: letters and bytes in utf8.h; the fixed vocabulary (tables
// of pronouns, endings, prefixes and letters) in tables.h; the spelling where two pieces of a form
// meet in spelling.h; the forms of a person in conjugation.h; the record chosen for a typed verb in
// analysis.h; what the program would misread in a list in listcheck.h.
#pragma once

#include <string_view>

#include "verbs.h"

// "I" or "i" in the Usage flag: only the third person singular exists.
bool IsImpersonal(const TVerb& verb);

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
