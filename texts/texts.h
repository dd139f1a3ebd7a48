// Every text of the two front ends that the engine and the exercise do not make themselves: the
// captions of windows, menus, buttons and labels, what a screen reader hears beside them, the
// messages, the help text and the About text. UTF-8 and Qt-free, so that the desktop windows and
// the web page show and say the same words; each is written here once.
#pragma once

#include <array>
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
  // The web page: what the desktop shows in its menus, windows and input boxes the page shows in
  // its own sections, and the teacher's own list, which only the page reads.
  AccentGroupName,
  QuestionsSettingDescription,
  ConjugateButton,
  OwnListHeading,
  OwnListDescription,
  VerbsFileLabel,
  IrregularsFileLabel,
  LoadListButton,
  NoVerbsFileChosen,
  ReportHeading,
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

// The six accented letters of the answer and the digit that types each with Alt, in the order of
// the accent buttons, left to right: é è ë ä ö ü.
struct TAccentKey {
  const char* letter;  // UTF-8, two bytes
  int digit;
};
inline constexpr std::array<TAccentKey, 6> kAccentKeys{
    {{"é", 1}, {"è", 2}, {"ë", 3}, {"ä", 4}, {"ö", 5}, {"ü", 6}}};

// Said when "Fro" is pressed after the last question: the exercise is over, and the menu and item
// that start a new one, by their captions.
std::string ExerciseOverText();

// Why no question can be drawn, for the learner; empty for TDrawRefusal::None.
std::string DrawRefusalText(TDrawRefusal refusal);

// What an accent button does: it puts `letter` at the end of the answer, and `key` types it too.
std::string AccentButtonDescription(std::string_view letter, std::string_view key);

// A teacher's list that the web page does not take, and why; the list in use stays. `file` is the
// name of the file as the learner chose it.
std::string ListUnreadableText(std::string_view file);  // the browser could not read it
std::string NotTextText(std::string_view file);         // it holds a zero byte: not a text file
std::string NotVerbListText(std::string_view file);     // no line has a conjugation class
std::string NotIrregularsText(std::string_view file);   // text, but no section

// The last line of the check of a teacher's list: how many verbs and sections were read and how
// many problems were found.
std::string ListReportSummary(std::size_t verbCount, std::size_t sectionCount,
                              std::size_t problemCount);

// Said once a teacher's list is in use: its number of verbs, and that a new exercise began.
std::string ListInUseText(std::size_t verbCount);

// Where a text is shown, where the two front ends differ: the desktop program has menus, the web
// page has sections with buttons and fields.
enum class TFrontEnd { Desktop, Web };

// The help text for a list of `verbCount` verbs, one entry per line; a paragraph is one line that
// the window wraps, and an empty entry separates blocks. It explains the menus of the desktop
// program or the sections of the web page.
std::vector<std::string> HelpTextLines(std::size_t verbCount,
                                       TFrontEnd frontEnd = TFrontEnd::Desktop);

// The About text for `version`: the program's purpose, then after an empty line (two carriage
// returns) the version and the month of its release, "Versioun 1.1 vum Dezember 2026", or the
// version alone when `month` is not 1 to 12.
std::string AboutNoticeText(std::string_view version, int year, int month);
