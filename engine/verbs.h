// The verb record, the verb list and the reader of "verbes.txt".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fileio.h"

// One verb of the list. The four flags hold zero or one byte: the first byte of the character in
// their column. They are compared with flag letters byte for byte.
struct TVerb {
  std::string Verb;           // infinitive; a prefixed verb is written prefix, "-", base verb
  std::string Usage;          // "P" pronominal, "I"/"i" impersonal
  std::string ReflexiveCase;  // "D" dative reflexive, "-" never pronominal
  std::string PrefixKind;     // "S" separable, "I" inseparable
  std::string Conjugation;    // "R", "S", "M", "I"; "?" for records built at run time
  std::string German;
  std::string French;
  std::string Sg2 = "-";  // metaphony forms, second and third person singular
  std::string Sg3 = "-";

  friend bool operator==(const TVerb&, const TVerb&) = default;
};

// The loaded list, in file order, indexed from 0.
using TVerbs = std::vector<TVerb>;

// `text` without its trailing blanks (U+0020 only; tabs and leading blanks stay).
std::string TrimRightSpaces(std::string_view text);

// Parses the bytes of a verb list and appends one record per data line to `verbs`.
void ParseVerbs(std::string_view bytes, TVerbs& verbs);

// Reads the verb list at `path` into `verbs` (appending). Throws EInOutError when the file cannot
// be opened or read; the records appended before the failure stay.
void LoadVerbsFile(const std::string& path, TVerbs& verbs);

// Reads "verbes.txt" from the working directory into `verbs`.
void LoadVerbs(TVerbs& verbs);
