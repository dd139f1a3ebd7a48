// Every text of the two front ends that the engine and the exercise do not make themselves: the
// captions of windows, menus, buttons and labels, what a screen reader hears beside them, the
// messages, the help text and the About text. UTF-8 and Qt-free, so that the desktop windows and
// the web page show and say the same words; each is written here once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exercise.h"

// The texts with a fixed wording. A name ending in Name is a screen reader's name for a component
// that shows no caption of its own; one ending in Description adds what the component is for.
enum class TText {
  ProgramName,     // "Tarvelon"
  ProgramCaption,  // message and input boxes, the conjugation window
  MainCaption,
  // The main window's menus and their items.
  ExerciseMenu,
  NewExerciseItem,
  ConjugationItem,
  ExitItem,
  SettingsMenu,
  QuestionsItem,
  Points100Item,
  HideInfinitiveItem,
  NoFrenchItem,
  NoPluralItem,
  HelpMenu,
  HelpItem,
  AboutItem,
  // The main window's components.
  QuestionButton,  // "Fro", also the question label before the first question
  AnswerButton,
  VerbLabel,
  ConjugationLabel,
  PresentLabel,
  QuestionsLabel,
  RightLabel,
  WrongLabel,
  PointsLabel,
  GermanName,
  FrenchName,
  AnswerName,
  VerdictName,
  QuestionNumberDescription,
  VerbDescription,
  GermanDescription,
  FrenchDescription,
  PersonDescription,
  AnswerDescription,
  VerdictDescription,
  QuestionsDescription,
  RightDescription,
  WrongDescription,
  PointsDescription,
  QuestionButtonDescription,
  // The input boxes, the message boxes and the error report.
  QuestionsPrompt,
  VerbPrompt,
  OkButton,
  CancelButton,
  GoOnButton,
  EndProgramButton,
  EndOfExercise,
  NoVerbsToConjugate,
  UnknownFailure,
  // The conjugation window.
  ConjugationTitle,  // before the first verb
  ConjugationTitleDescription,
  GridName,
  GridDescription,
  SingularTitle,
  PluralTitle,
  FirstPersonTitle,
  SecondPersonTitle,
  ThirdPersonTitle,
  DetailsName,
  DetailsDescription,
  CloseButton,  // "Zoumaachen", in each secondary window
  ConjugationCloseDescription,
  // The help window.
  HelpCaption,
  HelpDescription,
  HelpTextName,
  HelpTextDescription,
  HelpCloseDescription,
  // The About notice.
  AboutTitle,
  AboutTitleDescription,
  AboutTextDescription,
  AboutCloseDescription,
};

// The text itself.
const std::string& TextOf(TText text);

// One text with the name by which the web page asks for it ("newExerciseItem").
struct TNamedText {
  std::string_view Name;
  std::string_view Value;
};

// Every text of TText, in its order.
std::vector<TNamedText> AllTexts();

// Said when "Fro" is pressed after the last question: the exercise is over, and the menu and item
// that start a new one, by their captions.
std::string ExerciseOverText();

// Why no question can be drawn, for the learner; empty for TDrawRefusal::None.
std::string DrawRefusalText(TDrawRefusal refusal);

// What an accent button does: it puts `letter` at the end of the answer, and `key` types it too.
std::string AccentButtonDescription(std::string_view letter, std::string_view key);

// The help text for a list of `verbCount` verbs, one entry per line; a paragraph is one line that
// the window wraps, and an empty entry separates blocks.
std::vector<std::string> HelpTextLines(std::size_t verbCount);

// The About text for `version`: the program's purpose, then after an empty line (two carriage
// returns) the version and the month of its release, "Versioun 1.1 vum Dezember 2026", or the
// version alone when `month` is not 1 to 12.
std::string AboutNoticeText(std::string_view version, int year, int month);
