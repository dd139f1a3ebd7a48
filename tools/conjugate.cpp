// tarvelon-conjugate: conjugates the verbs typed on standard input, one per line, as the
// conjugation window does, with the verb list and irregular forms of the working directory.
//
// Output, one line per input line, tab-separated: the text, then "ignored" for a text shorter
// than 4 bytes; otherwise the category and the six cells (singular persons 1-3, plural 1-3).
#include <iostream>
#include <string>

#include "analysis.h"
#include "conjugation.h"
#include "irregulars.h"
#include "verbs.h"

namespace {

constexpr std::size_t kShortestRequest = 4;  // bytes; the conjugation window refuses shorter texts
constexpr std::size_t kWriteBlock = 64 * 1024;  // bytes of output gathered before a write

}  // namespace

int main() {
  TVerbs verbs;
  TIrregularForms irregulars;
  try {
    LoadVerbs(verbs);
    irregulars = TIrregularForms::Load(IrregularsFileName);
  } catch (const EInOutError& error) {
    const std::string message = error.what();
    // The irregular reader's message names its file already.
    if (message.starts_with(error.FileName() + ":")) {
      std::cerr << "tarvelon-conjugate: " << message << '\n';
    } else {
      std::cerr << "tarvelon-conjugate: " << error.FileName() << ": " << message << '\n';
    }
    return 1;
  }
  const TVerbIndex index(verbs);

  std::ios::sync_with_stdio(false);
  // std::cin is tied to std::cout, which would flush the output, one write per verb, before
  // every line read.
  std::cin.tie(nullptr);
  std::string line;
  // The answers are gathered and written in large blocks rather than one write per verb.
  std::string out;
  out.reserve(2 * kWriteBlock);
  while (std::getline(std::cin, line)) {
    // Only a line end is removed: LF, or CR LF. A CR in the last line, with no LF after it, is
    // part of the text.
    const bool endedByLineFeed = !std::cin.eof();
    if (endedByLineFeed && line.ends_with('\r')) line.pop_back();
    out += line;
    out += '\t';
    if (line.size() < kShortestRequest) {
      out += "ignored";
    } else {
      const TVerbAnalysis analysis = AnalyseVerb(line, verbs, index);
      out += CategoryName(analysis.Category);
      for (const std::string& cell : ConjugationGrid(analysis.VerbRecord, irregulars)) {
        out += '\t';
        out += cell;
      }
    }
    out += '\n';
    if (out.size() >= kWriteBlock) {
      std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
      out.clear();
    }
  }
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  std::cout.flush();
  return 0;
}
