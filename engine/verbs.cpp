#include "verbs.h"

#include "fileio.h"
#include "utf8.h"
#include "verbrules.h"  // the flag tests, inline: they need nothing but the record

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z: nothing after it is read

// Calls `onLine` with each line that is neither empty nor a comment, without its line end.
template <typename OnLine>
void ForEachDataLine(std::string_view bytes, OnLine onLine) {
  ForEachLine(bytes, [&](std::string_view line) {
    if (IsDataLine(line)) onLine(line);
  });
}

}  // namespace

TVerb ParseVerbLine(std::string_view line) {
  const TVerbColumns columns(line);
  TVerb verb;
  verb.Verb = TrimRightSpaces(columns.Field(kVerbColumn, kVerbWidth));
  verb.Usage = columns.Flag(kUsageColumn);
  verb.ReflexiveCase = columns.Flag(kReflexiveColumn);
  verb.PrefixKind = columns.Flag(kPrefixColumn);
  verb.Conjugation = columns.Flag(kConjugationColumn);
  verb.German = TrimRightSpaces(columns.Field(kGermanColumn, kGermanWidth));
  verb.French = TrimRightSpaces(columns.Field(kFrenchColumn, kFrenchWidth));
  if (IsMetaphony(verb)) {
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

std::string TrimRightSpaces(std::string_view text) {
  // A blank is one byte and never part of a longer letter, so trimming bytes trims letters.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string_view ReadablePart(std::string_view bytes) {
  return bytes.substr(0, bytes.find(kEndOfFile));
}

void ParseVerbs(std::string_view bytes, TVerbs& verbs) {
  bytes = ReadablePart(bytes);
  // Counting first lets the list grow once, where a record is large and every growth moves them
  // all: pays in LoadVerbs/100000.
  std::size_t count = 0;
  ForEachDataLine(bytes, [&](std::string_view) { ++count; });
  verbs.reserve(verbs.size() + count);
  ForEachDataLine(bytes, [&](std::string_view line) { verbs.push_back(ParseVerbLine(line)); });
}

void LoadVerbsFile(const std::string& path, TVerbs& verbs) {
  ParseVerbs(ReadFileBytes(path), verbs);
}

void LoadVerbs(TVerbs& verbs) {
  LoadVerbsFile(VerbsFileName, verbs);
}
