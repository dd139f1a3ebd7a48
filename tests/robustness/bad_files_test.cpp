// Data files as users will hand them to the program: empty, blank, a folder in place of a file,
// saved in Latin-1, one enormous line, a hundred thousand sections, cut off in the middle of a
// letter, or not text at all. Each is written to a real file and read through the readers, and
// through the check of a verb list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "analysis.h"
#include "conjugation.h"
#include "fileio.h"
#include "irregulars.h"
#include "listcheck.h"
#include "support/scanning_analysis.h"
#include "support/tempdir.h"
#include "support/toolrun.h"
#include "support/verbline.h"
#include "utf8.h"
#include "verbs.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::VerbLine;
using testing_support::WorkingDirectory;

constexpr std::size_t kFiftyMegabytes = 50 * 1024 * 1024;

class BadFiles : public testing::Test {
 protected:
  std::string Path(std::string_view name) const { return dir_.file(name); }
  std::string Write(std::string_view name, std::string_view bytes) const {
    return dir_.write(name, bytes);
  }

  TVerbs LoadVerbList(std::string_view bytes) const {
    TVerbs verbs;
    LoadVerbsFile(Write("verbes.txt", bytes), verbs);
    return verbs;
  }

  TIrregularForms LoadIrregulars(std::string_view bytes) const {
    return TIrregularForms::Load(Write("irreguliers.txt", bytes));
  }

  TempDir dir_;
};

TEST_F(BadFiles, EmptyFilesGiveNoVerbsAndNoForms) {
  EXPECT_TRUE(LoadVerbList("").empty());
  const TIrregularForms forms = LoadIrregulars("");
  EXPECT_EQ(forms.SectionCount(), 0u);
  EXPECT_EQ(forms.ReadString("hunn", "sg1", "-"), "-");
}

TEST_F(BadFiles, BlankLinesAreVerbsWithEmptyFieldsButNoIrregularLines) {
  const TVerbs verbs = LoadVerbList("   \r\n" + std::string(80, ' ') + "\n \r");
  ASSERT_EQ(verbs.size(), 3u);
  for (const TVerb& verb : verbs) {
    EXPECT_EQ(verb.Verb, "");
    EXPECT_EQ(verb.German, "");
    EXPECT_EQ(verb.French, "");
    EXPECT_EQ(verb.Sg2, "-");
    EXPECT_EQ(verb.Sg3, "-");
  }
  // The 80-blank line reaches the flag columns: its flags are blanks, which mean nothing.
  EXPECT_EQ(verbs[1].Conjugation, " ");
  EXPECT_EQ(verbs[0].Conjugation, "");

  const TIrregularForms forms = LoadIrregulars("   \n\t\t\r\n \x0b \r");
  EXPECT_EQ(forms.SectionCount(), 0u);
  // A blank record still conjugates: an empty verb gives the bare endings.
  EXPECT_EQ(ConjugatePerson(verbs[1], "singulier", 2, "", forms), "du s");
}

TEST_F(BadFiles, AFolderNamedLikeTheVerbListCannotBeRead) {
  fs::create_directory(Path("verbes.txt"));
  TVerbs verbs(1);  // records read before a failure stay; none are added
  try {
    LoadVerbsFile(Path("verbes.txt"), verbs);
    FAIL() << "reading a folder succeeded";
  } catch (const EInOutError& error) {
    EXPECT_FALSE(std::string(error.what()).empty());
  }
  EXPECT_EQ(verbs.size(), 1u);
}

TEST_F(BadFiles, AFolderNamedLikeTheIrregularFileIsAnErrorThatNamesTheFile) {
  fs::create_directory(Path("irreguliers.txt"));
  try {
    TIrregularForms::Load(Path("irreguliers.txt"));
    FAIL() << "reading a folder succeeded";
  } catch (const EInOutError& error) {
    EXPECT_EQ(FileErrorText(error), Path("irreguliers.txt") + ": Access denied");
  }
}

TEST_F(BadFiles, AMissingIrregularFileGivesAnEmptyReaderAndAMissingVerbListAnError) {
  const TIrregularForms forms = TIrregularForms::Load(Path("irreguliers.txt"));
  EXPECT_EQ(forms.SectionCount(), 0u);
  EXPECT_EQ(forms.ReadString("sinn", "sg1", "default"), "default");

  TVerbs verbs;
  try {
    LoadVerbsFile(Path("verbes.txt"), verbs);
    FAIL() << "a missing verb list was read";
  } catch (const EInOutError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  EXPECT_TRUE(verbs.empty());
}

// Things that are not files at all in place of either file: a named pipe with no writer (read
// naively, it blocks for ever), an endless device and an empty one. Each is an error that names
// the file, at once; a pipe or /dev/zero must never be read to the end.
TEST_F(BadFiles, PipesAndDevicesInPlaceOfEitherFileAreRefusedAtOnce) {
  struct TCase {
    const char* what;
    const char* device;  // a symbolic link to this, or a named pipe when null
  };
  for (const TCase& c : {TCase{"named pipe", nullptr}, TCase{"/dev/zero", "/dev/zero"},
                         TCase{"/dev/urandom", "/dev/urandom"}, TCase{"/dev/null", "/dev/null"}}) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"verbes.txt", "irreguliers.txt"}) {
      SCOPED_TRACE(name);
      fs::remove(Path(name));
      if (c.device == nullptr) {
        ASSERT_EQ(mkfifo(Path(name).c_str(), 0600), 0);
      } else {
        fs::create_symlink(c.device, Path(name));
      }
    }
    TVerbs verbs;
    try {
      LoadVerbsFile(Path("verbes.txt"), verbs);
      ADD_FAILURE() << "read as a verb list";
    } catch (const EInOutError& error) {
      EXPECT_STREQ(error.what(), "Access denied");
      EXPECT_EQ(error.FileName(), Path("verbes.txt"));
    }
    EXPECT_TRUE(verbs.empty());
    try {
      TIrregularForms::Load(Path("irreguliers.txt"));
      ADD_FAILURE() << "read as the irregular file";
    } catch (const EInOutError& error) {
      EXPECT_STREQ(error.what(), "Access denied");
      EXPECT_EQ(error.FileName(), Path("irreguliers.txt"));
    }
  }
}

TEST_F(BadFiles, Latin1LettersAreSingleBytesThatKeepTheirPlace) {
  // "löschen" and "éteindre" saved in Latin-1: each of these letters is one byte (F6, E9), not a
  // UTF-8 sequence, so it takes one column and the flags stay in their columns.
  const std::string latin1 = VerbLine("l\xEBschen", "", "", "-", "S", "l\xF6schen", "\xE9teindre");
  const std::string utf8 = VerbLine("lëschen", "", "", "-", "S", "löschen", "éteindre");
  const TVerbs verbs = LoadVerbList(latin1 + "\n" + utf8 + "\n");
  ASSERT_EQ(verbs.size(), 2u);
  EXPECT_EQ(verbs[0].Verb, "l\xEBschen");
  EXPECT_EQ(verbs[0].German, "l\xF6schen");
  EXPECT_EQ(verbs[0].French, "\xE9teindre");
  EXPECT_EQ(verbs[1].Verb, "lëschen");
  EXPECT_EQ(verbs[1].French, "éteindre");
  for (const TVerb& verb : verbs) {
    EXPECT_EQ(verb.PrefixKind, "-");
    EXPECT_EQ(verb.Conjugation, "S");
  }

  // The irregular file in Latin-1: a section "gëtt" in one byte is found only by the same bytes.
  const TIrregularForms forms = LoadIrregulars("[g\xEBtt]\nsg1=g\xEBtt\nsg3=\xEB\n");
  EXPECT_EQ(forms.ReadString("g\xEBtt", "sg1", ""), "g\xEBtt");
  EXPECT_EQ(forms.ReadString("gëtt", "sg1", "none"), "none");

  // And both conjugate: the stem is the verb less two letters, whatever its bytes.
  EXPECT_EQ(ConjugatePerson(verbs[0], "pluriel", 1, "", forms), "mir l\xEBschen");
  TVerb irregular;
  irregular.Verb = "g\xEBtt";
  irregular.Conjugation = "I";
  EXPECT_EQ(ConjugatePerson(irregular, "singulier", 3, "m", forms), "hien \xEB");
  EXPECT_EQ(AnalyseVerb("l\xEBschen", verbs, TVerbIndex(verbs)).Category, TVerbCategory::vcListed);
}

TEST_F(BadFiles, AFileCutOffInsideALetterKeepsTheHalfLetterAsAByte) {
  const std::string whole = VerbLine("lëschen", "", "", "-", "S", "löschen") + "\n" +
                            VerbLine("wäschen", "", "", "-", "S", "waschen");
  const std::size_t cut = whole.rfind("ä") + 1;  // after the first byte of "ä"
  const TVerbs verbs = LoadVerbList(std::string_view(whole).substr(0, cut));
  ASSERT_EQ(verbs.size(), 2u);
  EXPECT_EQ(verbs[0].German, "löschen");
  EXPECT_EQ(verbs[1].Verb, "w\xC3");
  EXPECT_EQ(verbs[1].Conjugation, "");
}

TEST_F(BadFiles, AFiftyMegabyteLineIsReadWhole) {
  // A metaphony verb whose forms run on for 50 MB: the infinitive, flags and translations come
  // from their columns, and the forms are split at the first comma.
  const std::size_t half = kFiftyMegabytes / 2;
  std::string line = VerbLine("halen", "", "", "", "M", "halten", "tenir");
  line.append(half / 2 - 2, 'x');
  line += "ä";
  line += ',';
  line.append(half, 'y');
  line.append(1000, ' ');
  const TVerbs verbs = LoadVerbList(line);
  ASSERT_EQ(verbs.size(), 1u);
  EXPECT_EQ(verbs[0].Verb, "halen");
  EXPECT_EQ(verbs[0].German, "halten");
  EXPECT_EQ(verbs[0].French, "tenir");
  EXPECT_EQ(verbs[0].Sg2.size(), half / 2);
  EXPECT_TRUE(verbs[0].Sg2.ends_with("xä"));
  EXPECT_EQ(verbs[0].Sg3, std::string(half, 'y'));
  EXPECT_EQ(ConjugatePerson(verbs[0], "singulier", 3, "f", TIrregularForms()).size(), 3 + half);

  // A line of 25 million two-byte letters: every field is counted in letters.
  std::string letters;
  letters.reserve(kFiftyMegabytes);
  while (letters.size() < kFiftyMegabytes) letters += "ë";
  const TVerbs long_letters = LoadVerbList(letters + "\n" + VerbLine("goen", "", "", "", "I"));
  ASSERT_EQ(long_letters.size(), 2u);
  EXPECT_EQ(long_letters[0].Verb.size(), 40u);
  EXPECT_EQ(long_letters[0].Usage, "\xC3");
  EXPECT_EQ(long_letters[0].French.size(), 50u);
  EXPECT_EQ(long_letters[1].Verb, "goen");
}

TEST_F(BadFiles, AFiftyMegabyteLineInTheIrregularFileIsOneValueOrOneName) {
  const std::string value(kFiftyMegabytes, 'a');
  const TIrregularForms forms = LoadIrregulars("[hunn]\r\nsg1=" + value + "\r\nsg2=hues");
  EXPECT_EQ(forms.ReadString("hunn", "sg1", ""), value);
  EXPECT_EQ(forms.ReadString("hunn", "sg2", ""), "hues");

  const std::string name(kFiftyMegabytes, 'N');
  const TIrregularForms named = LoadIrregulars("[" + name + "]\nsg1=x\n");
  EXPECT_EQ(named.ReadString(name, "SG1", ""), "x");
  EXPECT_EQ(named.ReadString(std::string(kFiftyMegabytes, 'n'), "sg1", ""), "x");
  EXPECT_EQ(named.ReadString(name.substr(1), "sg1", "none"), "none");

  // One line without any end or "=": nothing to find, and the line is not kept as a key.
  const TIrregularForms noKey = LoadIrregulars("[a]\n" + value);
  EXPECT_EQ(noKey.ReadString("a", value, "none"), "none");
}

TEST_F(BadFiles, AHundredThousandSectionsAreAllFound) {
  constexpr int kSections = 100000;
  std::string file = "; many verbs\n";
  for (int i = 0; i < kSections; ++i) {
    const std::string n = std::to_string(i);
    file += "[verb" + n + "]\nsg1=a" + n + "\nsg2=b" + n + "\npl3=c" + n + "\n";
  }
  file += "[verb0]\nsg1=second\npl2=only in the second\n";
  const TIrregularForms forms = LoadIrregulars(file);

  EXPECT_EQ(forms.ReadString("verb0", "sg1", ""), "a0");
  EXPECT_EQ(forms.ReadString("VERB0", "Sg2", ""), "b0");
  EXPECT_EQ(forms.ReadString("verb0", "pl2", "none"), "none");  // only the first is searched
  EXPECT_EQ(forms.ReadString("verb50000", "pl3", ""), "c50000");
  EXPECT_EQ(forms.ReadString("verb99999", "sg1", ""), "a99999");
  EXPECT_EQ(forms.ReadString("Verb99999", "PL3", ""), "c99999");
  EXPECT_EQ(forms.ReadString("verb100000", "sg1", "none"), "none");

  // A hundred thousand keys in one section: the last one and the first duplicate.
  std::string keys = "[sinn]\n";
  for (int i = 0; i < kSections; ++i)
    keys += "key" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  keys += "key0=again\n";
  const TIrregularForms many = LoadIrregulars(keys);
  EXPECT_EQ(many.ReadString("sinn", "key99999", ""), "99999");
  EXPECT_EQ(many.ReadString("sinn", "KEY0", ""), "0");
}

TEST_F(BadFiles, AHundredThousandVerbLinesAreAllRead) {
  constexpr std::size_t kLines = 100000;
  std::string file;
  for (std::size_t i = 0; i < kLines; ++i) {
    file += VerbLine("verb" + std::to_string(i), "", "", "", "R") + "\r\n";
  }
  const TVerbs verbs = LoadVerbList(file);
  ASSERT_EQ(verbs.size(), kLines);
  EXPECT_EQ(verbs.back().Verb, "verb99999");
  const TVerbIndex index(verbs);
  EXPECT_EQ(AnalyseVerb("verb99999", verbs, index).VerbRecord, verbs.back());
  EXPECT_EQ(testing_support::AnalyseVerbByScanning("verb99999", verbs).VerbRecord, verbs.back());
}

TEST_F(BadFiles, FilesThatAreNotTextAtAllAreReadWithoutHarm) {
  std::mt19937 random(20240611);
  std::string noise(4 * 1024 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::size_t lineEnds = static_cast<std::size_t>(
      std::count(noise.begin(), noise.end(), '\n') + std::count(noise.begin(), noise.end(), '\r'));

  const TVerbs verbs = LoadVerbList(noise);
  EXPECT_LE(verbs.size(), lineEnds + 1);
  const TIrregularForms forms = LoadIrregulars(noise);

  // Whatever came out conjugates and analyses.
  const TVerbIndex index(verbs);
  for (const TVerb& verb : verbs) {
    for (const std::string& cell : ConjugationGrid(verb, forms)) EXPECT_FALSE(cell.empty());
    // Typed joined up, every infinitive of the list is found again.
    std::string joined = verb.Verb;
    std::erase(joined, '-');
    if (joined.starts_with("sech ")) continue;
    EXPECT_EQ(AnalyseVerb(joined, verbs, index).Category, TVerbCategory::vcListed);
  }
}

// The list check reads bad files as the readers do, and whatever the bytes, it reports in
// readable text: a message holds no control character and no byte that is not UTF-8.
TEST_F(BadFiles, TheListCheckReadsBadFilesAsTheReadersDo) {
  const auto readable = [](std::string_view text) {
    for (std::size_t pos = 0; pos < text.size(); pos += LetterSize(text, pos)) {
      const auto byte = static_cast<unsigned char>(text[pos]);
      if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && LetterSize(text, pos) == 1)) {
        return false;
      }
    }
    return true;
  };
  std::mt19937 random(31);
  std::string noise(4 * 1024 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const TListReport report = CheckVerbList(noise, noise);
  EXPECT_EQ(report.VerbCount, LoadVerbList(noise).size());
  EXPECT_EQ(report.SectionCount, LoadIrregulars(noise).SectionCount());
  ASSERT_FALSE(report.Problems.empty());
  for (const TListProblem& problem : report.Problems) {
    EXPECT_TRUE(readable(problem.Message)) << problem.Line << ':' << problem.Column;
    EXPECT_GE(problem.Line, 1u);
    EXPECT_GE(problem.Column, 1u);
  }

  // A line of 25 million two-byte letters is one infinitive that runs on.
  std::string letters;
  letters.reserve(kFiftyMegabytes);
  while (letters.size() < kFiftyMegabytes) letters += "ë";
  const TListReport longLine = CheckVerbList(letters, "");
  ASSERT_EQ(longLine.Problems.size(), 1u);
  EXPECT_EQ(longLine.Problems[0].Column, 21u);

  // A hundred thousand sections that no verb uses: each one is reported.
  std::string sections;
  for (int i = 0; i < 100000; ++i) sections += "[verb" + std::to_string(i) + "]\nsg1=a\n";
  const TListReport unused = CheckVerbList("", sections);
  ASSERT_EQ(unused.Problems.size(), 100000u);
  EXPECT_EQ(unused.Problems.back().Line, 199999u);
}

TEST_F(BadFiles, TheVerbListInTheWorkingFolderIsReadAsAFile) {
  // Start-up reads "verbes.txt" from the working folder; there, too, a folder is an error.
  const WorkingDirectory cwd(dir_.path());
  fs::create_directory("verbes.txt");
  TVerbs verbs;
  EXPECT_THROW(LoadVerbs(verbs), EInOutError);
  fs::remove("verbes.txt");
  Write("verbes.txt", VerbLine("goen", "", "", "", "I"));
  EXPECT_NO_THROW(LoadVerbs(verbs));
  ASSERT_EQ(verbs.size(), 1u);
  EXPECT_EQ(verbs[0].Verb, "goen");
}

// The command-line conjugator on folders of bad files: it reports a folder in place of a file and
// conjugates with whatever it can read out of noise.
class ConjugatorOnBadFiles : public BadFiles {
 protected:
  testing_support::ToolRun Run(std::string_view input) const {
    return testing_support::RunTool(TARVELON_CONJUGATE, {}, dir_.path(), input);
  }
};

TEST_F(ConjugatorOnBadFiles, AFolderInPlaceOfTheIrregularFileEndsWithAnError) {
  Write("verbes.txt", VerbLine("goen", "", "", "", "I"));
  fs::create_directory(Path("irreguliers.txt"));
  const testing_support::ToolRun run = Run("goen\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("irreguliers.txt"), std::string::npos) << run.err;
}

TEST_F(ConjugatorOnBadFiles, NoiseInBothFilesStillGivesOneLinePerRequest) {
  std::mt19937 random(7);
  std::string noise(256 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  Write("verbes.txt", noise);
  Write("irreguliers.txt", noise);
  const testing_support::ToolRun run =
      Run("goen\nsech \xEB\xEB\xEB\xEB\nabidden\n\xFF\xFE\xFD\xFC\xFB\n");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
}

}  // namespace
