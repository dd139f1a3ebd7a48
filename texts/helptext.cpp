// The help text. Headings are framed or underlined with as many "=" or "-" as they have letters,
// so that the lines match in a monospaced font.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "texts.h"

namespace {

// Paragraphs that the desktop's menus and the web page's sections explain alike.
constexpr const char* kNewExerciseHelp =
    "Fänkt en neien Exercice un a setzt d'Zieler op Null zeréck. Dat ass néideg, wann en "
    "Exercice fäerdeg ass, an nodeems d'Zuel vun de Froe geännert gouf.";
constexpr const char* kConjugationHelp =
    "Weist den Indikativ Präsens vun (bal) all lëtzebuergeschem Verb un, dat Dir agitt. Méi "
    "Detailer dozou stinn hei ënnen am Abschnitt \"D'Konjugatioun affichéieren\".";
constexpr const char* kHelpHelp = "Dëse Programm-Hëllefstext uweisen.";
constexpr const char* kAboutHelp = "Weist Informatiounen iwwer de Programm \"%0\" un.";

// The five settings and what they do, with the line that closes them.
constexpr const char* kSettingsHelp[] = {
    "Zuel vun de Froen:",
    "------------------",
    "Hei gitt Dir an, wéi vill Froen en Exercice huet; wann Dir näischt ännert, sinn et 20. Déi "
    "nei Zuel gëllt eréischt, wann Dir \"Neien Exercice\" wielt.",
    "",
    "Punkten op 100:",
    "---------------",
    "Normalerweis ginn d'Punkte wéi an de lëtzebuergesche Schoulen ugewisen, mat engem Maximum "
    "vu 60. Mat dëser Astellung ass de Maximum 100, an d'Punkte sinn dann de Prozentsaz vun de "
    "richtegen Äntwerten.",
    "",
    "Infinitiv verstoppen:",
    "---------------------",
    "De lëtzebuergeschen Infinitiv gëtt net ugewisen, sou datt d'Verb och aus dem Franséischen "
    "oder aus dem Däitschen iwwersat muss ginn.",
    "",
    "-éieren Froen ewechloossen:",
    "---------------------------",
    "Keng Froe mat Verben, déi op -éieren ophalen, stellen (déi sinn alleguer reegelméisseg...).",
    "",
    "Pluriel Froen ewechloossen:",
    "---------------------------",
    "Keng Froe mat Konjugatioun am Pluriel stellen (de Pluriel ass bal ëmmer 100% reegelméisseg).",
    "",
    "Mat Ausnam vun der Zuel vun de Froe kënnen d'Astellungen och wärend dem Exercice "
    "geännert ginn.",
    "",
};

// A block of lines of the help text.
struct TBlock {
  const char* const* Lines;
  std::size_t Count;
};

template <std::size_t N>
constexpr TBlock Block(const char* const (&lines)[N]) {
  return {lines, N};
}

constexpr const char* kOpening[] = {
    "\"%0\" ass e Programm, deen Exercicen iwwert d'Konjugatioun vun de lëtzebuergesche "
    "Verben am Indikativ Präsens generéiert; d'Verbe ginn aus enger Lëscht mat %1 "
    "erausgesicht. De Programm kann och den Indikativ Präsens vun engem Verb affichéieren.",
    "",
};

// The desktop program's menus, item by item.
constexpr const char* kMenusBeforeSettings[] = {
    "====================",
    "= De Programm-Menü =",
    "====================",
    "",
    "Menüspunkt \"Exercice\".",
    "======================",
    "",
    "Neien Exercice:",
    "---------------",
    kNewExerciseHelp,
    "",
    "Konjugatioun:",
    "-------------",
    kConjugationHelp,
    "",
    "Zoumaachen:",
    "-----------",
    "De Programm verloossen.",
    "",
    "Menüspunkt \"Astellungen\".",
    "=========================",
    "",
};
constexpr const char* kMenusAfterSettings[] = {
    "Menüspunkt \"Hëllef\".",
    "====================",
    "",
    "Hëllef:",
    "-------",
    kHelpHelp,
    "",
    "Iwwer:",
    "------",
    kAboutHelp,
    "",
};

// The web page's sections, under the captions the page shows.
constexpr const char* kPageBeforeSettings[] = {
    "===============",
    "= Op der Säit =",
    "===============",
    "",
    "Exercice",
    "========",
    "",
    "Neien Exercice:",
    "---------------",
    kNewExerciseHelp,
    "",
    "Hëllef:",
    "-------",
    kHelpHelp,
    "",
    "Iwwer:",
    "------",
    kAboutHelp,
    "",
    "Astellungen",
    "===========",
    "",
};
constexpr const char* kPageAfterSettings[] = {
    "Konjugatioun",
    "============",
    "",
    kConjugationHelp,
    "",
    "Eng eege Lëscht vu Verben",
    "=========================",
    "",
    "Hei maacht Dir eng eege Lëscht vu Verben (\"verbes.txt\") op, an och, wann et ee gëtt, "
    "de Fichier mat den onreegelméissege Formen (\"irreguliers.txt\"). D'Säit iwwerpréift "
    "d'Lëscht, weist, wat se fonnt huet, a stellt duerno d'Froen aus där Lëscht. D'Fichiere "
    "ginn nëmmen op dësem Apparat gelies a ginn néierens geschéckt.",
    "",
};

// How an exercise goes, up to the paragraph on checking an answer, which differs.
constexpr const char* kExercise[] = {
    "====================",
    "= Exercice maachen =",
    "====================",
    "",
    // "ët" where today's spelling writes "et", on purpose: the exercise expects the pronoun of an
    // impersonal verb written so ("ët reent"), and this paragraph teaches it.
    "Mam Knäppchen \"Fro\" gëtt eng Fro generéiert: de Programm weist den Infinitiv an d'Persoun "
    "(an der 3. Persoun singulier och d'Geschlecht) un, an Dir tippt dat konjugéiert Verb an. "
    "Dobäi muss de betounte Pronom (\"pronom tonique\") benotzt ginn, also \"du\" an net "
    "\"de\", \"mir\" an net \"mer\". Nëmmen déi onperséinlech Verbe sinn eng Ausnam: do "
    "erwaart de Programm \"ët\" (wéi an \"ët reent\"). D'Buschtawen é, è, ë, ä, ö an ü gitt Dir "
    "mat de Knäppercher ënner der Äntwert an, oder mat der Tastatur: Alt+1 bis Alt+6, an der "
    "Reiefolleg vun de Knäppercher.",
    "",
};
constexpr const char* kCheckingOnTheDesktop[] = {
    "Wann d'Äntwert agetippt ass, klickt Dir op \"Äntwert\": de Programm kontrolléiert "
    "d'Äntwert a bréngt d'Zieler vun de richtegen a falschen Äntwerten an déi aktuell "
    "Punktzuel op de leschte Stand.",
    "",
};
constexpr const char* kCheckingOnThePage[] = {
    "Wann d'Äntwert agetippt ass, klickt Dir op \"Äntwert\" oder dréckt an der Äntwert op "
    "d'Tast \"Entrée\": de Programm kontrolléiert d'Äntwert a bréngt d'Zieler vun de "
    "richtegen a falschen Äntwerten an déi aktuell Punktzuel op de leschte Stand. Eng nei Fro "
    "stellt just de Knäppchen \"Fro\".",
    "",
};
constexpr const char* kExerciseEnd[] = {
    "Wann all d'Froen (20 oder esou vill, wéi ënner \"Astellungen\" gewielt goufen) beäntwert "
    "sinn, fänkt Dir mat \"Neien Exercice\" en neien Exercice un.",
    "",
};
constexpr const char* kConjugationFrame[] = {
    "===============================",
    "= D'Konjugatioun affichéieren =",
    "===============================",
    "",
};
constexpr const char* kConjugationFromTheMenu[] = {
    "Ënner \"Exercice\", \"Konjugatioun\" weist de Programm den Indikativ Präsens vun engem "
    "Verb un, dat Dir agitt (och hei ginn Alt+1 bis Alt+6 d'Buschtawen é, è, ë, ä, ö an ü). Fir "
    "%2 aus senger Lëscht ass d'Resultat richteg; bei engem Verb, dat hien net kennt, probéiert "
    "hien et just, ouni Garantie, virun allem well sech d'Metaphonèse an der 2. an 3. Persoun "
    "singulier net viraussoe léisst.",
};
constexpr const char* kConjugationOnThePage[] = {
    "Ënner \"Konjugatioun\" weist de Programm den Indikativ Präsens vun engem Verb un, dat Dir "
    "agitt (och hei ginn Alt+1 bis Alt+6 d'Buschtawen é, è, ë, ä, ö an ü). Fir %2 aus senger "
    "Lëscht ass d'Resultat richteg; bei engem Verb, dat hien net kennt, probéiert hien et just, "
    "ouni Garantie, virun allem well sech d'Metaphonèse an der 2. an 3. Persoun singulier net "
    "viraussoe léisst.",
};
constexpr const char* kConjugationDetails[] = {
    "",
    "Hei e puer Detailer, wat de Programm mécht a wéi vill ee sech op dat verloosse kann, wat hien "
    "ausrechent:",
    "",
    "1. Reegelméisseg Verben, d'Reegele vun der lëtzebuergescher Orthographie abegraff "
    "(\"dédoublement de la voyelle tonique\", \"dessonorisation de la consonne finale\"), gi "
    "praktesch ëmmer richteg konjugéiert. Feeler kommen nëmme vun trennbare Präfixen, déi net "
    "erkannt ginn.",
    "",
    "2. En onreegelméissegt Verb, dat de Programm net kennt, gëtt als Präfix plus e bekannt Verb "
    "ugesinn an nom Muster vun dësem Verb konjugéiert, zum Beispill \"virhunn\" wéi \"hunn\" oder "
    "\"sech ausdinn\" wéi \"dinn\".",
    "",
    "3. Verbe mat Metaphonèse: wann d'Verb hannert dem Präfix bekannt ass, ass d'Form normalerweis "
    "richteg "
    "(\"du behäls\"). Gëtt awer kee Präfix fonnt oder steet d'Verb hannert dem Präfix net an der "
    "Lëscht, da "
    "gëtt d'Verb als reegelméisseg behandelt, wat bei engem Verb mat Metaphonèse ëmmer falsch "
    "ass: \"joen\" gëtt zum Beispill als \"du jos, hie jot\" ugewisen amplaz \"du jees, hie "
    "jeet\".",
    "",
    "4. Verbe mat zwee Präfixe ginn net erkannt: \"agestoen\" gëtt zum Beispill als \"ech "
    "gestoen an\" ugewisen amplaz \"ech gestinn an\".",
    "",
    "5. Verben, déi de Programm net kennt, kréien ëmmer d'Reflexivpronomen am Akkusativ, wat bei "
    "engem Verb mam Dativ falsch ass: \"sech fléiwen\" gëtt zum Beispill als \"ech fléiwe mech\" "
    "ugewisen amplaz \"ech fléiwe mir\".",
};

// Every `placeholder` in `line` becomes `value`.
void ReplaceEvery(std::string& line, std::string_view placeholder, std::string_view value) {
  for (std::size_t at = line.find(placeholder); at != std::string::npos;
       at = line.find(placeholder, at + value.size())) {
    line.replace(at, placeholder.size(), value);
  }
}

}  // namespace

std::vector<std::string> HelpTextLines(std::size_t verbCount, TFrontEnd frontEnd) {
  // The list as the text counts it: "aus enger Lëscht mat 625 Verben", "Fir déi 625 Verben aus
  // senger Lëscht". "mat" and "déi" keep the number clear of the n-rule.
  const std::string count = std::to_string(verbCount);
  const std::string withVerbs = verbCount == 1 ? "engem Verb" : count + " Verben";
  const std::string theVerbs = verbCount == 1 ? "dat eent Verb" : "déi " + count + " Verben";
  const bool web = frontEnd == TFrontEnd::Web;
  const TBlock blocks[] = {
      Block(kOpening),
      web ? Block(kPageBeforeSettings) : Block(kMenusBeforeSettings),
      Block(kSettingsHelp),
      web ? Block(kPageAfterSettings) : Block(kMenusAfterSettings),
      Block(kExercise),
      web ? Block(kCheckingOnThePage) : Block(kCheckingOnTheDesktop),
      Block(kExerciseEnd),
      Block(kConjugationFrame),
      web ? Block(kConjugationOnThePage) : Block(kConjugationFromTheMenu),
      Block(kConjugationDetails),
  };
  std::vector<std::string> lines;
  for (const TBlock& block : blocks) {
    for (std::size_t i = 0; i < block.Count; ++i) {
      std::string line = block.Lines[i];
      ReplaceEvery(line, "%0", TextOf(TText::ProgramName));
      ReplaceEvery(line, "%1", withVerbs);
      ReplaceEvery(line, "%2", theVerbs);
      lines.push_back(std::move(line));
    }
  }
  return lines;
}
