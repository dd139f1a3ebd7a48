// The check of a verb list before it is handed out: every place where the program reads
// "verbes.txt" or "irreguliers.txt" otherwise than its author most likely meant, with what the
// program will do there. The program itself reads such lines silently; only this check speaks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TListFile { Verbs, Irregulars };

// One problem, located as editors and compilers locate one.
struct TListProblem {
  TListFile File = TListFile::Verbs;
  std::size_t Line = 0;    // from 1, line ends counted as the readers count them
  std::size_t Column = 0;  // from 1, in letters as the verb-list reader counts them
  std::string Message;     // what is wrong, then what the program does with it

  friend bool operator==(const TListProblem&, const TListProblem&) = default;
};

struct TListReport {
  std::vector<TListProblem> Problems;  // the verb list first, then by line and column
  std::size_t VerbCount = 0;           // the records the program makes of the list
  std::size_t SectionCount = 0;        // the sections of the irregular forms
};

// Checks the bytes of a verb list and of its irregular forms (empty when there are none), each
// read exactly as the program reads it.
TListReport CheckVerbList(std::string_view verbs, std::string_view irregulars);

// One problem as a line of the report, "file:line:column: message", the files named `verbsName`
// and `irregularsName` as the user named them.
std::string ProblemLine(const TListProblem& problem, std::string_view verbsName,
                        std::string_view irregularsName);
