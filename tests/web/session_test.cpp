// The web page's session, natively: the JSON it writes, which teacher's files it takes, and one
// exercise and one list played through its commands as the page plays them.
#include "session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "json.h"
#include "support/verbline.h"

namespace {

using testing_support::VerbLine;

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

TEST(Json, StringsStayValidJsonAndUtf8WhateverTheBytes) {
  struct Case {
    const char* name;
    std::string_view text, want;
  };
  const Case cases[] = {
      {"plain", "du behäls", "\"du behäls\""},
      {"quote and backslash", "\"a\\b\"", "\"\\\"a\\\\b\\\"\""},
      {"line ends and tab", "a\r\nb\tc", "\"a\\u000d\\u000ab\\u0009c\""},
      {"zero byte", std::string_view("a\0b", 3), "\"a\\u0000b\""},
      {"markup is text, the page writes it as text", "<script>", "\"<script>\""},
      {"Latin-1 byte", "caf\xE9", "\"caf\\ufffd\""},
      {"sequence cut at the end", "\xC3", "\"\\ufffd\""},
      {"four-byte letter kept", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"delete is ASCII", "\x7F", "\"\x7F\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JsonString(c.text), c.want);
  }
}

TEST(Json, ObjectsKeepTheirOrder) {
  TJsonObject object;
  object.Add("a", "x").Number("n", -3).Flag("f", false).Texts("l", {"1", ""}).Json("o", "{}");
  EXPECT_EQ(object.Take(), R"({"a":"x","n":-3,"f":false,"l":["1",""],"o":{}})");
  EXPECT_EQ(object.Take(), "{}");
}

const std::string kList = VerbLine("kafen", "", "", "", "R", "kaufen", "acheter") + "\n";

TEST(ChosenList, WhatIsNotAVerbListIsRefusedByName) {
  struct Case {
    const char* name;
    std::string verbs;
    std::optional<std::string> irregulars;
    TListRefusal want;
    std::string_view file;  // named in the refusal
  };
  const std::string blankClass = VerbLine("kafen", "", "", "", "", "kaufen", "acheter") + "\n";
  const Case cases[] = {
      {"a list", kList, std::nullopt, TListRefusal::None, ""},
      {"a list and its forms", kList, "[sinn]\nsg1=sinn\n", TListRefusal::None, ""},
      {"forms file of blanks", kList, " \r\n\n", TListRefusal::None, ""},
      {"zero byte in the list", kList + std::string(1, '\0'), std::nullopt, TListRefusal::NotText,
       "v.txt"},
      {"zero byte in the forms", kList, std::string("[sinn]\0", 7), TListRefusal::NotText, "i.txt"},
      {"prose", "Léif Schüler,\nmoies gëtt et Verben.\n", std::nullopt, TListRefusal::NotVerbList,
       "v.txt"},
      {"comments only", "# nothing yet\n", std::nullopt, TListRefusal::NotVerbList, "v.txt"},
      {"empty", "", std::nullopt, TListRefusal::NotVerbList, "v.txt"},
      {"no line with a class", blankClass, std::nullopt, TListRefusal::NotVerbList, "v.txt"},
      {"forms without a section", kList, "sg1=sinn\n", TListRefusal::NotIrregulars, "i.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<TChosenFile> irregulars;
    if (c.irregulars) irregulars = TChosenFile{"i.txt", *c.irregulars};
    std::string_view file;
    EXPECT_EQ(CheckChosenList({"v.txt", c.verbs}, irregulars, file), c.want);
    EXPECT_EQ(file, c.file);
  }
}

TEST(Session, AWholeExerciseThroughItsOneButton) {
  TWebSession session(kList, "", 7);
  EXPECT_EQ(session.SetQuestions("3"), R"({"questions":5})");
  session.NewExercise();
  const std::string question = session.Press("", {});
  EXPECT_NE(question.find(R"("kind":"question","caption":"Fro 1 / 5","infinitive":"kafen")"),
            std::string::npos)
      << question;
  EXPECT_NE(question.find(R"("button":"Äntwert")"), std::string::npos);

  // The answer is taken from the verdict of a wrong one: kafen has one form per question.
  const std::string wrong = session.Press("", {});
  EXPECT_NE(wrong.find(R"("right":false,"verdict":"Falsch! Richteg = )"), std::string::npos)
      << wrong;
  EXPECT_NE(wrong.find(R"("points":0,"colour":"red")"), std::string::npos) << wrong;
  for (int i = 2; i <= 5; ++i) {
    session.Press("", {});
    const std::string evaluation = session.Press("ech kafen", {.PointsOn100 = true});
    if (i < 5) {
      EXPECT_EQ(evaluation.find("\"end\""), std::string::npos) << evaluation;
    } else {
      EXPECT_NE(evaluation.find(R"("last":true,"button":"Fro","end":"Enn vum Exercice..."})"),
                std::string::npos)
          << evaluation;
    }
  }
  EXPECT_EQ(
      session.Press("", {}).rfind(R"({"kind":"over","message":"Den Exercice ass eriwwer.)", 0), 0u);
  EXPECT_EQ(session.NewExercise(), R"({"caption":"Fro","button":"Fro"})");
  EXPECT_NE(session.Press("", {}).find("Fro 1 / 5"), std::string::npos);
}

TEST(Session, NumberOfQuestionsAsTheInputBoxTakesIt) {
  TWebSession session(kList, "", 1);
  struct Case {
    const char* typed;
    const char* want;
  };
  const Case cases[] = {
      {"", R"({"questions":20})"},
      {"abc", R"({"error":"\"abc\" is an invalid integer","questions":20})"},
      {"-7", R"({"questions":5})"},
      {"250", R"({"questions":250})"},
      {"2147483648", R"({"error":"\"2147483648\" is an invalid integer","questions":250})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(session.SetQuestions(c.typed), c.want);
  }
}

TEST(Session, ConjugationIgnoresShortTextsAndNeedsAList) {
  TWebSession session(kList, "", 1);
  EXPECT_EQ(session.Conjugate("goe"), R"({"kind":"ignored"})");
  const std::string kafen = session.Conjugate("kafen");
  EXPECT_EQ(
      kafen.rfind(
          R"({"kind":"conjugation","category":"listed","title":"Indikativ Präsens vum Verb: kafen","cells":["ech kafen",)",
          0),
      0u)
      << kafen;
  TWebSession empty("", "", 1);
  EXPECT_NE(empty.Conjugate("kafen").find(R"("kind":"message")"), std::string::npos);
  EXPECT_NE(empty.Press("", {}).find(R"("kind":"refused","message":"Et si keng Verbe)"),
            std::string::npos);
}

TEST(Session, ATeachersListReplacesTheOneInUseOnlyWhenItIsOne) {
  TWebSession session(kList, "", 3);
  session.Press("", {});  // a question is open
  const std::string refused = session.LoadList({"brief.txt", "Moien!\n"}, std::nullopt);
  EXPECT_EQ(refused.rfind(R"({"accepted":false,"message":"\"brief.txt\" ass keng Lëscht)", 0), 0u)
      << refused;
  // The list and the open question stay.
  EXPECT_NE(session.Help().find("mat engem Verb"), std::string::npos);
  EXPECT_NE(session.Press("", {}).find(R"("kind":"evaluation")"), std::string::npos);

  // A tab in a line and an irregular verb without its section: reported as --check reports them,
  // then drilled from a new exercise.
  const std::string list = VerbLine("sinn", "", "", "", "I", "sein", "être") + "\n" +
                           VerbLine("spillen", "", "", "", "R", "spielen", "jouer") + "\tx\n";
  session.Press("", {});
  const std::string accepted =
      session.LoadList({"meng.txt", list}, TChosenFile{"form.txt", "[goen]\nsg1=ginn\n"});
  EXPECT_EQ(accepted.rfind(R"({"accepted":true,"report":["meng.txt:1:1: no section [sinn] )", 0),
            0u)
      << accepted;
  EXPECT_NE(accepted.find(R"(","meng.txt:2:76: the text from column 76, \"\\tx\", is ignored)"),
            std::string::npos)
      << accepted;
  EXPECT_NE(accepted.find(R"(","form.txt:1:1: section [goen] is not used)"), std::string::npos);
  EXPECT_NE(accepted.find(R"("summary":"2 Verben an 1 Sektioun mat onreegelméissege Forme )"
                          R"(gelies: 3 Problemer fonnt.")"),
            std::string::npos);
  EXPECT_NE(accepted.find(R"("message":"Déi nei Lëscht ass am Gebrauch, mat 2 Verben.)"),
            std::string::npos);
  EXPECT_NE(session.Help().find("mat 2 Verben"), std::string::npos);
  EXPECT_NE(session.Press("", {}).find("Fro 1 / 20"), std::string::npos);
}

}  // namespace
