// The verb record, the verb list and the reader of "verbes.txt".
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fileio.h"
#include "utf8.h"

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

// Column numbers (1-based, in letters) of a line of "verbes.txt", and the widths of its fields.
inline constexpr std::size_t kVerbColumn = 1, kVerbWidth = 20;
inline constexpr std::size_t kUsageColumn = 21, kReflexiveColumn = 22;
inline constexpr std::size_t kPrefixColumn = 26, kConjugationColumn = 27;
inline constexpr std::size_t kGermanColumn = 31, kGermanWidth = 20;
inline constexpr std::size_t kFrenchColumn = 51, kFrenchWidth = 25;
inline constexpr std::size_t kMetaphonyColumn = 76;

// Byte offsets where the columns 1 to 76 of one line start; a column beyond the end of the line
// starts at the line's end. Only the first 76 letters are scanned, so a long line costs nothing
// more here. The line must outlive the object.
class TVerbColumns {
 public:
  explicit TVerbColumns(std::string_view line) : line_(line) {
    std::size_t pos = 0;
    for (std::size_t column = 1; column <= kMetaphonyColumn; ++column) {
      offsets_[column] = pos;
      pos += LetterSize(line, pos);  // 0 past the end of the line
    }
  }

  // The letters from `column` on, at most `width` of them (all to the end when width is 0).
  std::string_view Field(std::size_t column, std::size_t width = 0) const {
    const std::size_t start = offsets_[column];
    const std::size_t end = width == 0 ? line_.size() : offsets_[column + width];
    return line_.substr(start, end - start);
  }

  // The first byte of the letter in `column`, or nothing when the line is shorter.
  std::string Flag(std::size_t column) const {
    const std::size_t start = offsets_[column];
    return start < line_.size() ? std::string(1, line_[start]) : std::string();
  }

  // The whole letter in `column` (1 to 76), or nothing when the line is shorter.
  std::string_view Letter(std::size_t column) const {
    return line_.substr(offsets_[column], LetterSize(line_, offsets_[column]));
  }

 private:
  std::string_view line_;
  std::array<std::size_t, kMetaphonyColumn + 1 + 1> offsets_{};
};

// The part of a verb list that is read: a byte 26 (Ctrl-Z) ends it.
std::string_view ReadablePart(std::string_view bytes);

// Whether the reader makes a record of `line`: an empty line and a comment (first byte "#") are
// skipped; every other line is a verb, even one of blanks only.
inline bool IsDataLine(std::string_view line) {
  return !line.empty() && line.front() != '#';
}

// The record of one data line.
TVerb ParseVerbLine(std::string_view line);

// Parses the bytes of a verb list and appends one record per data line to `verbs`.
void ParseVerbs(std::string_view bytes, TVerbs& verbs);

// Reads the verb list at `path` into `verbs` (appending). Throws EInOutError when the file cannot
// be opened or read; the records appended before the failure stay.
void LoadVerbsFile(const std::string& path, TVerbs& verbs);

// Reads "verbes.txt" from the working directory into `verbs`.
void LoadVerbs(TVerbs& verbs);
