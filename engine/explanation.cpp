#include "explanation.h"

#include <string_view>

#include "tables.h"
#include "verbrules.h"

namespace {

using enum TVerbCategory;

// What a listed verb's class means, after the quoted verb. An unknown class adds nothing.
std::string_view ListedSentence(const TVerb& verb) {
  if (IsIrregular(verb)) return " ass en onreegelméissegt Verb.";
  if (IsMetaphony(verb))
    return " ass e Verb mat Metaphonèse an der 2. an 3. Persoun singulier vum Indikativ Präsens.";
  if (IsPlainRegular(verb)) return " huet e reegelméissegen Indikativ Präsens.";
  if (IsRegularWithSpellingRules(verb))
    return " huet e reegelméissegen Indikativ Präsens, huet awer fir eng oder méi Persounen eng"
           " speziell Form, déi op d'Reegele vun der lëtzebuergescher Orthographie zeréckzeféieren"
           " ass.";
  return "";
}

// The model a prefixed verb follows: the class it borrowed from its base verb.
std::string_view PrefixedModel(const TVerb& verb) {
  if (IsIrregular(verb)) return " onreegelméissegt Verb.";
  if (IsMetaphony(verb)) return " Verb mat Metaphonèse.";
  if (IsPlainRegular(verb)) return " reegelméissegen Indikativ Präsens.";
  if (IsRegularWithSpellingRules(verb))
    return " reegelméissegen Indikativ Präsens mat Particularitéite wéinst den"
           " Orthographie-Reegelen.";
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
      return "D'Endung \"éieren\" suggeréiert, datt d'Verb direkt aus dem Franséischen"
             " iwwerholl ass. De Programm geet dofir dervun aus, datt d'Verb eng reegelméisseg"
             " Konjugatioun huet.";
    case vcPrefixed: {
      std::string line = "De Programm geet dervun aus, datt ";
      line += Quoted(analysis.Prefix);
      line += IsSeparable(analysis.VerbRecord) ? " en trennbare" : " en net trennbare";
      line += " Präfix ass an d'Verb d'selwecht wéi ";
      line += Quoted(analysis.Base);
      line += " konjugéiert gëtt, also:";
      line += PrefixedModel(analysis.VerbRecord);
      return line;
    }
    case vcUnclear:
    case vcListed:
      break;
  }
  return "De Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng"
         " eventuell Metaphonèse ugeet) fonnt an et wéi e reegelméissegt Verb, ënner"
         " Berécksiichtegung vun den Orthographie-Reegelen, konjugéiert.";
}

}  // namespace

std::vector<std::string> ExplanationLines(const TVerbAnalysis& analysis) {
  const std::string verb = Quoted(CapitalizeFirst(analysis.VerbText));
  if (analysis.Category == vcListed) {
    return {verb + std::string(ListedSentence(analysis.VerbRecord))};
  }

  // A verb the list does not hold: a warning, how it was conjugated, and for a typed "sech " a
  // word of caution about the reflexive pronoun.
  std::vector<std::string> lines;
  lines.push_back(verb +
                  " ass e Verb, dat den \"Tarvelon\"-Programm net kennt! Seng Konjugatioun, wéi hei"
                  " affichéiert, ass ouni Garantie a kann, speziell da wann et sech ëm e Verb mat"
                  " Metaphonèse handelt, een oder méi Feeler opweisen!");
  lines.push_back(SecondLine(analysis));
  if (IsPronominal(analysis.VerbRecord)) {
    lines.push_back(
        "Keng Garantie, datt dëst Verb eng Pronominalform huet; och net auszeschléissen, datt et"
        " mam Dativ konjugéiert misst ginn!");
  }
  return lines;
}

std::string ConjugationTitle(const TVerbAnalysis& analysis) {
  std::string title = "Indikativ Präsens vum Verb: ";
  if (IsPronominal(analysis.VerbRecord)) title += "sech ";
  return title + analysis.VerbText;
}
