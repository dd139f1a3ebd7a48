// Reads one data file with the program's own reader and prints what it found, so that the
// reader's peak memory can be measured on a hostile file (/usr/bin/time -v).
//   tarvelon-read-probe verbs FILE        records and the bytes of the longest field
//   tarvelon-read-probe irregulars FILE   sections
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "fileio.h"
#include "irregulars.h"
#include "verbs.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s verbs|irregulars FILE\n", argv[0]);
    return 2;
  }
  const std::string_view kind = argv[1];
  try {
    if (kind == "verbs") {
      TVerbs verbs;
      LoadVerbsFile(argv[2], verbs);
      std::size_t longest = 0;
      for (const TVerb& verb : verbs) {
        longest = std::max({longest, verb.Verb.size(), verb.German.size(), verb.French.size(),
                            verb.Sg2.size(), verb.Sg3.size()});
      }
      std::printf("%zu records, longest field %zu bytes\n", verbs.size(), longest);
    } else if (kind == "irregulars") {
      const TIrregularForms forms = TIrregularForms::Load(argv[2]);
      std::printf("%zu sections\n", forms.SectionCount());
    } else {
      std::fprintf(stderr, "unknown kind: %s\n", argv[1]);
      return 2;
    }
  } catch (const EInOutError& error) {
    std::fprintf(stderr, "%s\n", FileErrorText(error).c_str());
    return 1;
  }
  return 0;
}
