#include "explanation.h"

#include <string_view>

#include "tables.h"

namespace {

using enum TVerbCategory;

// What a listed verb's class means, after the quoted verb. An unknown class adds nothing.
std::string_view ListedSentence(std::string_view conjugation) {
  if (conjugation == "I") return " ass en onregelméissegt Verb.";
  if (conjugation == "M")
    return " ass e Verb mat Metaphonèse an deer 2. an 3. Persoun singulier vum Indikativ Präsens.";
  if (conjugation == "R") return " huet e regelméissegen Indikativ Präsens.";
  if (conjugation == "S")
    return " huet e regelméissegen Indikativ Präsens, huet awer fir eng oder méi Persounen eng"
           " speziell Form, déi op d'Regele vun der lëtzebuergescher Orthographie zeréckzeféiere"
           " sinn.";
  return "";
}

// The model a prefixed verb follows: the class it borrowed from its base verb.
std::string_view PrefixedModel(std::string_view conjugation) {
  if (conjugation == "I") return " onregelméissegt Verb.";
  if (conjugation == "M") return " Verb mat Metaphonèse.";
  if (conjugation == "R") return " regelméissegen Indikativ Präsens.";
  if (conjugation == "S")
    return " regelméissegen Indikativ Präsens mat Particularitéite wéinst den"
           " Orthographie-Regelen.";
  return "";
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string SecondLine(const TVerbAnalysis& analysis) {
  switch (analysis.Category) {
    case vcIerenLoan:
      return "D'Endung \"éieren\" suggeréiert dass d'Verb direkt aus dem Franséischen iwwerholl"
             " ass. De Programm geet duefir dervun aus dass d'Verb eng regelméisseg Konjugatioun"
             " huet.";
    case vcPrefixed: {
      std::string line = "De Programm geet dervun aus dass ";
      line += Quoted(analysis.Prefix);
      line += " ee ";
      line += analysis.VerbRecord.PrefixKind == "S" ? "separable" : "net separable";
      line += " Prefix ass an d'Verb 't selwecht wéi ";
      line += Quoted(analysis.Base);
      line += " konjugéiert gëtt, also:";
      line += PrefixedModel(analysis.VerbRecord.Conjugation);
      return line;
    }
    case vcUnclear:
    case vcListed:
      break;
  }
  return "De Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng"
         " eventuell Metaphonèse ugeet) fond an ët wéi e regelméissegt Verb, ënner"
         " Berücksichtigung vun den Orthographiesregele, konjugéiert.";
}

}  // namespace

std::vector<std::string> ExplanationLines(const TVerbAnalysis& analysis) {
  const std::string verb = Quoted(CapitalizeFirst(analysis.VerbText));
  if (analysis.Category == vcListed) {
    return {verb + std::string(ListedSentence(analysis.VerbRecord.Conjugation))};
  }

  // A verb the list does not hold: a warning, how it was conjugated, and for a typed "sech " a
  // word of caution about the reflexive pronoun.
  std::vector<std::string> lines;
  lines.push_back(verb +
                  " ass e Verb, dat de \"Tarvelon\" Programm net kennt! Seng Konjugatioun, wéi hei"
                  " affichéiert, ass ouni Garantie a kann, speziell da wann ët sech ëm e Verb mat"
                  " Metaphonèse hanndelt, een oder méi Fehler opweisen!");
  lines.push_back(SecondLine(analysis));
  if (analysis.VerbRecord.Usage == "P") {
    lines.push_back(
        "Keng Garantie datt dëst Verb eng Pronominalform huet; och net auszeschléissen datt et"
        " mam Dativ konjugéiert misst ginn!");
  }
  return lines;
}
