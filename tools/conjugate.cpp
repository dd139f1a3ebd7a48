// tarvelon-conjugate: conjugates the verbs typed on standard input, one per line, as the
// conjugation window does, with the verb list and irregular forms of the working directory or of
// the folder given with --data.
//
// Output, one line per input line, tab-separated: the text, then "ignored" for a text shorter
// than ShortestVerbText bytes; otherwise the category and the six cells (singular persons 1-3,
// plural 1-3), the third person singular with the pronoun of the gender --gender names. With
// --check it reads no verbs but checks the two files and reports what it finds in them.
#include <getopt.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>

#include "analysis.h"
#include "conjugation.h"
#include "fileio.h"
#include "irregulars.h"
#include "listcheck.h"
#include "tables.h"
#include "verbs.h"

namespace {

constexpr const char* kProgram = "tarvelon-conjugate";
// The usage text, in two parts around the shortest text that is conjugated (ShortestVerbText).
constexpr const char* kUsageBeforeShortest =
    R"(Usage: tarvelon-conjugate [--data DIR] [--gender m|f|n]
  or:  tarvelon-conjugate --check [--data DIR]
Conjugates Luxembourgish verbs in the present indicative: one verb per line on
standard input, one line of forms per verb on standard output.

  --data DIR   read verbes.txt and irreguliers.txt from DIR instead of the
               working directory (the package installs them in
               )" TARVELON_PACKAGE_DATA_DIR R"()
  --gender G   the pronoun of the third person singular: m "hien" (the
               default), f "si" or n "hatt"; an impersonal verb keeps "ët"
  --check      conjugate nothing: check verbes.txt and irreguliers.txt and
               report each place the program would misread, one line each
               (FILE:LINE:COLUMN: message), then a summary line
  --help       show this help and exit
  --version    show the version and exit

Each output line is tab-separated: the text read, then "ignored" for a text
shorter than )";
constexpr const char* kUsageAfterShortest =
    R"( bytes; otherwise its category (listed, ieren-loan, prefixed or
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

// What the command line asks for.
struct TCommand {
  enum class TAction { Conjugate, Check, Help, Version };
  TAction Action = TAction::Conjugate;
  // The folder of the data files; empty for the working directory (--data takes no empty one).
  std::filesystem::path DataDir;
  // The gender of the third person singular: one of Genders.
  std::string_view Gender = Masculine;
};

// What is wrong with a command line, as its message says it.
struct TCommandLineError {
  std::string Problem;
};

// The command line as a command, or what is wrong with it. --help and --version end the parsing:
// what follows them is not looked at.
std::variant<TCommand, TCommandLineError> ParseCommandLine(int argc, char** argv) {
  enum { kHelp = 256, kVersion, kData, kCheck, kGender };
  static const option kOptions[] = {
      {"help", no_argument, nullptr, kHelp},           {"version", no_argument, nullptr, kVersion},
      {"data", required_argument, nullptr, kData},     {"check", no_argument, nullptr, kCheck},
      {"gender", required_argument, nullptr, kGender}, {nullptr, 0, nullptr, 0},
  };
  TCommand command;
  opterr = 0;  // the messages below name the program, not the path it was started by
  for (;;) {
    const int previous = optind;
    const int option = getopt_long(argc, argv, ":", kOptions, nullptr);
    if (option == -1) break;
    switch (option) {
      case kHelp:
        command.Action = TCommand::TAction::Help;
        return command;
      case kVersion:
        command.Action = TCommand::TAction::Version;
        return command;
      case kData:
        if (*optarg == '\0') return TCommandLineError{"option '--data' needs a folder"};
        command.DataDir = optarg;
        break;
      case kCheck:
        command.Action = TCommand::TAction::Check;
        break;
      case kGender: {
        const auto* gender = std::find(Genders.begin(), Genders.end(), std::string_view(optarg));
        if (gender == Genders.end()) {
          return TCommandLineError{"option '--gender' takes m, f or n, not '" +
                                   std::string(optarg) + "'"};
        }
        command.Gender = *gender;
        break;
      }
      case ':':
        return TCommandLineError{"option '" + std::string(argv[previous]) +
                                 "' requires an argument"};
      default:
        // An unknown long option, or an unknown short one within argv[previous].
        if (optopt != 0) {
          return TCommandLineError{std::string("invalid option -- '") + static_cast<char>(optopt) +
                                   "'"};
        }
        return TCommandLineError{"unrecognized option '" + std::string(argv[previous]) + "'"};
    }
  }
  if (optind < argc) {
    const bool readsVerbs = command.Action == TCommand::TAction::Conjugate;
    return TCommandLineError{"unexpected argument '" + std::string(argv[optind]) + "'" +
                             (readsVerbs ? " (the verbs are read from standard input)" : "")};
  }
  return command;
}

// A wrong command line: one line saying what is wrong and the usual hint, status 2.
int CommandLineError(const TCommandLineError& error) {
  std::cerr << kProgram << ": " << error.Problem << "\nTry '" << kProgram
            << " --help' for more information.\n";
  return 2;
}

// A data file that cannot be read: one line naming it, status 1.
int FileError(const EInOutError& error, const TCommand& command) {
  std::cerr << kProgram << ": " << FileErrorText(error);
  // Started in a folder without a verb list: say where the installed one is.
  if (command.DataDir.empty() && error.FileName() == VerbsFileName) {
    std::cerr << " (give the folder of a verb list with --data DIR; the package installs one "
                 "in " TARVELON_PACKAGE_DATA_DIR ")";
  }
  std::cerr << '\n';
  return 1;
}

// Calls `onLine` with each line of `in`, without its line end, read in large blocks (pays in
// ConjugateProcess/10000). A line ends at LF or CR LF; text after the last LF is a last line with
// no end. A CR elsewhere, even at the very end, is text: a line of standard input is a verb as
// typed, and the conjugator gives it back as it came, where the data files' reader (ForEachLine)
// also ends a line at a lone CR.
template <typename OnLine>
void ForEachInputLine(std::FILE* in, OnLine onLine) {
  std::string buffer;
  std::size_t pos = 0;  // where the next line starts in `buffer`
  for (bool atEnd = false; !atEnd;) {
    // Keep the unfinished line and read more after it.
    buffer.erase(0, pos);
    pos = 0;
    const std::size_t kept = buffer.size();
    buffer.resize(kept + kReadBlock);
    const std::size_t read = std::fread(buffer.data() + kept, 1, kReadBlock, in);
    buffer.resize(kept + read);
    atEnd = read == 0;
    const std::string_view bytes = buffer;
    for (std::size_t end; (end = bytes.find('\n', pos)) != std::string_view::npos; pos = end + 1) {
      std::string_view line = bytes.substr(pos, end - pos);
      if (line.ends_with('\r')) line.remove_suffix(1);
      onLine(line);
    }
    if (atEnd && pos < bytes.size()) onLine(bytes.substr(pos));
  }
}

// Conjugates each line of `in` onto standard output, one line of answers per line.
// `gender` chooses the pronoun of the third person singular.
void ConjugateLines(std::FILE* in, const TVerbs& verbs, const TIrregularForms& irregulars,
                    std::string_view gender) {
  const TVerbIndex index(verbs);
  std::ios::sync_with_stdio(false);
  // The answers are gathered and written in large blocks rather than one write per verb.
  std::string out;
  out.reserve(2 * kWriteBlock);
  TVerb scratch;  // the record built for a verb the list does not hold, line after line
  ForEachInputLine(in, [&](std::string_view line) {
    out += line;
    out += '\t';
    if (line.size() < ShortestVerbText) {
      out += "ignored";
    } else {
      const TVerbAnalysisView analysis = AnalyseVerbAsView(line, verbs, index, scratch);
      out += CategoryName(analysis.Category);
      AppendConjugationGrid(out, analysis.VerbRecord, irregulars, '\t', gender);
    }
    out += '\n';
    if (out.size() >= kWriteBlock) {
      std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
      out.clear();
    }
  });
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  std::cout.flush();
}

// Reports the problems of the verb list at `verbesPath` and its irregular forms at
// `irregularsPath` (which may be missing) on standard output, then a summary line. Status 0 when
// there are none, 1 when there are. Throws EInOutError when a file cannot be read.
int CheckFiles(const std::string& verbesPath, const std::string& irregularsPath) {
  const std::string verbes = ReadFileBytes(verbesPath);
  const std::string irregulars = ReadFileBytesIfPresent(irregularsPath).value_or("");
  const TListReport report = CheckVerbList(verbes, irregulars);
  for (const TListProblem& problem : report.Problems) {
    std::cout << ProblemLine(problem, verbesPath, irregularsPath) << '\n';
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

// Does what `command` asks; gives the exit status.
int Run(const TCommand& command) {
  const std::string verbesPath = (command.DataDir / VerbsFileName).string();
  const std::string irregularsPath = (command.DataDir / IrregularsFileName).string();
  try {
    switch (command.Action) {
      case TCommand::TAction::Help:
        std::cout << kUsageBeforeShortest << ShortestVerbText << kUsageAfterShortest;
        return 0;
      case TCommand::TAction::Version:
        std::cout << kProgram << " (Tarvelon) " TARVELON_VERSION "\n" << kVersionNotice;
        return 0;
      case TCommand::TAction::Check:
        return CheckFiles(verbesPath, irregularsPath);
      case TCommand::TAction::Conjugate:
        break;
    }
    TVerbs verbs;
    LoadVerbsFile(verbesPath, verbs);
    const TIrregularForms irregulars = TIrregularForms::Load(irregularsPath);
    ConjugateLines(stdin, verbs, irregulars, command.Gender);
    return 0;
  } catch (const EInOutError& error) {
    return FileError(error, command);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::variant<TCommand, TCommandLineError> parsed = ParseCommandLine(argc, argv);
  if (const auto* error = std::get_if<TCommandLineError>(&parsed)) return CommandLineError(*error);
  return Run(std::get<TCommand>(parsed));
}
