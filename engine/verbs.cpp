#include "verbs.h"

#include <algorithm>
#include <array>

#include "fileio.h"
#include "utf8.h"

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z: nothing after it is read

// Column numbers (1-based, in letters) of the fixed-column format.
constexpr std::size_t kVerbColumn = 1, kVerbWidth = 20;
constexpr std::size_t kUsageColumn = 21, kReflexiveColumn = 22;
constexpr std::size_t kPrefixColumn = 26, kConjugationColumn = 27;
constexpr std::size_t kGermanColumn = 31, kGermanWidth = 20;
constexpr std::size_t kFrenchColumn = 51, kFrenchWidth = 25;
constexpr std::size_t kMetaphonyColumn = 76;

// Byte offsets where the columns 1 to 76 of a line start; a column beyond the end of the line
// starts at the line's end. Only the first 76 letters are scanned, so a long line costs nothing
// more here.
class ColumnOffsets {
 public:
  explicit ColumnOffsets(std::string_view line) : line_(line) {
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

 private:
  std::string_view line_;
  std::array<std::size_t, kMetaphonyColumn + 1 + 1> offsets_{};
};

TVerb ParseLine(std::string_view line) {
  const ColumnOffsets columns(line);
  TVerb verb;
  verb.Verb = TrimRightSpaces(columns.Field(kVerbColumn, kVerbWidth));
  verb.Usage = columns.Flag(kUsageColumn);
  verb.ReflexiveCase = columns.Flag(kReflexiveColumn);
  verb.PrefixKind = columns.Flag(kPrefixColumn);
  verb.Conjugation = columns.Flag(kConjugationColumn);
  verb.German = TrimRightSpaces(columns.Field(kGermanColumn, kGermanWidth));
  verb.French = TrimRightSpaces(columns.Field(kFrenchColumn, kFrenchWidth));
  if (verb.Conjugation == "M") {
    // "Sg2,Sg3" split at the first comma; nothing is trimmed but the end of the whole text.
    const std::string metaphony = TrimRightSpaces(columns.Field(kMetaphonyColumn));
    const std::size_t comma = metaphony.find(',');
    if (comma == std::string::npos) {
      verb.Sg2.clear();
      verb.Sg3 = metaphony;
    } else {
      verb.Sg2 = metaphony.substr(0, comma);
      verb.Sg3 = metaphony.substr(comma + 1);
    }
  }
  return verb;
}

// Calls `onLine` with each line that is neither empty nor a comment, without its line end.
template <typename OnLine>
void ForEachDataLine(std::string_view bytes, OnLine onLine) {
  // A line ends at the first CR or LF. Each is found with memchr, far faster than a byte loop,
  // and only searched again once the reading has passed it, so that a file of lone CRs (or LFs)
  // is not searched to its end for every line.
  std::size_t nextLf = std::min(bytes.find('\n'), bytes.size());
  std::size_t nextCr = std::min(bytes.find('\r'), bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (nextLf < pos) nextLf = std::min(bytes.find('\n', pos), bytes.size());
    if (nextCr < pos) nextCr = std::min(bytes.find('\r', pos), bytes.size());
    const std::size_t end = std::min(nextLf, nextCr);
    const std::string_view line = bytes.substr(pos, end - pos);
    pos = end;
    if (pos < bytes.size()) {
      pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
    }
    if (line.empty() || line.front() == '#') continue;
    onLine(line);
  }
}

}  // namespace

std::string TrimRightSpaces(std::string_view text) {
  // A blank is one byte and never part of a longer letter, so trimming bytes trims letters.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

void ParseVerbs(std::string_view bytes, TVerbs& verbs) {
  if (const std::size_t eof = bytes.find(kEndOfFile); eof != std::string_view::npos) {
    bytes = bytes.substr(0, eof);
  }
  // Counting first lets the list grow once: a record is large, and moving 100,000 of them on
  // every growth would cost more than reading them.
  std::size_t count = 0;
  ForEachDataLine(bytes, [&](std::string_view) { ++count; });
  verbs.reserve(verbs.size() + count);
  ForEachDataLine(bytes, [&](std::string_view line) { verbs.push_back(ParseLine(line)); });
}

void LoadVerbsFile(const std::string& path, TVerbs& verbs) {
  ParseVerbs(ReadFileBytes(path), verbs);
}

void LoadVerbs(TVerbs& verbs) {
  LoadVerbsFile(VerbsFileName, verbs);
}
