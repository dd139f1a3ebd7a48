// tarvelon-conjugate --check on a teacher's list with one line per kind of mistake: each line of
// the two files stands beside the report lines it must give, so the table is the expected output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tempdir.h"
#include "support/toolrun.h"
#include "support/verbline.h"

using testing_support::Pad;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::VerbLine;

namespace {

// One line of a file, and the lines of the report that it must give, in order.
struct FixtureLine {
  // Without its line end, which Text adds. The position in the table, counted from 1, is the line
  // number in the written file.
  std::string text;
  // Complete messages with file, line and column, in the order the tool prints them. Empty for a
  // line without fault; a line with two faults, such as "spëtzen", has two entries.
  std::vector<std::string> report;
};

const std::vector<FixtureLine>& Verbes() {
  // VerbLine serves where each flag stands in its own column, and also for overlong fields,
  // because it does not cut them: the 22 letters of "auserneenzeréckklappen" run into columns 21
  // and 22. By contrast "zesummenzeréckdenken" has exactly 20 letters and is correct, with its P
  // directly behind it. Lines with a misplaced flag are put together with Pad: after "schummen" in
  // 20 columns, "P D   R   " puts P in 21, D in 23 and R in 27; "spëtzen" padded to 27 leaves the
  // class blank and puts S in 28.
  static const std::vector<FixtureLine> lines{
      {"\xEF\xBB\xBF# Verben",
       {"verbes.txt:1:1: the file starts with a byte-order mark, so this comment line is read as "
        "a verb; save the file as UTF-8 without BOM"}},
      {"# Comments are not checked:\tcaf\xE9", {}},
      {"", {}},
      // Lines without fault, one of each class.
      {VerbLine("halen", "", "", "", "M", "halten", "tenir", "häls,hält"), {}},
      {VerbLine("hunn", "", "-", "", "I", "haben", "avoir"), {}},
      {VerbLine("op-stoen", "", "-", "S", "I", "aufstehen", "se lever"), {}},
      {VerbLine("reenen", "I", "", "", "I", "regnen", "pleuvoir"), {}},
      {VerbLine("sinn", "", "-", "", "I", "sein", "être"), {}},
      {VerbLine("wëssen", "", "-", "", "I", "wissen", "savoir"), {}},
      {VerbLine("zesummenzeréckdenken", "P", "", "", "R", "zurückdenken", "se souvenir"), {}},
      {VerbLine("ver-kafen", "", "", "I", "S", "verkaufen", "vendre"), {}},
      // Mistakes, one a line.
      {"spillen\tR\tspielen\tjouer",
       {"verbes.txt:12:8: a tab counts as one column, so the fields after it are read from the "
        "wrong columns; align the line with blanks"}},
      {VerbLine("auserneenzeréckklappen", "", "", "", "R", "auseinanderklappen", "déplier"),
       {"verbes.txt:13:21: the infinitive runs on past column 20: it is read as "
        "\"auserneenzeréckklapp\" and the letters after it as flags"}},
      {VerbLine("kachen", "", "", "", "R", "Essen zubereiten, kochen", "cuisiner"),
       {"verbes.txt:14:51: no blank between the German translation and column 51: the German is "
        "read as \"Essen zubereiten, ko\", cut after 20 letters, and the rest as the French one"}},
      {VerbLine("schwätzen", "", "", "", "R", "plaudern", "parler, bavarder, discuter longuement"),
       {"verbes.txt:15:76: no blank between the French translation and column 76: the French is "
        "read as \"parler, bavarder, discute\", cut after 25 letters, and the rest is ignored"}},
      {VerbLine("wäschen", "p", "", "", "R", "waschen", "laver"),
       {"verbes.txt:16:21: column 21 holds \"p\": the verb is taken as neither pronominal nor "
        "impersonal (usage: P, I, i or blank)"}},
      {VerbLine("erënneren", "P", "d", "", "R", "erinnern", "se souvenir"),
       {"verbes.txt:17:22: column 22 holds \"d\": the reflexive pronoun is taken in the "
        "accusative (reflexive case: D, - or blank)"}},
      {VerbLine("op-maachen", "", "", "s", "R", "aufmachen", "ouvrir"),
       {"verbes.txt:18:26: column 26 holds \"s\": the verb is taken as having no prefix (prefix "
        "kind: S, I or blank)"}},
      {VerbLine("schléissen", "", "", "", "m", "schließen", "fermer"),
       {"verbes.txt:19:27: column 27 holds \"m\": the verb is conjugated as a regular verb with "
        "spelling rules (class: R, S, M or I)"}},
      {Pad("schummen", 20) + "P D   R   " + Pad("sich schämen", 20) + "avoir honte",
       {"verbes.txt:20:23: column 23 holds \"D\", which is ignored: columns 23-25 are not read "
        "(is a field one column off?)"}},
      {Pad("spëtzen", 27) + "S  " + Pad("spitzen", 20) + "tailler",
       {"verbes.txt:21:27: column 27 is blank: the verb is conjugated as a regular verb with "
        "spelling rules (class: R, S, M or I)",
        "verbes.txt:21:28: column 28 holds \"S\", which is ignored: columns 28-30 are not read "
        "(is a field one column off?)"}},
      {"danzen    R",
       {"verbes.txt:22:27: the line ends at column 11, before the class in column 27: the verb is "
        "conjugated as a regular verb with spelling rules and has no translations"}},
      {"     ",
       {"verbes.txt:23:1: the line is blank: it is read as a verb without infinitive or "
        "translations, which the exercise can draw; delete the line"}},
      {VerbLine("falen", "", "", "", "M", "fallen", "tomber"),
       {"verbes.txt:24:76: a metaphony verb (M) needs its forms \"Sg2,Sg3\" from column 76: "
        "without them its 2nd and 3rd person singular are the pronoun alone"}},
      {VerbLine("droen", "", "", "", "M", "tragen", "porter", "dréis, dréit"),
       {"verbes.txt:25:76: the forms from column 76, \"dréis, dréit\", are not two words joined "
        "by one comma: the 2nd person singular is read as \"dréis\" and the 3rd as \" dréit\""}},
      {VerbLine("lafen", "", "", "", "R", "laufen", "courir", "leefs,leeft"),
       {"verbes.txt:26:76: the text from column 76, \"leefs,leeft\", is ignored: only a "
        "metaphony verb (M in column 27) has forms there"}},
      {VerbLine("ophalen", "", "", "S", "R", "aufhören", "arrêter"),
       {"verbes.txt:27:26: column 26 holds \"S\" but the infinitive \"ophalen\" has no hyphen: "
        "the verb is conjugated as if it had no prefix"}},
      {VerbLine("un-ruffen", "", "", "", "R", "anrufen", "appeler"),
       {"verbes.txt:28:3: the infinitive \"un-ruffen\" has a hyphen but column 26 no prefix kind "
        "(S or I): the verb is conjugated as one word, hyphen included"}},
      {VerbLine("kréien", "", "", "", "I", "bekommen", "recevoir"),
       {"verbes.txt:29:1: no section [kréien] in irreguliers.txt for this irregular verb: the "
        "exercise never asks it and the conjugation display shows its pronouns alone"}},
      {VerbLine("flécken", "", "", "", "R", "flicken", "r\xE9parer"),
       {"verbes.txt:30:52: the byte 0xE9 is not UTF-8 (is the file saved as Latin-1?): the "
        "program shows \"\xEF\xBF\xBD\" in its place"}},
      {VerbLine("halen", "", "", "", "M", "halten (Variante)", "tenir (variante)", "häls,hält"),
       {"verbes.txt:31:1: the infinitive \"halen\" is already on line 4: the conjugation display "
        "finds only the last of them"}},
      // One pronominal verb with a dative and one with an accusative reflexive are two verbs.
      {VerbLine("vir-stellen", "P", "D", "S", "R", "sich etwas ausmalen", "imaginer"), {}},
      {VerbLine("vir-stellen", "P", "", "S", "R", "sich vorstellen", "se présenter"), {}},
      {VerbLine("vir-stellen", "P", "", "S", "R", "vorstellen", "présenter"),
       {"verbes.txt:34:1: the infinitive \"vir-stellen\" is already on line 33: the conjugation "
        "display finds only the last of them"}},
  };
  // Static, so the reference stays valid and Text and Report work from the same table.
  return lines;
}

const std::vector<FixtureLine>& Irreguliers() {
  static const std::vector<FixtureLine> lines{
      // The reader drops a byte-order mark here: no fault.
      {"\xEF\xBB\xBF; Onregelméisseg Verben", {}},
      {"[hunn]", {}},
      {"sg1=hunn", {}},
      {"sg2=hues", {}},
      {"sg3=huet", {}},
      {"pl1=hunn", {}},
      {"pl2=hutt", {}},
      {"pl3=hunn", {}},
      {"[stoen]",
       {"irreguliers.txt:9:1: section [stoen] lacks pl2 and pl3: the exercise never asks those "
        "forms of its verbs and the conjugation display shows the pronoun alone"}},
      {"sg1=stinn", {}},
      {"sg2=stees", {}},
      {"sg3=steet", {}},
      {"pl1=stinn", {}},
      // An impersonal verb needs its third person singular only.
      {"[reenen]", {}},
      {"sg3=reent", {}},
      {"[sinn]", {}},
      {"sg1=sinn", {}},
      {"sg2=",
       {"irreguliers.txt:18:1: sg2 in section [sinn] is empty: the exercise never asks that form "
        "of its verbs and the conjugation display shows the pronoun alone"}},
      {"sg3=ass", {}},
      {"pl1=sinn", {}},
      {"pl2=sidd", {}},
      {"pl3=sinn", {}},
      {"[wëssen]", {}},
      {"sg1=w\xEBss",
       {"irreguliers.txt:24:6: the byte 0xEB is not UTF-8 (is the file saved as Latin-1?): the "
        "program shows \"\xEF\xBF\xBD\" in its place"}},
      {"sg2=wees", {}},
      {"sg3=weess", {}},
      {"pl1=wëssen", {}},
      {"pl2=wësst", {}},
      {"pl3=wëssen", {}},
      {"[goen]",
       {"irreguliers.txt:30:1: section [goen] is not used: no irregular verb (I in column 27) of "
        "verbes.txt has this base verb"}},
      {"sg1=ginn", {}},
      {"[HUNN]",
       {"irreguliers.txt:32:1: section [HUNN] is never read: the one of the same name on line 2 "
        "comes first"}},
      {"sg1=hunn", {}},
      // Comments are never read, whatever their bytes.
      {"  ; Latin-1: w\xEBssen", {}},
  };
  return lines;
}

// Gives the file's contents. Every entry ends in a newline, the last one too, and an empty text
// becomes an empty line, so table positions and line numbers agree.
std::string Text(const std::vector<FixtureLine>& lines) {
  std::string text;
  for (const FixtureLine& line : lines) text += line.text + "\n";
  return text;
}

// Joins the messages in table order, which makes the expected report sorted by line. Entries
// without messages add nothing.
std::string Report(const std::vector<FixtureLine>& lines) {
  std::string report;
  for (const FixtureLine& line : lines) {
    for (const std::string& problem : line.report) report += problem + "\n";
  }
  return report;
}

TEST(Check, ReportsEachMistakeOnItsLine) {
  TempDir dir;
  dir.write("verbes.txt", Text(Verbes()));
  dir.write("irreguliers.txt", Text(Irreguliers()));
  // The tool gets no file names, only the folder to run in, so both files must be there under
  // exactly these names.
  const ToolRun run = testing_support::RunTool(TARVELON_CONJUGATE, {"--check"}, dir.path());
  EXPECT_EQ(run.out, Report(Verbes()) + Report(Irreguliers()) +
                         "checked 32 verbs and 7 irregular sections: 28 problems found\n");
  EXPECT_EQ(run.err, "");
  // Problems in the list give exit code 1, where a list without any gives 0.
  EXPECT_EQ(run.exitCode, 1);
}

// A list without verbs is no fault; the summary counts in the plural.
TEST(Check, EmptyList) {
  TempDir dir;
  // Only this file is written: the folder has no irreguliers.txt, and the tool is expected to
  // count 0 sections without reporting a problem.
  dir.write("verbes.txt", "");
  const ToolRun run = testing_support::RunTool(TARVELON_CONJUGATE, {"--check"}, dir.path());
  EXPECT_EQ(run.out, "checked 0 verbs and 0 irregular sections: no problem found\n");
  EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
