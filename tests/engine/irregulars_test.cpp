// The reader of "irreguliers.txt": its parse and look-up rules, byte for byte.
#include "irregulars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/tempdir.h"
#include "verbs.h"

using namespace std::string_literals;
using testing_support::TempDir;

namespace {

TEST(IrregularForms, ParseAndLookUp) {
  struct Case {
    std::string name, ini, section, key, want;
  };
  const Case cases[] = {
      {"plain", "[hunn]\nsg1=hunn\nsg2=hues\n", "hunn", "sg2", "hues"},
      {"key SG1", "[hunn]\nSG1=A\n", "hunn", "sg1", "A"},
      {"key Sg1", "[hunn]\nSg1=A\n", "hunn", "sg1", "A"},
      {"key sG1", "[hunn]\nsG1=A\n", "hunn", "sg1", "A"},
      {"section differing in ASCII case", "[HUNN]\nsg1=A\n", "hunn", "sg1", "A"},
      {"section differing in the case of ë", "[kËnnen]\nsg1=A\n", "kënnen", "sg1", ""},
      {"section differing in the case of ä", "[Äntweren]\nsg1=A\n", "äntweren", "sg1", ""},
      {"section differing in the case of é", "[Éieren]\nsg1=A\n", "éieren", "sg1", ""},
      {"blanks around the equal sign", "[hunn]\nsg1 =  A1  \n", "hunn", "sg1", "A1"},
      {"tabs and control bytes trimmed", "[hunn]\n\t sg1\t=\tA1\x01\x1F\n", "hunn", "sg1", "A1"},
      {"a NUL at the end is trimmed", "[hunn]\nsg1=A1\0\n"s, "hunn", "sg1", "A1"},
      {"inner blanks stay", "[hunn]\nsg1=A  1\n", "hunn", "sg1", "A  1"},
      {"blank inside the brackets is part of the name", "[ hunn]\nsg1=A\n", "hunn", "sg1", ""},
      {"found by its own name", "[ hunn]\nsg1=A\n", " hunn", "sg1", "A"},
      {"blanks around the header line do not matter", "  [hunn] \t\nsg1=A\n", "hunn", "sg1", "A"},
      {"quotes stay", "[hunn]\nsg1=\"hunn\"\n", "hunn", "sg1", "\"hunn\""},
      {"no escapes", "[hunn]\nsg1=a\\nb\n", "hunn", "sg1", "a\\nb"},
      {"value holding equal signs", "[hunn]\nsg1=a=b=\n", "hunn", "sg1", "a=b="},
      {"empty value", "[hunn]\nsg1=\nsg1=B\n", "hunn", "sg1", ""},
      {"first of two equal keys", "[hunn]\nsg1=A\nSG1=B\n", "hunn", "sg1", "A"},
      {"only the first of two equal sections is searched",
       "[hunn]\nsg1=A\n[other]\nsg1=C\n[Hunn]\nsg1=B\nsg2=B2\n", "hunn", "sg2", ""},
      {"the first section's value", "[hunn]\nsg1=A\n[hunn]\nsg1=B\n", "hunn", "sg1", "A"},
      {"a comment does not end the section", "[hunn]\n; note\nsg1=A\n", "hunn", "sg1", "A"},
      {"a commented-out key never matches", "[hunn]\n;sg1=X\nsg1=A\n", "hunn", "sg1", "A"},
      {"an indented comment", "[hunn]\n   ;sg1=X\nsg1=A\n", "hunn", "sg1", "A"},
      {"# is an ordinary key", "[hunn]\n#sg1=X\nsg1=A\n", "hunn", "#sg1", "X"},
      {"# line does not hide the real key", "[hunn]\n#sg1=X\nsg1=A\n", "hunn", "sg1", "A"},
      {"a line without = never matches", "[hunn]\nsg1\nsg1=A\n", "hunn", "sg1", "A"},
      {"lines before the first section", "sg1=X\n[hunn]\nsg2=A\n", "hunn", "sg1", ""},
      {"key of another section", "[hunn]\nsg1=A\n[sinn]\nsg2=B\n", "hunn", "sg2", ""},
      {"an unclosed header is an ordinary line", "[hunn]\n[sinn\nsg1=A\n", "hunn", "sg1", "A"},
      {"an unclosed header opens nothing", "[hunn]\n[sinn\nsg1=A\n", "[sinn", "sg1", ""},
      {"brackets inside a name", "[a]b]\nsg1=A\n", "a]b", "sg1", "A"},
      {"nested brackets", "[[a]]\nsg1=A\n", "[a]", "sg1", "A"},
      {"= inside a header", "[a=b]\nsg1=A\n", "a=b", "sg1", "A"},
      {"empty section name finds nothing", "[]\nsg1=A\n", "", "sg1", ""},
      {"an empty header ends the section before it", "[hunn]\nsg1=A\n[]\nsg2=B\n", "hunn", "sg2",
       ""},
      {"Z folds like the other letters", "[BUZZ]\nSGZ=A\n", "buzz", "sgz", "A"},
      {"empty key finds nothing", "[hunn]\n=A\n", "hunn", "", ""},
      {"section name beginning with ;", "[;x]\nsg1=A\n", ";x", "sg1", ""},
      {"same length, different bytes", "[hunn]\nsg1=A\n", "hun", "sg1", ""},
      {"prefix of the key", "[hunn]\nsg10=A\n", "hunn", "sg1", ""},
      {"hyphen in a section name", "[be-hunn]\nsg1=A\n", "be-hunn", "sg1", "A"},
      {"byte-order mark dropped", "\xEF\xBB\xBF[hunn]\nsg1=A\n", "hunn", "sg1", "A"},
      {"a mark later on is not dropped", "[x]\n\xEF\xBB\xBF[hunn]\nsg1=A\n", "hunn", "sg1", ""},
      {"CR LF", "[hunn]\r\nsg1=A\r\nsg2=B\r\n", "hunn", "sg2", "B"},
      {"lone CR", "[hunn]\rsg1=A\rsg2=B", "hunn", "sg2", "B"},
      {"last line without end", "[hunn]\nsg1=A", "hunn", "sg1", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TIrregularForms reader = TIrregularForms::Parse(c.ini);
    EXPECT_EQ(reader.ReadString(c.section, c.key, ""), c.want);
  }
}

// Many sections and keys of one name, in differing case: still the first in file order.
TEST(IrregularForms, FirstOfManyEqualNames) {
  const char* const spellings[] = {"hunn", "HUNN", "Hunn", "hUnN"};
  std::string ini;
  for (int i = 0; i < 60; ++i) {
    // Appended piece by piece: "[" + std::string(...) draws a false -Wrestrict warning from GCC 12
    // at -O3.
    ini += '[';
    ini += spellings[i % 4];
    ini += "]\n";
    for (int k = 0; k < 40; ++k) {
      ini += k % 2 == 0 ? "sg1" : "SG1";
      ini += "=s" + std::to_string(i) + "k" + std::to_string(k) + "\n";
    }
    ini += "[other" + std::to_string(i) + "]\nsg1=x\n";
  }
  const TIrregularForms reader = TIrregularForms::Parse(ini);
  EXPECT_EQ(reader.ReadString("hunn", "sg1", ""), "s0k0");
  EXPECT_EQ(reader.ReadString("HuNn", "Sg1", ""), "s0k0");
  EXPECT_EQ(reader.ReadString("other59", "sg1", ""), "x");
}

TEST(IrregularForms, DefaultOnlyWhenNotFound) {
  const TIrregularForms reader = TIrregularForms::Parse("[hunn]\nsg1=\nsg2=A\n");
  EXPECT_EQ(reader.ReadString("hunn", "sg1", "dflt"), "");  // stored empty value
  EXPECT_EQ(reader.ReadString("hunn", "sg2", "dflt"), "A");
  EXPECT_EQ(reader.ReadString("hunn", "pl2", "dflt"), "dflt");
  EXPECT_EQ(reader.ReadString("sinn", "sg1", "dflt"), "dflt");
  EXPECT_EQ(reader.ReadString("", "sg1", "dflt"), "dflt");
}

// What the list check needs to point at: the section a look-up searches, and the lines of
// sections and values, numbered as the lines are cut (a byte-order mark changes nothing).
TEST(IrregularForms, FindTellsWhereAValueStands) {
  const TIrregularForms reader = TIrregularForms::Parse(
      "\xEF\xBB\xBF; forms\r\n[hunn]\r\n\r\n  sg1 = hunn\rsg2=\n[HUNN]\nsg3=huet\n[sinn]");
  ASSERT_EQ(reader.SectionCount(), 3u);
  EXPECT_EQ(reader.Section(0).Name, "hunn");
  EXPECT_EQ(reader.Section(0).Line, 2u);
  EXPECT_EQ(reader.Section(1).Name, "HUNN");
  EXPECT_EQ(reader.Section(1).Line, 6u);
  EXPECT_EQ(reader.Section(2).Line, 8u);
  EXPECT_EQ(reader.FindSection("Hunn"), 0u);
  EXPECT_EQ(reader.FindSection("sinn"), 2u);
  EXPECT_EQ(reader.FindSection("goen"), std::nullopt);

  const auto sg1 = reader.Find("HUNN", "SG1");
  ASSERT_TRUE(sg1.has_value());
  EXPECT_EQ(sg1->Value, "hunn");
  EXPECT_EQ(sg1->Line, 4u);
  const auto sg2 = reader.Find("hunn", "sg2");
  ASSERT_TRUE(sg2.has_value());
  EXPECT_EQ(sg2->Value, "");
  EXPECT_EQ(sg2->Line, 5u);
  // Only the first section of a name is searched.
  EXPECT_EQ(reader.Find("hunn", "sg3"), std::nullopt);
}

TEST(IrregularForms, EmptyReader) {
  const TIrregularForms reader;
  EXPECT_EQ(reader.ReadString("hunn", "sg1", ""), "");
  EXPECT_EQ(reader.ReadString("hunn", "sg1", "x"), "x");
  EXPECT_EQ(TIrregularForms::Parse("").ReadString("hunn", "sg1", "x"), "x");
}

TEST(IrregularForms, LoadReadsTheFile) {
  TempDir dir;
  const std::string path =
      dir.write("irreguliers.txt", "\xEF\xBB\xBF; forms\r\n[hunn]\r\nsg1 = hunn\r\nSG2=hues\r\n");
  const TIrregularForms reader = TIrregularForms::Load(path);
  EXPECT_EQ(reader.ReadString("hunn", "sg1", ""), "hunn");
  EXPECT_EQ(reader.ReadString("hunn", "sg2", ""), "hues");
}

TEST(IrregularForms, MissingFileGivesAnEmptyReader) {
  TempDir dir;
  const TIrregularForms reader = TIrregularForms::Load(dir.file("irreguliers.txt"));
  EXPECT_EQ(reader.SectionCount(), 0u);
  EXPECT_EQ(reader.ReadString("hunn", "sg1", "x"), "x");
}

TEST(IrregularForms, UnreadableFileIsAnErrorNamingTheFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("irreguliers.txt"));
  try {
    TIrregularForms::Load(dir.file("irreguliers.txt"));
    FAIL() << "no error for a directory";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.FileName(), dir.file("irreguliers.txt"));
    EXPECT_STREQ(e.what(), "Access denied");
  }
}

}  // namespace
