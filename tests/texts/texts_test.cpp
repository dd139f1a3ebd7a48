// The one home of the front ends' texts: every text there once, by a name of its own, and the
// texts that are put together from others.
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

TEST(Texts, EachTextHasItsOwnNameAndIsFoundByIt) {
  std::set<std::string_view> names;
  for (const TNamedText& text : AllTexts()) {
    SCOPED_TRACE(std::string(text.Name));
    EXPECT_FALSE(text.Name.empty());
    EXPECT_FALSE(text.Value.empty());
    EXPECT_TRUE(names.insert(text.Name).second) << "a second text of this name";
  }
  // Every text of the enumeration is in the table, in its order, and Text finds that one.
  const std::vector<TNamedText> all = AllTexts();
  ASSERT_EQ(all.size(), static_cast<std::size_t>(TText::ReportHeading) + 1);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(TextOf(static_cast<TText>(i)), all[i].Value) << all[i].Name;
  }
}

TEST(Texts, PutTogetherFromTheNameAndTheCaptions) {
  EXPECT_EQ(TextOf(TText::MainCaption), "Lëtzebuergesch Verben: Indikativ Präsens");
  EXPECT_EQ(TextOf(TText::HelpCaption), "Tarvelon: Programm Hëllef");
  EXPECT_EQ(TextOf(TText::AboutTitle), "Iwwer Tarvelon.");
  EXPECT_EQ(ExerciseOverText(),
            "Den Exercice ass eriwwer. En neien Exercice fänkt Dir mat \"Neien Exercice\" am Menü "
            "\"Exercice\" un.");
  EXPECT_EQ(DrawRefusalText(TDrawRefusal::OnlyIerenVerbs),
            "All d'Verben aus der Lëscht hunn d'Endung \"-éieren\": mat \"-éieren Froen "
            "ewechloossen\" bleift keng Fro iwwreg.");
  EXPECT_EQ(AccentButtonDescription("ë", "Alt+3"),
            "Setzt de Buschtaf ë un d'Enn vun der Äntwert. Mat der Tastatur: Alt+3.");
}

TEST(Texts, EveryRefusalIsExplainedAndNoneIsSilent) {
  EXPECT_EQ(DrawRefusalText(TDrawRefusal::None), "");
  for (TDrawRefusal refusal :
       {TDrawRefusal::NoVerbs, TDrawRefusal::OnlyIerenVerbs, TDrawRefusal::NoFormsToAsk}) {
    EXPECT_NE(DrawRefusalText(refusal), "");
  }
}

TEST(Texts, AboutTextWithItsVersionAndMonth) {
  struct Case {
    int year, month;
    std::string lastLine;
  };
  const Case cases[] = {
      {2026, 12, "Versioun 1.1 vum Dezember 2026"},
      {2027, 3, "Versioun 1.1 vum Mäerz 2027"},
      {2027, 1, "Versioun 1.1 vum Januar 2027"},
      {2026, 0, "Versioun 1.1"},   // no date to read
      {2026, 13, "Versioun 1.1"},  // nor here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastLine);
    EXPECT_EQ(
        AboutNoticeText("1.1", c.year, c.month),
        "Tarvelon ass e Programm, deen Exercicen iwwert d'Konjugatioun vun de lëtzebuergesche "
        "Verben am Indikativ Präsens generéiert.\r\r" +
            c.lastLine);
  }
}

TEST(Texts, HelpTextNamesTheProgramAndCountsTheList) {
  const std::vector<std::string> lines = HelpTextLines(625);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("\"Tarvelon\" ass e Programm", 0), 0u) << lines.front();
  for (const std::string& line : lines) {
    for (const char* placeholder : {"%0", "%1", "%2"}) {
      EXPECT_EQ(line.find(placeholder), std::string::npos) << "a placeholder left: " << line;
    }
  }
  EXPECT_NE(lines.front().find("mat 625 Verben"), std::string::npos);
}

// The letters of `text` (code points of UTF-8), as a monospaced font lines them up.
std::size_t Letters(const std::string& text) {
  std::size_t letters = 0;
  for (unsigned char byte : text) letters += (byte & 0xC0) != 0x80;
  return letters;
}

TEST(Texts, HelpForEachFrontEndWithItsHeadingsUnderlinedToTheLetter) {
  struct Case {
    const char* name;
    TFrontEnd frontEnd;
    const char* frame;   // the frame that opens the part on the menus or the sections
    const char* absent;  // a word of the other front end's help
  };
  const Case cases[] = {
      {"desktop", TFrontEnd::Desktop, "= De Programm-Menü =", "Säit"},
      {"web", TFrontEnd::Web, "= Op der Säit =", "Menü"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = HelpTextLines(625, c.frontEnd);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.frame), lines.end());
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      EXPECT_EQ(line.find(c.absent), std::string::npos) << line;
      const bool rule = !line.empty() && (line.find_first_not_of('=') == std::string::npos ||
                                          line.find_first_not_of('-') == std::string::npos);
      // A rule lines up with the heading above it, or with the framed title below it.
      if (rule && !lines[i - 1].empty()) {
        EXPECT_EQ(Letters(line), Letters(lines[i - 1])) << lines[i - 1];
      } else if (rule) {
        ASSERT_LT(i + 1, lines.size());
        EXPECT_EQ(Letters(line), Letters(lines[i + 1])) << lines[i + 1];
      }
    }
  }
}

}  // namespace
