// The web page's program: what the main window holds on the desktop (the verb list, its index,
// the irregular forms, the exercise and the random source), with one command for each thing the
// learner does on the page. Each command answers with one JSON object holding everything the page
// shows and says; the page only copies it into its elements. Plain C++: the page's WebAssembly
// calls it through exports.cpp, and the tests call it natively.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis.h"
#include "exercise.h"
#include "irregulars.h"
#include "verbs.h"

// The check marks of the page's settings, read at each press of "Fro"/"Äntwert" as the desktop
// reads its menu's check marks.
struct TWebSettings {
  bool NoFrench = false;
  bool NoPlural = false;
  bool HideInfinitive = false;
  bool PointsOn100 = false;
};

// One file a teacher chose: its name as the browser gives it, and its bytes.
struct TChosenFile {
  std::string_view Name;
  std::string_view Bytes;
};

// Why a teacher's files are not taken; None when they are.
enum class TListRefusal { None, NotText, NotVerbList, NotIrregulars };

// Whether the verb list `verbs` and the irregular forms `irregulars` (when chosen) can be drilled:
// neither may hold a zero byte (no text file does); at least one line of the verb list must have a
// conjugation class (R, S, M or I) in its column, which any verb list has and a text of another
// kind has not; and a chosen irregular-forms file that holds more than blanks needs a section.
// `file` is set to the name of the file refused.
TListRefusal CheckChosenList(const TChosenFile& verbs, const std::optional<TChosenFile>& irregulars,
                             std::string_view& file);

class TWebSession {
 public:
  // The shipped list and its irregular forms; `seed` starts the random source, once per page load.
  TWebSession(std::string_view verbs, std::string_view irregulars, std::uint64_t seed);

  // Every text of the page by its name, the accent keys, the number of questions.
  std::string Start() const;

  // "Fro" or "Äntwert" pressed with `typed` in the answer: draws a question, judges the answer, or
  // after the exercise's end says that it is over.
  std::string Press(std::string_view typed, const TWebSettings& settings);

  // "Neien Exercice".
  std::string NewExercise();

  // The number of questions typed: taken by QuestionsFromInput, or its conversion error.
  std::string SetQuestions(std::string_view text);

  // "Konjugatioun" for `typed`.
  std::string Conjugate(std::string_view typed) const;

  // The help text, for the list in use, and the About text.
  std::string Help() const;
  std::string About() const;

  // A teacher's list: checked as the conjugator's --check does, then drilled from a new exercise,
  // or refused with its reason while the list in use stays.
  std::string LoadList(const TChosenFile& verbs, const std::optional<TChosenFile>& irregulars);

  // A chosen file that the browser could not read: refused, the list in use stays.
  std::string Unreadable(std::string_view file) const;

 private:
  void Use(std::string_view verbs, std::string_view irregulars);

  TVerbs verbs_;
  std::optional<TVerbIndex> index_;
  TIrregularForms irregulars_;
  TExercise exercise_;
  TStdRandomSource random_;
};
