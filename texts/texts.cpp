#include "texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

struct TEntry {
  TText Id;
  std::string_view Name;
  std::string Value;
};

constexpr std::string_view kProgramName = "Tarvelon";
constexpr std::string_view kProgramCaption = "Lëtzebuergesch Verben";

std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string joined;
  for (std::string_view piece : pieces) joined += piece;
  return joined;
}

std::vector<TEntry> MakeEntries() {
  const std::string name(kProgramName);
  return {
      {TText::ProgramName, "programName", name},
      {TText::ProgramCaption, "programCaption", std::string(kProgramCaption)},
      {TText::MainCaption, "mainCaption", Joined({kProgramCaption, ": Indikativ Präsens"})},
      {TText::ExerciseMenu, "exerciseMenu", "Exercice"},
      {TText::NewExerciseItem, "newExerciseItem", "Neien Exercice"},
      {TText::ConjugationItem, "conjugationItem", "Konjugatioun"},
      {TText::ExitItem, "exitItem", "Verloossen"},
      {TText::SettingsMenu, "settingsMenu", "Astellungen"},
      {TText::QuestionsItem, "questionsItem", "Zuel vun de Froen ..."},
      {TText::Points100Item, "points100Item", "Punkten op 100"},
      {TText::HideInfinitiveItem, "hideInfinitiveItem", "Infinitiv verstoppen"},
      {TText::NoFrenchItem, "noFrenchItem", "-éieren Froen ewechloossen"},
      {TText::NoPluralItem, "noPluralItem", "Pluriel Froen ewechloossen"},
      {TText::HelpMenu, "helpMenu", "Hëllef"},
      {TText::HelpItem, "helpItem", "Hëllef"},
      {TText::AboutItem, "aboutItem", "Iwwer"},
      {TText::QuestionButton, "questionButton", "Fro"},
      {TText::AnswerButton, "answerButton", "Äntwert"},
      {TText::VerbLabel, "verbLabel", "Verb"},
      {TText::ConjugationLabel, "conjugationLabel", "Konjugatioun"},
      {TText::PresentLabel, "presentLabel", "Ind. Präsens"},
      {TText::QuestionsLabel, "questionsLabel", "Froen"},
      {TText::RightLabel, "rightLabel", "Richteg"},
      {TText::WrongLabel, "wrongLabel", "Falsch"},
      {TText::PointsLabel, "pointsLabel", "Punkten"},
      {TText::GermanName, "germanName", "Däitsch"},
      {TText::FrenchName, "frenchName", "Franséisch"},
      {TText::AnswerName, "answerName", "Äntwert"},
      {TText::VerdictName, "verdictName", "Bewäertung"},
      {TText::QuestionNumberDescription, "questionNumberDescription",
       "Nummer vun der Fro an Zuel vun de Froen"},
      {TText::VerbDescription, "verbDescription", "Infinitiv vum gefrote Verb"},
      {TText::GermanDescription, "germanDescription", "Däitsch Iwwersetzung vum Verb"},
      {TText::FrenchDescription, "frenchDescription", "Franséisch Iwwersetzung vum Verb"},
      {TText::PersonDescription, "personDescription", "Gefrot Persoun, Zuel a Geschlecht"},
      {TText::AnswerDescription, "answerDescription",
       "Hei d'konjugéiert Verb mat sengem Pronom aginn"},
      {TText::VerdictDescription, "verdictDescription",
       "Richteg oder falsch, mat der richteger Äntwert"},
      {TText::QuestionsDescription, "questionsDescription", "Zuel vun de beäntwerte Froen"},
      {TText::RightDescription, "rightDescription", "Zuel vun de richtegen Äntwerten"},
      {TText::WrongDescription, "wrongDescription", "Zuel vun de falschen Äntwerten"},
      {TText::PointsDescription, "pointsDescription", "Punkte bis elo, op 60 oder op 100"},
      {TText::QuestionButtonDescription, "questionButtonDescription",
       "Eng nei Fro stellen oder d'Äntwert kontrolléieren"},
      {TText::QuestionsPrompt, "questionsPrompt", "Zuel vun de Froen"},
      {TText::VerbPrompt, "verbPrompt", "Indikativ Präsens vu wellechem Verb"},
      {TText::OkButton, "okButton", "OK"},
      {TText::CancelButton, "cancelButton", "Ofbriechen"},
      {TText::GoOnButton, "goOnButton", "Weidermaachen"},
      {TText::EndProgramButton, "endProgramButton", "Programm verloossen"},
      {TText::EndOfExercise, "endOfExercise", "Enn vum Exercice..."},
      {TText::NoVerbsToConjugate, "noVerbsToConjugate",
       "Et si keng Verbe gelueden (\"verbes.txt\"), dofir ka keng Konjugatioun gewise ginn."},
      {TText::UnknownFailure, "unknownFailure", "Onbekannte Feeler"},
      {TText::ConjugationTitle, "conjugationTitle", "Indikativ Präsens "},
      {TText::ConjugationTitleDescription, "conjugationTitleDescription",
       "D'Verb, vun deem d'Forme gewise ginn"},
      {TText::GridName, "gridName", "Konjugatiounstabell"},
      {TText::GridDescription, "gridDescription",
       "Déi sechs Forme vum Indikativ Präsens: Singulier a Pluriel, fir déi 1., 2. an 3. Persoun"},
      {TText::SingularTitle, "singularTitle", "Singulier"},
      {TText::PluralTitle, "pluralTitle", "Pluriel"},
      {TText::FirstPersonTitle, "firstPersonTitle", "1. Persoun"},
      {TText::SecondPersonTitle, "secondPersonTitle", "2. Persoun"},
      {TText::ThirdPersonTitle, "thirdPersonTitle", "3. Persoun"},
      {TText::DetailsName, "detailsName", "Erklärung"},
      {TText::DetailsDescription, "detailsDescription", "Wéi de Programm op dës Forme komm ass"},
      {TText::CloseButton, "closeButton", "Zoumaachen"},
      {TText::ConjugationCloseDescription, "conjugationCloseDescription",
       "D'Fënster mat der Konjugatioun zoumaachen"},
      {TText::HelpCaption, "helpCaption", Joined({kProgramName, ": Programm Hëllef"})},
      {TText::HelpDescription, "helpDescription", Joined({"Hëllef zum Programm ", kProgramName})},
      {TText::HelpTextName, "helpTextName", "Text vun der Hëllef"},
      {TText::HelpTextDescription, "helpTextDescription",
       "Erklärunge vum Programm, vu senge Menüspunkten a vum Exercice"},
      {TText::HelpCloseDescription, "helpCloseDescription", "D'Hëllef zoumaachen"},
      {TText::AboutTitle, "aboutTitle", Joined({"Iwwer ", kProgramName, "."})},
      {TText::AboutTitleDescription, "aboutTitleDescription", "Titel vun der Informatioun"},
      {TText::AboutTextDescription, "aboutTextDescription", "Numm, Zweck a Versioun vum Programm"},
      {TText::AboutCloseDescription, "aboutCloseDescription",
       Joined({"D'Informatioun iwwer ", kProgramName, " zoumaachen"})},
      {TText::AccentGroupName, "accentGroupName", "Buschtawe mat Akzent"},
      {TText::QuestionsSettingDescription, "questionsSettingDescription",
       "Gëllt vum nächsten \"Neien Exercice\" un; op mannst 5"},
      {TText::ConjugateButton, "conjugateButton", "Konjugéieren"},
      {TText::OwnListHeading, "ownListHeading", "Eng eege Lëscht vu Verben"},
      {TText::OwnListDescription, "ownListDescription",
       "D'Fichiere ginn nëmmen op dësem Apparat gelies a ginn néierens geschéckt. Déi nei Lëscht "
       "gëllt bis d'Säit nei geluede gëtt."},
      {TText::VerbsFileLabel, "verbsFileLabel", "Lëscht vun de Verben (verbes.txt)"},
      {TText::IrregularsFileLabel, "irregularsFileLabel",
       "Onreegelméisseg Formen (irreguliers.txt, wann et ee gëtt)"},
      {TText::LoadListButton, "loadListButton", "Iwwerpréiwen a benotzen"},
      {TText::NoVerbsFileChosen, "noVerbsFileChosen",
       "Wielt fir d'éischt de Fichier mat der Lëscht vun de Verben (verbes.txt)."},
      {TText::ReportHeading, "reportHeading", "Wat d'Iwwerpréiwung fonnt huet"},
  };
}

const std::vector<TEntry>& Entries() {
  static const std::vector<TEntry> entries = MakeEntries();
  return entries;
}

}  // namespace

const std::string& TextOf(TText text) {
  const std::vector<TEntry>& entries = Entries();
  return std::find_if(entries.begin(), entries.end(),
                      [text](const TEntry& entry) { return entry.Id == text; })
      ->Value;
}

std::vector<TNamedText> AllTexts() {
  std::vector<TNamedText> texts;
  for (const TEntry& entry : Entries()) texts.push_back({entry.Name, entry.Value});
  return texts;
}

std::string ExerciseOverText() {
  return "Den Exercice ass eriwwer. En neien Exercice fänkt Dir mat \"" +
         TextOf(TText::NewExerciseItem) + "\" am Menü \"" + TextOf(TText::ExerciseMenu) + "\" un.";
}

std::string DrawRefusalText(TDrawRefusal refusal) {
  switch (refusal) {
    case TDrawRefusal::None:
      break;
    case TDrawRefusal::NoVerbs:
      return "Et si keng Verbe gelueden (\"verbes.txt\"), dofir ka keng Fro gestallt ginn.";
    case TDrawRefusal::OnlyIerenVerbs:
      return "All d'Verben aus der Lëscht hunn d'Endung \"-éieren\": mat \"" +
             TextOf(TText::NoFrenchItem) + "\" bleift keng Fro iwwreg.";
    case TDrawRefusal::NoFormsToAsk:
      return "Vu kengem Verb aus der Lëscht stinn d'Formen an \"irreguliers.txt\", dofir ka keng "
             "Fro gestallt ginn.";
  }
  return {};
}

std::string AccentButtonDescription(std::string_view letter, std::string_view key) {
  return Joined(
      {"Setzt de Buschtaf ", letter, " un d'Enn vun der Äntwert. Mat der Tastatur: ", key, "."});
}

namespace {

constexpr std::string_view kListStays = " D'Lëscht, déi am Gebrauch ass, bleift.";

std::string Quoted(std::string_view text) {
  return Joined({"\"", text, "\""});
}

// "1 Verb", "2 Verben": the noun after a number.
std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::string ListUnreadableText(std::string_view file) {
  return Joined({"De Fichier ", Quoted(file), " konnt net gelies ginn.", kListStays});
}

std::string NotTextText(std::string_view file) {
  return Joined({Quoted(file),
                 " ass keen Textfichier: en huet Zeechen, déi an engem Text net virkommen.",
                 kListStays});
}

std::string NotVerbListText(std::string_view file) {
  return Joined({Quoted(file),
                 " ass keng Lëscht vu Verben: keng Zeil huet an der Kolonn 27 eng Klass vun der "
                 "Konjugatioun (R, S, M oder I).",
                 kListStays});
}

std::string NotIrregularsText(std::string_view file) {
  return Joined({Quoted(file),
                 " huet keng onreegelméisseg Formen: et steet keng Sektioun wéi [sinn] dran.",
                 kListStays});
}

std::string ListReportSummary(std::size_t verbCount, std::size_t sectionCount,
                              std::size_t problemCount) {
  std::string text = Counted(verbCount, "Verb", "Verben") + " an " +
                     Counted(sectionCount, "Sektioun", "Sektioune") +
                     " mat onreegelméissege Forme gelies: ";
  if (problemCount == 0) return text + "kee Problem fonnt.";
  return text + Counted(problemCount, "Problem", "Problemer") + " fonnt.";
}

std::string ListInUseText(std::size_t verbCount) {
  return "Déi nei Lëscht ass am Gebrauch, mat " + Counted(verbCount, "Verb", "Verben") +
         ". En neien Exercice huet ugefaangen.";
}

std::string AboutNoticeText(std::string_view version, int year, int month) {
  static constexpr std::array<std::string_view, 12> months{
      "Januar", "Februar", "Mäerz",     "Abrëll",  "Mee",      "Juni",
      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  std::string text = Joined({kProgramName,
                             " ass e Programm, deen Exercicen iwwert d'Konjugatioun vun de "
                             "lëtzebuergesche Verben am Indikativ Präsens generéiert.\r\r",
                             "Versioun ", version});
  // Without a release month that it can read, the line gives the version alone.
  if (month >= 1 && month <= 12) {
    text +=
        Joined({" vum ", months[static_cast<std::size_t>(month - 1)], " "}) + std::to_string(year);
  }
  return text;
}
