// tarvelon-conjugate run as a teacher runs it: data files in the working directory, verbs on
// standard input, one tab-separated line out per verb.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis.h"
#include "support/tempdir.h"
#include "support/toolrun.h"
#include "support/verbline.h"

using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::VerbLine;

namespace {

// Runs the conjugator in `dir` with the command-line arguments `args` and `input` on standard
// input.
ToolRun Conjugate(const TempDir& dir, const std::string& input,
                  const std::vector<std::string>& args = {}) {
  return testing_support::RunTool(TARVELON_CONJUGATE, args, dir.path(), input);
}

const std::string kVerbes = "# Verben fir d'Tester\r\n" +
                            VerbLine("joen", "", "", "", "S", "gehen", "aller") + "\r\n" +
                            VerbLine("fléiwen", "P", "D", "", "R", "fliehen", "fuir") + "\r\n" +
                            VerbLine("an-bidden", "", "", "S", "S", "anbeten", "adorer") + "\r\n" +
                            VerbLine("halen", "", "", "", "M", "halten", "tenir", "häls,hält") +
                            "\r\n" + VerbLine("hunn", "", "", "", "I", "haben", "avoir") + "\r\n" +
                            VerbLine("reenen", "I", "", "", "R", "regnen", "pleuvoir") + "\r\n";

const std::string kIrreguliers = R"(; Onregelméisseg Formen
[HUNN]
SG1 = hunn
sg2=hues
sg3=huet
pl1=hunn
pl2=hutt
pl3=hunn
)";

struct Case {
  std::string input, want;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"goe", "goe\tignored"},
      {"", "\tignored"},
      {"ab\xC3", "ab\xC3\tignored"},
      {"joen", "joen\tlisted\tech joen\tdu jos\thie jot\tmir joen\tdir jot\tsi joen"},
      {"sech fléiwen",
       "sech fléiwen\tlisted\tech fléiwe mir\tdu fléiws dir\thie fléiwt sech\tmir fléiwen äis\t"
       "dir fléiwt iech\tsi fléiwe sech"},
      {"abidden",
       "abidden\tlisted\tech bidden an\tdu bitts an\thie bitt an\tmir bidden an\tdir bitt an\t"
       "si bidden an"},
      {"ofhalen",
       "ofhalen\tprefixed\tech halen of\tdu häls of\thien hält of\tmir halen of\tdir haalt of\t"
       "si halen of"},
      {"sech ajoen",
       "sech ajoen\tprefixed\tech joe mech an\tdu jos dech an\thie jot sech an\tmir joen äis an\t"
       "dir jot iech an\tsi joe sech an"},
      {"reenen", "reenen\tlisted\t------\t------\tët reent\t------\t------\t------"},
      {"hunn", "hunn\tlisted\tech hunn\tdu hues\thien huet\tmir hunn\tdir hutt\tsi hunn"},
      {"reparéieren",
       "reparéieren\tieren-loan\tech reparéieren\tdu reparéiers\thie reparéiert\t"
       "mir reparéieren\tdir reparéiert\tsi reparéieren"},
      {"éen", "éen\tunclear\tech éen\tdu és\thien ét\tmir éen\tdir ét\tsi éen"},
      {"Joen", "Joen\tunclear\tech Joen\tdu Jos\thien Jot\tmir Joen\tdir Jot\tsi Joen"},
      // A truncated sequence is two letters of one byte: the stem loses exactly those two.
      {"kafe\xE2\x82",
       "kafe\xE2\x82\tunclear\tech kafeen\tdu kafes\thie kafet\tmir kafeen\tdir kafet\t"
       "si kafeen"},
      {"sech ",
       "sech \tunclear\tech e mech\tdu s dech\thien t sech\tmir en äis\tdir t iech\t"
       "si e sech"},
  };
  return cases;
}

std::string Joined(const std::vector<Case>& cases, bool inputs, const std::string& end) {
  std::string text;
  for (const Case& c : cases) text += (inputs ? c.input : c.want) + end;
  return text;
}

TEST(Conjugate, OneLinePerTypedVerb) {
  TempDir dir;
  dir.write("verbes.txt", kVerbes);
  dir.write("irreguliers.txt", kIrreguliers);
  const ToolRun run = Conjugate(dir, Joined(Cases(), true, "\n"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  std::istringstream got(run.out);
  std::string line;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.input);
    ASSERT_TRUE(std::getline(got, line));
    EXPECT_EQ(line, c.want);
  }
  EXPECT_FALSE(std::getline(got, line)) << "extra output: " << line;
  EXPECT_EQ(run.out, Joined(Cases(), false, "\n"));
}

TEST(Conjugate, CrLfInputGivesTheSameLines) {
  TempDir dir;
  dir.write("verbes.txt", kVerbes);
  dir.write("irreguliers.txt", kIrreguliers);
  const ToolRun run = Conjugate(dir, Joined(Cases(), true, "\r\n"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, Joined(Cases(), false, "\n"));
}

TEST(Conjugate, LastLineWithoutEndAndNoInput) {
  TempDir dir;
  dir.write("verbes.txt", kVerbes);
  ToolRun run = Conjugate(dir, "goe\njoen");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "goe\tignored\njoen\tlisted\tech joen\tdu jos\thie jot\tmir joen\tdir jot\tsi joen\n");
  run = Conjugate(dir, "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  // A CR with no LF after it ends no line: it stays in the text, which is then 4 bytes long.
  run = Conjugate(dir, "goe\r");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.starts_with("goe\r\tunclear\t")) << run.out;
}

// A folder and a program path with quotes, blanks and a dollar sign, as users name them: the list
// is read from the folder whether the conjugator is started in it or given it with --data, and
// started through a link whose name has them too.
TEST(Conjugate, QuotesAndBlanksInPaths) {
  TempDir dir;
  const std::string folder = "d'Schoul \"A\" $HOME";
  std::filesystem::create_directory(dir.file(folder));
  dir.write(folder + "/verbes.txt", kVerbes);
  const std::string link = dir.file("Tarvelon's conjugator");
  std::filesystem::create_symlink(TARVELON_CONJUGATE, link);
  struct Case {
    const char* name;
    ToolRun run;
  };
  const Case cases[] = {
      {"started in the folder",
       testing_support::RunTool(TARVELON_CONJUGATE, {}, dir.path() / folder, "joen\n")},
      {"--data",
       testing_support::RunTool(TARVELON_CONJUGATE, {"--data", folder}, dir.path(), "joen\n")},
      {"through the link, --data=",
       testing_support::RunTool(link, {"--data=" + dir.file(folder)}, dir.path(), "joen\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run.exitCode, 0);
    EXPECT_EQ(c.run.err, "");
    EXPECT_EQ(c.run.out, "joen\tlisted\tech joen\tdu jos\thie jot\tmir joen\tdir jot\tsi joen\n");
  }
}

TEST(Conjugate, MissingIrregularFormsFileLeavesFormsEmpty) {
  TempDir dir;
  dir.write("verbes.txt", kVerbes);
  const ToolRun run = Conjugate(dir, "hunn\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "hunn\tlisted\tech \tdu \thien \tmir \tdir \tsi \n");
}

// Failures: one line on standard error naming the file, exit code 1, nothing on standard output.
TEST(Conjugate, DataFileErrors) {
  struct Case {
    std::string name;
    bool verbesMissing, verbesIsDir, irregularsIsDir;
    std::string file, message;
  };
  const Case cases[] = {
      {"verbes.txt missing", true, false, false, "verbes.txt", "File not found"},
      {"verbes.txt a directory", false, true, false, "verbes.txt", ""},
      {"irreguliers.txt a directory", false, false, true, "irreguliers.txt", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.verbesIsDir) std::filesystem::create_directory(dir.file("verbes.txt"));
    if (!c.verbesMissing && !c.verbesIsDir) dir.write("verbes.txt", kVerbes);
    if (c.irregularsIsDir) std::filesystem::create_directory(dir.file("irreguliers.txt"));
    const ToolRun run = Conjugate(dir, "joen\nhunn\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // exactly one line
    EXPECT_NE(run.err.find(c.file), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The command line. The working directory holds a verb list without "joen" and no irregular
// forms; the folder "liste" below it holds the test's list and irregular forms, so that each
// output line shows which list was read.
TEST(Conjugate, CommandLine) {
  constexpr const char* kListed =
      "joen\tlisted\tech joen\tdu jos\thie jot\tmir joen\tdir jot\tsi joen\n"
      "hunn\tlisted\tech hunn\tdu hues\thien huet\tmir hunn\tdir hutt\tsi hunn\n";
  constexpr const char* kWorkingDirectory =
      "joen\tunclear\tech joen\tdu jos\thie jot\tmir joen\tdir jot\tsi joen\n"
      "hunn\tlisted\tech \tdu \thien \tmir \tdir \tsi \n";
  constexpr const char* kHint = "Try 'tarvelon-conjugate --help' for more information.\n";
  struct Case {
    std::string name;
    std::vector<std::string> args;
    bool verbesInWorkingDirectory;
    int exitCode;
    std::string out;                  // exact, unless `outHas` is given
    std::vector<std::string> outHas;  // texts standard output must contain
    std::string errFirst;             // text the first line of standard error must end with
    std::size_t errLines;             // lines on standard error
  };
  const std::string liste = "liste";
  const Case cases[] = {
      {"no option: the working directory", {}, true, 0, kWorkingDirectory, {}, "", 0},
      {"--data DIR", {"--data", liste}, true, 0, kListed, {}, "", 0},
      {"--data=DIR", {"--data=" + liste}, true, 0, kListed, {}, "", 0},
      // --gender changes the pronoun of the third person singular, and nothing else.
      {"--gender f",
       {"--gender", "f", "--data", liste},
       true,
       0,
       "joen\tlisted\tech joen\tdu jos\tsi jot\tmir joen\tdir jot\tsi joen\n"
       "hunn\tlisted\tech hunn\tdu hues\tsi huet\tmir hunn\tdir hutt\tsi hunn\n",
       {},
       "",
       0},
      {"--gender=n",
       {"--gender=n", "--data", liste},
       true,
       0,
       "joen\tlisted\tech joen\tdu jos\thatt jot\tmir joen\tdir jot\tsi joen\n"
       "hunn\tlisted\tech hunn\tdu hues\thatt huet\tmir hunn\tdir hutt\tsi hunn\n",
       {},
       "",
       0},
      {"--gender m, the default", {"--gender", "m", "--data", liste}, true, 0, kListed, {}, "", 0},
      {"--gender with another letter",
       {"--gender", "F"},
       true,
       2,
       "",
       {},
       "option '--gender' takes m, f or n, not 'F'",
       2},
      {"--gender without its letter",
       {"--gender"},
       true,
       2,
       "",
       {},
       "option '--gender' requires an argument",
       2},
      {"--data with an absolute folder, none in the working directory",
       {"--data", "@/liste/"},
       false,
       0,
       kListed,
       {},
       "",
       0},
      {"--help",
       {"--help"},
       true,
       0,
       "",
       {"Usage: tarvelon-conjugate [--data DIR] [--gender m|f|n]\n", "--gender G", "tarvelon-conjugate --check [--data DIR]",
        "--data DIR", "--check", "FILE:LINE:COLUMN: message", "--help", "--version", "verbes.txt",
        "irreguliers.txt", "listed, ieren-loan, prefixed or\nunclear", "singular persons 1-3",
        "\"ignored\" for a text\nshorter than " + std::to_string(ShortestVerbText) + " bytes;",
        TARVELON_PACKAGE_DATA_DIR, "Exit status"},
       "",
       0},
      {"--help ends the run before a wrong option",
       {"--help", "--frob"},
       true,
       0,
       "",
       {"Usage: "},
       "",
       0},
      {"--version",
       {"--version"},
       true,
       0,
       "",
       {"tarvelon-conjugate (Tarvelon) " TARVELON_VERSION "\n", "License GPLv3+"},
       "",
       0},
      {"an unknown long option",
       {"--frob"},
       true,
       2,
       "",
       {},
       "tarvelon-conjugate: unrecognized option '--frob'",
       2},
      {"an unknown short option", {"-x"}, true, 2, "", {}, "invalid option -- 'x'", 2},
      {"--data without its folder",
       {"--data"},
       true,
       2,
       "",
       {},
       "option '--data' requires an argument",
       2},
      {"--data with an empty folder",
       {"--data="},
       true,
       2,
       "",
       {},
       "option '--data' needs a folder",
       2},
      {"a verb as an argument",
       {"joen"},
       true,
       2,
       "",
       {},
       "unexpected argument 'joen' (the verbs are read from standard input)",
       2},
      {"--data naming a folder without the list",
       {"--data", "neen"},
       true,
       1,
       "",
       {},
       "tarvelon-conjugate: neen/verbes.txt: File not found",
       1},
      // --check reads no verbs: it reports on the two files, and its status says whether it
      // found anything.
      {"--check on a list without fault",
       {"--check", "--data", liste},
       true,
       0,
       "checked 6 verbs and 1 irregular section: no problem found\n",
       {},
       "",
       0},
      {"--check on the working directory's list, which lacks the irregular forms",
       {"--check"},
       true,
       1,
       "verbes.txt:2:1: no section [hunn] in irreguliers.txt for this irregular verb: the "
       "exercise never asks it and the conjugation display shows its pronouns alone\n"
       "checked 1 verb and 0 irregular sections: 1 problem found\n",
       {},
       "",
       0},
      {"--check with an argument",
       {"--check", "joen"},
       true,
       2,
       "",
       {},
       "tarvelon-conjugate: unexpected argument 'joen'",
       2},
      {"--check without a verb list",
       {"--check", "--data", "neen"},
       true,
       1,
       "",
       {},
       "tarvelon-conjugate: neen/verbes.txt: File not found",
       1},
      {"no verb list in the working directory",
       {},
       false,
       1,
       "",
       {},
       "verbes.txt: File not found (give the folder of a verb list with --data DIR; the package "
       "installs one in " TARVELON_PACKAGE_DATA_DIR ")",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::filesystem::create_directory(dir.file(liste));
    dir.write(liste + "/verbes.txt", kVerbes);
    dir.write(liste + "/irreguliers.txt", kIrreguliers);
    if (c.verbesInWorkingDirectory) {
      dir.write("verbes.txt", "#\n" + VerbLine("hunn", "", "", "", "I") + "\n");
    }
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
      if (arg.starts_with('@')) arg = dir.path().string() + arg.substr(1);
    }
    const ToolRun run = Conjugate(dir, "joen\nhunn\n", args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    if (c.outHas.empty()) {
      EXPECT_EQ(run.out, c.out);
    }
    for (const std::string& text : c.outHas) {
      EXPECT_NE(run.out.find(text), std::string::npos) << "no \"" << text << "\" in\n" << run.out;
    }
    EXPECT_EQ(LineCount(run.err), c.errLines) << run.err;
    if (c.errLines > 0) {
      EXPECT_TRUE(run.err.substr(0, run.err.find('\n')).ends_with(c.errFirst)) << run.err;
    }
    if (c.exitCode == 2) {
      EXPECT_TRUE(run.err.ends_with(kHint)) << run.err;
    }
  }
}

}  // namespace
