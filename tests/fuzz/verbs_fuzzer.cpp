// The verb-list reader on arbitrary bytes: every line end, byte 26, invalid UTF-8, lines of any
// length. Each record is compared with one built by the plain reference below; the check of a
// list runs over the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "irregulars.h"
#include "listcheck.h"
#include "reference_text.h"
#include "verbs.h"

namespace {

// Every line of the file (without its line end) up to a byte 26.
std::vector<std::string_view> AllLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1a'));
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    lines.push_back(bytes.substr(start, end - start));
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

TVerb ReferenceRecord(std::string_view line) {
  const std::vector<std::string_view> letters = ref::Letters(line);
  // Columns from 1, `last` included.
  const auto columns = [&](std::size_t first, std::size_t last) {
    return ref::Join(letters, first - 1, last);
  };
  const auto flag = [&](std::size_t column) {
    return column <= letters.size() ? std::string(1, letters[column - 1][0]) : std::string();
  };
  TVerb verb;
  verb.Verb = ref::TrimRightSpaces(columns(1, 20));
  verb.Usage = flag(21);
  verb.ReflexiveCase = flag(22);
  verb.PrefixKind = flag(26);
  verb.Conjugation = flag(27);
  verb.German = ref::TrimRightSpaces(columns(31, 50));
  verb.French = ref::TrimRightSpaces(columns(51, 75));
  // Assigned as a letter: the literal "-" draws a false -Wrestrict warning from GCC 12 at -O3.
  verb.Sg2 = '-';
  verb.Sg3 = '-';
  if (verb.Conjugation == "M") {
    const std::string forms = ref::TrimRightSpaces(columns(76, letters.size()));
    const std::size_t comma = forms.find(',');
    verb.Sg2 = comma == std::string::npos ? "" : forms.substr(0, comma);
    verb.Sg3 = comma == std::string::npos ? forms : forms.substr(comma + 1);
  }
  return verb;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);

  TVerbs verbs;
  NothingThrown("ParseVerbs", [&] { ParseVerbs(bytes, verbs); });

  const std::vector<std::string_view> lines = AllLines(bytes);
  // Never more records than the input has lines.
  FUZZ_CHECK(verbs.size() <= lines.size());

  std::size_t next = 0;
  for (std::string_view line : lines) {
    if (line.empty() || line.front() == '#') continue;
    FUZZ_CHECK(next < verbs.size());
    FUZZ_CHECK(verbs[next] == ReferenceRecord(line));
    ++next;
  }
  FUZZ_CHECK(next == verbs.size());

  // The check of a list reads the same records, the same bytes taken as the irregular forms too,
  // and whatever it finds, it places on a line of the file and says in readable text.
  TListReport report;
  NothingThrown("CheckVerbList", [&] { report = CheckVerbList(bytes, bytes); });
  FUZZ_CHECK(report.VerbCount == next);
  FUZZ_CHECK(report.SectionCount == TIrregularForms::Parse(bytes).SectionCount());
  for (const TListProblem& problem : report.Problems) {
    FUZZ_CHECK(problem.Line >= 1 && problem.Column >= 1);
    FUZZ_CHECK(problem.File != TListFile::Verbs || problem.Line <= lines.size());
    for (const std::string_view letter : ref::Letters(problem.Message)) {
      const auto byte = static_cast<unsigned char>(letter.front());
      FUZZ_CHECK(byte >= 0x20 && byte != 0x7F && (byte < 0x80 || letter.size() > 1));
    }
  }

  // The reader appends: a second pass over the same bytes repeats the same records.
  NothingThrown("ParseVerbs", [&] { ParseVerbs(bytes, verbs); });
  FUZZ_CHECK(verbs.size() == 2 * next);
  for (std::size_t i = 0; i < next; ++i) FUZZ_CHECK(verbs[next + i] == verbs[i]);
  return 0;
}
