// The explanation lines of the conjugation display, for each kind of analysed verb.
#include "explanation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/records.h"

using testing_support::Record;

namespace {

using enum TVerbCategory;

const std::string kUnknown =
    " ass e Verb, dat den \"Tarvelon\"-Programm net kennt! Seng Konjugatioun, wéi hei "
    "affichéiert, ass ouni Garantie a kann, speziell da wann et sech ëm e Verb mat Metaphonèse "
    "handelt, een oder méi Feeler opweisen!";
const std::string kIerenLoan =
    "D'Endung \"éieren\" suggeréiert, datt d'Verb direkt aus dem Franséischen iwwerholl ass. De "
    "Programm geet dofir dervun aus, datt d'Verb eng reegelméisseg Konjugatioun huet.";
const std::string kUnclear =
    "De Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng eventuell "
    "Metaphonèse ugeet) fonnt an et wéi e reegelméissegt Verb, ënner Berécksiichtegung vun den "
    "Orthographie-Reegelen, konjugéiert.";
const std::string kPronominal =
    "Keng Garantie, datt dëst Verb eng Pronominalform huet; och net auszeschléissen, datt et mam "
    "Dativ konjugéiert misst ginn!";

TVerbAnalysis Listed(std::string text, std::string conjugation, std::string usage = "-") {
  TVerbAnalysis analysis;
  analysis.VerbText = text;
  analysis.VerbRecord = Record(text, std::move(usage), "A", "-", std::move(conjugation));
  analysis.Category = vcListed;
  return analysis;
}

TVerbAnalysis Unlisted(std::string text, TVerbCategory category, std::string usage = "?") {
  TVerbAnalysis analysis;
  analysis.VerbText = text;
  analysis.VerbRecord = Record(text, std::move(usage), "?", "-", "?");
  analysis.Category = category;
  return analysis;
}

TVerbAnalysis Prefixed(std::string prefix, std::string base, std::string kind,
                       std::string conjugation, std::string usage = "?") {
  TVerbAnalysis analysis;
  analysis.VerbText = prefix + base;
  analysis.VerbRecord =
      Record(prefix + "-" + base, std::move(usage), "?", std::move(kind), std::move(conjugation));
  analysis.Category = vcPrefixed;
  analysis.Prefix = std::move(prefix);
  analysis.Base = std::move(base);
  return analysis;
}

// `analysis` as typed with another text, the record unchanged.
TVerbAnalysis TypedAs(TVerbAnalysis analysis, std::string text) {
  analysis.VerbText = std::move(text);
  return analysis;
}

TEST(ExplanationLines, Cases) {
  struct Case {
    const char* name;
    TVerbAnalysis analysis;
    std::vector<std::string> want;
  };
  const std::string separable =
      "De Programm geet dervun aus, datt \"an\" en trennbare Präfix ass an "
      "d'Verb d'selwecht wéi \"bidden\" konjugéiert gëtt, also:";
  const Case cases[] = {
      {"listed R, capitalised",
       Listed("spillen", "R"),
       {"\"Spillen\" huet e reegelméissegen Indikativ Präsens."}},
      {"listed S",
       Listed("wäschen", "S"),
       {"\"Wäschen\" huet e reegelméissegen Indikativ Präsens, huet awer fir eng oder méi "
        "Persounen eng speziell Form, déi op d'Reegele vun der lëtzebuergescher Orthographie "
        "zeréckzeféieren ass."}},
      {"listed M, umlaut capitalised",
       Listed("ënnerhalen", "M"),
       {"\"Ënnerhalen\" ass e Verb mat Metaphonèse an der 2. an 3. Persoun "
        "singulier vum Indikativ Präsens."}},
      {"listed I", Listed("goen", "I"), {"\"Goen\" ass en onreegelméissegt Verb."}},
      {"listed, other class", Listed("éen", "X"), {"\"Éen\""}},
      {"listed pronominal: no warning",
       Listed("wäschen", "R", "P"),
       {"\"Wäschen\" huet e reegelméissegen Indikativ Präsens."}},
      {"listed -éieren verb",
       Listed("reparéieren", "R"),
       {"\"Reparéieren\" huet e reegelméissegen Indikativ Präsens."}},

      {"ieren loan",
       Unlisted("zerstéieren", vcIerenLoan),
       {"\"Zerstéieren\"" + kUnknown, kIerenLoan}},
      {"unclear", Unlisted("Abidden", vcUnclear), {"\"Abidden\"" + kUnknown, kUnclear}},
      {"unclear pronominal",
       Unlisted("fléiwen", vcUnclear, "P"),
       {"\"Fléiwen\"" + kUnknown, kUnclear, kPronominal}},
      {"sech alone", Unlisted("", vcUnclear, "P"), {"\"\"" + kUnknown, kUnclear, kPronominal}},

      {"separable R",
       Prefixed("an", "bidden", "S", "R"),
       {"\"Anbidden\"" + kUnknown, separable + " reegelméissegen Indikativ Präsens."}},
      {"separable S",
       Prefixed("an", "bidden", "S", "S"),
       {"\"Anbidden\"" + kUnknown,
        separable + " reegelméissegen Indikativ Präsens mat Particularitéite wéinst den "
                    "Orthographie-Reegelen."}},
      {"separable M",
       Prefixed("an", "bidden", "S", "M"),
       {"\"Anbidden\"" + kUnknown, separable + " Verb mat Metaphonèse."}},
      {"separable I",
       Prefixed("an", "bidden", "S", "I"),
       {"\"Anbidden\"" + kUnknown, separable + " onreegelméissegt Verb."}},
      {"separable, other class",
       Prefixed("an", "bidden", "S", "X"),
       {"\"Anbidden\"" + kUnknown, separable}},
      {"n-rule verb keeps the prefix's n",
       TypedAs(Prefixed("an", "bidden", "S", "R"), "abidden"),
       {"\"Abidden\"" + kUnknown, separable + " reegelméissegen Indikativ Präsens."}},
      {"inseparable M, pronominal",
       Prefixed("be", "halen", "I", "M", "P"),
       {"\"Behalen\"" + kUnknown,
        "De Programm geet dervun aus, datt \"be\" en net trennbare Präfix ass an "
        "d'Verb d'selwecht wéi \"halen\" konjugéiert gëtt, also: Verb mat "
        "Metaphonèse.",
        kPronominal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExplanationLines(c.analysis), c.want);
  }
}

}  // namespace
