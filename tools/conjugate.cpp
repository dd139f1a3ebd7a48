// tarvelon-conjugate: conjugates the verbs typed on standard input, one per line, as the
// conjugation window does, with the verb list and irregular forms of the working directory.
//
// Output, one line per input line, tab-separated: the text, then "ignored" for a text shorter
// than 4 bytes; otherwise the category and the six cells (singular persons 1-3, plural 1-3).
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "analysis.h"
#include "conjugation.h"
#include "irregulars.h"
#include "verbs.h"

namespace {

constexpr std::size_t kShortestRequest = 4;  // bytes; the conjugation window refuses shorter texts
constexpr std::size_t kWriteBlock = 64 * 1024;  // bytes of output gathered before a write
constexpr std::size_t kReadBlock = 64 * 1024;   // bytes of input read at a time

// Standard input cut into lines as std::getline cuts them, read in large blocks: each line ends
// at an LF, which is removed; text after the last LF is a last line with no end.
class TLineReader {
 public:
  explicit TLineReader(std::FILE* in) : in_(in) {}

  // The next line, valid until the next call; false when the input is used up.
  // `endedByLineFeed` is false for a last line with no LF after it.
  bool Next(std::string_view& line, bool& endedByLineFeed) {
    for (;;) {
      const std::string_view rest = std::string_view(buffer_).substr(pos_);
      if (const std::size_t end = rest.find('\n'); end != std::string_view::npos) {
        line = rest.substr(0, end);
        endedByLineFeed = true;
        pos_ += end + 1;
        return true;
      }
      if (atEnd_) {
        if (rest.empty()) return false;
        line = rest;
        endedByLineFeed = false;
        pos_ = buffer_.size();
        return true;
      }
      // Keep the unfinished line and read more after it.
      buffer_.erase(0, pos_);
      pos_ = 0;
      const std::size_t kept = buffer_.size();
      buffer_.resize(kept + kReadBlock);
      const std::size_t read = std::fread(buffer_.data() + kept, 1, kReadBlock, in_);
      buffer_.resize(kept + read);
      if (read == 0) atEnd_ = true;
    }
  }

 private:
  std::FILE* in_;
  std::string buffer_;
  std::size_t pos_ = 0;
  bool atEnd_ = false;
};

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
  TLineReader input(stdin);
  std::string_view line;
  bool endedByLineFeed = false;
  // The answers are gathered and written in large blocks rather than one write per verb.
  std::string out;
  out.reserve(2 * kWriteBlock);
  while (input.Next(line, endedByLineFeed)) {
    // Only a line end is removed: LF, or CR LF. A CR in the last line, with no LF after it, is
    // part of the text.
    if (endedByLineFeed && line.ends_with('\r')) line.remove_suffix(1);
    out += line;
    out += '\t';
    if (line.size() < kShortestRequest) {
      out += "ignored";
    } else {
      const TVerbAnalysis analysis = AnalyseVerb(line, verbs, index);
      out += CategoryName(analysis.Category);
      AppendConjugationGrid(out, analysis.VerbRecord, irregulars, '\t');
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
