// tarvelon-conjugate: conjugates the verbs typed on standard input, one per line, as the
// conjugation window does, with the verb list and irregular forms of the working directory or of
// the folder given with --data.
//
// Output, one line per input line, tab-separated: the text, then "ignored" for a text shorter
// than 4 bytes; otherwise the category and the six cells (singular persons 1-3, plural 1-3).
// With --check it reads no verbs but checks the two files and reports what it finds in them.
#include <getopt.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "analysis.h"
#include "conjugation.h"
#include "fileio.h"
#include "irregulars.h"
#include "listcheck.h"
#include "verbs.h"

namespace {

constexpr const char* kProgram = "tarvelon-conjugate";
constexpr const char* kUsage = R"(Usage: tarvelon-conjugate [--data DIR]
  or:  tarvelon-conjugate --check [--data DIR]
Conjugates Luxembourgish verbs in the present indicative: one verb per line on
standard input, one line of forms per verb on standard output.

  --data DIR   read verbes.txt and irreguliers.txt from DIR instead of the
               working directory (the package installs them in
               )" TARVELON_PACKAGE_DATA_DIR R"()
  --check      conjugate nothing: check verbes.txt and irreguliers.txt and
               report each place the program would misread, one line each
               (FILE:LINE:COLUMN: message), then a summary line
  --help       show this help and exit
  --version    show the version and exit

Each output line is tab-separated: the text read, then "ignored" for a text
shorter than 4 bytes; otherwise its category (listed, ieren-loan, prefixed or
unclear) and its six forms with their pronouns, singular persons 1-3 and plural
persons 1-3. Without irreguliers.txt the forms of irregular verbs are empty.

Exit status: 0 when every line was conjugated, or the check found nothing;
1 when a data file cannot be read, or the check found a problem; 2 for a wrong
command line.
)";

constexpr const char* kVersionNotice =
    "Copyright (C) 2026 The Tarvelon developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr std::size_t kWriteBlock = 64 * 1024;  // bytes of output gathered before a write
constexpr std::size_t kReadBlock = 64 * 1024;   // bytes of input read at a time

// Standard input cut into lines as std::getline cuts them, read in large blocks (pays in
// ConjugateProcess/10000): each line ends at an LF, which is removed; text after the last LF is a
// last line with no end.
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

// Reports the problems of the verb list at `verbesPath` and its irregular forms at
// `irregularsPath` (which may be missing) on standard output, then a summary line. Status 0 when
// there are none, 1 when there are. Throws EInOutError when a file cannot be read.
int CheckFiles(const std::string& verbesPath, const std::string& irregularsPath) {
  const std::string verbes = ReadFileBytes(verbesPath);
  const std::string irregulars = ReadFileBytesIfPresent(irregularsPath).value_or("");
  const TListReport report = CheckVerbList(verbes, irregulars);
  for (const TListProblem& problem : report.Problems) {
    std::cout << (problem.File == TListFile::Verbs ? verbesPath : irregularsPath) << ':'
              << problem.Line << ':' << problem.Column << ": " << problem.Message << '\n';
  }
  const std::size_t count = report.Problems.size();
  std::cout << "checked " << report.VerbCount << (report.VerbCount == 1 ? " verb" : " verbs")
            << " and " << report.SectionCount
            << (report.SectionCount == 1 ? " irregular section: " : " irregular sections: ");
  if (count == 0) {
    std::cout << "no problem found\n";
  } else {
    std::cout << count << (count == 1 ? " problem" : " problems") << " found\n";
  }
  return count == 0 ? 0 : 1;
}

// A wrong command line: one line saying what is wrong and the usual hint, status 2.
int CommandLineError(const std::string& problem) {
  std::cerr << kProgram << ": " << problem << "\nTry '" << kProgram
            << " --help' for more information.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  enum { kHelp = 256, kVersion, kData, kCheck };
  static const option kOptions[] = {{"help", no_argument, nullptr, kHelp},
                                    {"version", no_argument, nullptr, kVersion},
                                    {"data", required_argument, nullptr, kData},
                                    {"check", no_argument, nullptr, kCheck},
                                    {nullptr, 0, nullptr, 0}};
  // The data files are named relative to the working directory unless --data names a folder.
  std::filesystem::path dataDir;
  bool dataGiven = false;
  bool check = false;
  opterr = 0;  // the messages below name the program, not the path it was started by
  for (;;) {
    const int previous = optind;
    const int option = getopt_long(argc, argv, ":", kOptions, nullptr);
    if (option == -1) break;
    switch (option) {
      case kHelp:
        std::cout << kUsage;
        return 0;
      case kVersion:
        std::cout << kProgram << " (Tarvelon) " TARVELON_VERSION "\n" << kVersionNotice;
        return 0;
      case kData:
        if (*optarg == '\0') return CommandLineError("option '--data' needs a folder");
        dataDir = optarg;
        dataGiven = true;
        break;
      case kCheck:
        check = true;
        break;
      case ':':
        return CommandLineError("option '" + std::string(argv[previous]) +
                                "' requires an argument");
      default:
        // An unknown long option, or an unknown short one within argv[previous].
        if (optopt != 0)
          return CommandLineError(std::string("invalid option -- '") + static_cast<char>(optopt) +
                                  "'");
        return CommandLineError("unrecognized option '" + std::string(argv[previous]) + "'");
    }
  }
  if (optind < argc) {
    return CommandLineError("unexpected argument '" + std::string(argv[optind]) + "'" +
                            (check ? "" : " (the verbs are read from standard input)"));
  }

  TVerbs verbs;
  TIrregularForms irregulars;
  try {
    if (check) {
      return CheckFiles((dataDir / VerbsFileName).string(),
                        (dataDir / IrregularsFileName).string());
    }
    LoadVerbsFile((dataDir / VerbsFileName).string(), verbs);
    irregulars = TIrregularForms::Load((dataDir / IrregularsFileName).string());
  } catch (const EInOutError& error) {
    std::cerr << kProgram << ": " << FileErrorText(error);
    // Started in a folder without a verb list: say where the installed one is.
    if (!dataGiven && error.FileName() == VerbsFileName) {
      std::cerr << " (give the folder of a verb list with --data DIR; the package installs one "
                   "in " TARVELON_PACKAGE_DATA_DIR ")";
    }
    std::cerr << '\n';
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
  TVerb scratch;  // the record built for a verb the list does not hold, line after line
  while (input.Next(line, endedByLineFeed)) {
    // Only a line end is removed: LF, or CR LF. A CR in the last line, with no LF after it, is
    // part of the text.
    if (endedByLineFeed && line.ends_with('\r')) line.remove_suffix(1);
    out += line;
    out += '\t';
    if (line.size() < ShortestVerbText) {
      out += "ignored";
    } else {
      const TVerbAnalysisView analysis = AnalyseVerbAsView(line, verbs, index, scratch);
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
