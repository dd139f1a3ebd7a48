// The check of a verb list: lines that are right give nothing, whatever their edge; the other
// forms of each message; and lines numbered as the reader cuts the file. The fixture with one
// line per kind of mistake is tests/tools/check_test.cpp, run through the command line.
#include "listcheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/verbline.h"

using testing_support::Pad;
using testing_support::VerbLine;

// Shows a problem as the command line reports it (found by GoogleTest beside TListProblem).
void PrintTo(const TListProblem& p, std::ostream* os) {
  *os << (p.File == TListFile::Verbs ? "verbes.txt:" : "irreguliers.txt:") << p.Line << ':'
      << p.Column << ": " << p.Message;
}

namespace {

TEST(ListCheck, LinesWithoutFaultGiveNothing) {
  struct Case {
    std::string name, line;
  };
  const Case cases[] = {
      {"an infinitive of exactly 20 letters before a usage flag",
       VerbLine("zesummenzeréckdenken", "P", "", "", "R", "zurückdenken", "se souvenir")},
      {"an impersonal verb flagged in lower case, whose section has only sg3",
       VerbLine("reenen", "i", "", "", "I", "regnen", "pleuvoir")},
      {"a German of 19 letters and a French of 24, each followed by a blank",
       VerbLine("droen", "", "", "", "M", "tragen (mitbringen)", "porter, apporter, amener",
                "dréis,dréit")},
      {"a French of exactly 25 letters at the end of the line",
       VerbLine("klammen", "", "-", "", "R", "klettern", "monter (dans un véhicule)")},
      {"metaphony forms beyond ASCII, followed by blanks",
       VerbLine("halen", "", "", "", "M", "halten", "tenir", "häls,hält   ")},
      {"a metaphony verb with an inseparable prefix",
       VerbLine("ver-halen", "P", "", "I", "M", "sich verhalten", "se comporter",
                "verhäls,verhält")},
      {"a separable irregular verb, whose base verb's section is written in upper case",
       VerbLine("op-stoen", "", "-", "S", "I", "aufstehen", "se lever")},
      {"a dative reflexive", VerbLine("fléiwen", "P", "D", "", "R", "fliehen", "fuir")},
      {"a line that ends with its class", Pad("bauen", 26) + "R"},
      {"blanks after the translations of a verb that is not M",
       VerbLine("spillen", "", "", "", "R", "spielen", "jouer") + "    "},
  };
  const std::string irregulars =
      "[reenen]\nsg3=reent\n[STOEN]\nSG1=stinn\nSg2 = stees\nsg3=steet\npl1=stinn\npl2=stitt\n"
      "pl3=stinn\n";
  std::string verbs = "# one verb a line\n";
  for (const Case& c : cases) verbs += c.line + "\n";

  const TListReport report = CheckVerbList(verbs, irregulars);
  for (const TListProblem& problem : report.Problems) {
    const bool onAVerb = problem.File == TListFile::Verbs && problem.Line >= 2;
    ADD_FAILURE() << (onAVerb ? cases[problem.Line - 2].name : "") << ": "
                  << testing::PrintToString(problem);
  }
  EXPECT_EQ(report.VerbCount, std::size(cases));
  EXPECT_EQ(report.SectionCount, 2u);
}

// `line` with `letter` in `column` (from 1); the line's letters before it are ASCII.
std::string WithLetter(std::string line, std::size_t column, char letter) {
  line.at(column - 1) = letter;
  return line;
}

// The forms of the messages that the command line's fixture does not show, and the edges of
// each check; each line is a list of its own, and gives exactly one problem.
TEST(ListCheck, OtherFormsOfTheMessages) {
  const std::string spillen = VerbLine("spillen", "", "", "", "R", "spielen", "jouer");
  struct Case {
    std::string name, line;
    std::size_t column;
    std::string message;
  };
  const Case cases[] = {
      {"a byte-order mark before a verb", "\xEF\xBB\xBF" + VerbLine("spillen", "", "", "", "R"), 1,
       "the file starts with a byte-order mark, read as a letter in column 1, so every field of "
       "this line is one column off; save the file as UTF-8 without BOM"},
      {"blanks and tabs only", " \t  \t", 1,
       "the line is blank: it is read as a verb without infinitive or translations, which the "
       "exercise can draw; delete the line"},
      {"a French translation that runs into the metaphony forms",
       VerbLine("halen", "", "", "", "M", "halten", "tenir, maintenir, conserver", "häls,hält"), 76,
       "no blank between the French translation and column 76: the French is read as \"tenir, "
       "maintenir, conserv\", cut after 25 letters, and the rest as the metaphony forms"},
      {"metaphony forms without a comma", VerbLine("halen", "", "", "", "M", "", "", "hält"), 76,
       "the forms from column 76, \"hält\", are not two words joined by one comma: the 2nd person "
       "singular is read as \"\" and the 3rd as \"hält\""},
      {"metaphony forms with two commas",
       VerbLine("halen", "", "", "", "M", "", "", "häls,hält,halt"), 76,
       "the forms from column 76, \"häls,hält,halt\", are not two words joined by one comma: the "
       "2nd person singular is read as \"häls\" and the 3rd as \"hält,halt\""},
      {"a tab after the metaphony forms", VerbLine("halen", "", "", "", "M", "", "", "häls,hält\t"),
       76,
       "the forms from column 76, \"häls,hält\\t\", are not two words joined by one comma: the "
       "2nd person singular is read as \"häls\" and the 3rd as \"hält\\t\""},
      {"a class beyond ASCII, quoted whole", VerbLine("halen", "", "", "", "é"), 27,
       "column 27 holds \"é\": the verb is conjugated as a regular verb with spelling rules "
       "(class: R, S, M or I)"},
      {"a control character in a flag column, written out", VerbLine("halen", "\x01", "", "", "R"),
       21,
       "column 21 holds \"\\x01\": the verb is taken as neither pronominal nor impersonal (usage: "
       "P, I, i or blank)"},
      {"an inseparable prefix kind without a hyphen",
       VerbLine("verkafen", "", "", "I", "S", "verkaufen", "vendre"), 26,
       "column 26 holds \"I\" but the infinitive \"verkafen\" has no hyphen: the verb is "
       "conjugated as if it had no prefix"},
      {"a tab after the French translation", VerbLine("spillen", "", "", "", "R", "", "jouer\t"),
       56,
       "a tab counts as one column, so the fields after it are read from the wrong columns; "
       "align the line with blanks"},
      {"a tab after a French translation of 24 letters, in the last column of the field",
       VerbLine("spillen", "", "", "", "R", "", "divertir, amuser, égayer\t"), 75,
       "a tab counts as one column, so the fields after it are read from the wrong columns; "
       "align the line with blanks"},
      {"the byte 0x80, the euro sign of Windows-1252",
       VerbLine("bezuelen", "", "", "", "R", "bezahlen", "payer en \x80"), 60,
       "the byte 0x80 is not UTF-8 (is the file saved as Latin-1?): the program shows "
       "\"\xEF\xBF\xBD\" in its place"},
      {"a short line, its end counted in letters", "dänzen    R", 27,
       "the line ends at column 11, before the class in column 27: the verb is conjugated as a "
       "regular verb with spelling rules and has no translations"},
      {"a letter in column 25, the last one not read before the prefix kind",
       WithLetter(spillen, 25, 'x'), 25,
       "column 25 holds \"x\", which is ignored: columns 23-25 are not read (is a field one "
       "column off?)"},
      {"a letter in column 30, the last one not read before the German translation",
       WithLetter(spillen, 30, 'x'), 30,
       "column 30 holds \"x\", which is ignored: columns 28-30 are not read (is a field one "
       "column off?)"},
      {"a letter beyond ASCII runs the infinitive on",
       VerbLine("zesummenzeréckdenkenä", "", "", "", "R"), 21,
       "the infinitive runs on past column 20: it is read as \"zesummenzeréckdenken\" and the "
       "letters after it as flags"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckVerbList(c.line, "").Problems,
              (std::vector<TListProblem>{{TListFile::Verbs, 1, c.column, c.message}}));
  }
}

// Lines are numbered as the reader cuts the file: CR LF, LF and a lone CR each end one line,
// comments and empty lines count, and nothing after a byte 26 is read.
TEST(ListCheck, LinesAreNumberedAsTheReaderCutsThem) {
  const std::string good = VerbLine("spillen", "", "", "", "R", "spielen", "jouer");
  const std::string bad = VerbLine("wäschen", "", "", "", "m", "waschen", "laver");
  const std::string alsoBad = VerbLine("spullen", "", "", "", "m", "spülen", "rincer");
  const std::string message =
      "column 27 holds \"m\": the verb is conjugated as a regular verb with spelling rules (class: "
      "R, S, M or I)";
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const TListReport report =
        CheckVerbList("# list" + end + end + good + end + bad + end + alsoBad, "");
    EXPECT_EQ(report.Problems, (std::vector<TListProblem>{{TListFile::Verbs, 4, 27, message},
                                                          {TListFile::Verbs, 5, 27, message}}));
    EXPECT_EQ(report.VerbCount, 3u);
  }

  // A byte-order mark after the first line is a letter like any other: the fields are one column
  // off, and that is what is reported.
  const TListReport mark = CheckVerbList("# list\n\xEF\xBB\xBF" + good + "\n", "");
  EXPECT_EQ(mark.Problems,
            (std::vector<TListProblem>{
                {TListFile::Verbs, 2, 27,
                 "column 27 is blank: the verb is conjugated as a regular verb with spelling rules "
                 "(class: R, S, M or I)"},
                {TListFile::Verbs, 2, 28,
                 "column 28 holds \"R\", which is ignored: columns 28-30 are not read (is a field "
                 "one column off?)"}}));

  // The text before the byte 26 on its line is still read.
  const TListReport cut = CheckVerbList(good + "\n" + bad + "\x1A\n" + alsoBad + "\n", "");
  EXPECT_EQ(cut.Problems, (std::vector<TListProblem>{{TListFile::Verbs, 2, 27, message}}));
  EXPECT_EQ(cut.VerbCount, 2u);
}

}  // namespace
