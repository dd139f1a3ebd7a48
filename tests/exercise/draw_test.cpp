#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercise.h"
#include "support/records.h"
#include "support/scripted_random.h"

namespace {

using testing_support::ScriptedRandom;

// A regular verb, personal unless `usage` says otherwise.
TVerb Verb(std::string infinitive, std::string usage = "") {
  return testing_support::Record(std::move(infinitive), std::move(usage), "", "", "R");
}

const TIrregularForms kNoForms;

// Index 0 personal, 1 impersonal ("I"), 2 impersonal ("i"), 3 an -éieren verb, 4 personal.
const TVerbs kVerbs = {Verb("kafen"), Verb("reenen", "I"), Verb("schneien", "i"),
                       Verb("studéieren"), Verb("sech wäschen", "P")};

struct DrawCase {
  const char* name;
  TDrawSettings settings;
  std::vector<std::size_t> script;
  TQuestion want;
  std::vector<std::size_t> wantBounds;
};

TEST(DrawQuestion, DrawsIndexNumberPersonGenderInThisOrder) {
  const std::vector<DrawCase> cases = {
      {"plural, person 1: no gender", {}, {0, 1, 0}, {0, "pluriel", 1, ""}, {5, 2, 3}},
      {"singular, person 2: no gender", {}, {4, 0, 1}, {4, "singulier", 2, ""}, {5, 2, 3}},
      {"singular, person 3: gender drawn",
       {},
       {0, 0, 2, 1},
       {0, "singulier", 3, "f"},
       {5, 2, 3, 3}},
      {"plural, person 3: no gender", {}, {0, 1, 2}, {0, "pluriel", 3, ""}, {5, 2, 3}},
      {"no plural: number not drawn", {false, true}, {0, 0}, {0, "singulier", 1, ""}, {5, 3}},
      {"no plural, person 3: gender drawn",
       {false, true},
       {0, 2, 0},
       {0, "singulier", 3, "m"},
       {5, 3, 3}},
      {"impersonal I: nothing after the index", {}, {1}, {1, "singulier", 3, "n"}, {5}},
      {"impersonal i, no plural", {false, true}, {2}, {2, "singulier", 3, "n"}, {5}},
      {"no French: -éieren verb drawn again",
       {true, false},
       {3, 3, 0, 1, 1},
       {0, "pluriel", 2, ""},
       {5, 5, 5, 2, 3}},
      {"filter off: -éieren verb asked", {}, {3, 1, 0}, {3, "pluriel", 1, ""}, {5, 2, 3}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random(c.script);
    const auto question = DrawQuestion(kVerbs, c.settings, kNoForms, random).Question;
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(*question, c.want);
    EXPECT_EQ(random.bounds, c.wantBounds);
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(DrawQuestion, RefusesWithoutDrawingWhenNothingCanBeAsked) {
  const TVerbs onlyIeren = {Verb("studéieren"), Verb("léieren"), Verb("probéieren")};
  struct Case {
    const char* name;
    TVerbs verbs;
    TDrawSettings settings;
    TDrawRefusal want;
  };
  const std::vector<Case> cases = {
      {"empty list", {}, {}, TDrawRefusal::NoVerbs},
      {"empty list, filters on", {}, {true, true}, TDrawRefusal::NoVerbs},
      {"every verb ends in éieren", onlyIeren, {true, false}, TDrawRefusal::OnlyIerenVerbs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckDrawable(c.verbs, c.settings, kNoForms), c.want);
    ScriptedRandom random;
    const TDrawResult drawn = DrawQuestion(c.verbs, c.settings, kNoForms, random);
    EXPECT_FALSE(drawn.Question.has_value());
    EXPECT_EQ(drawn.Refusal, c.want);
    EXPECT_TRUE(random.bounds.empty());
  }
  EXPECT_EQ(CheckDrawable(onlyIeren, {}, kNoForms), TDrawRefusal::None);
  ScriptedRandom random({2, 0, 0});
  EXPECT_EQ(DrawQuestion(onlyIeren, {}, kNoForms, random).Question->VerbIndex, 2u);
}

TEST(DrawQuestion, NoFrenchNeverAsksAnIerenVerb) {
  // Mostly -éieren verbs, one other: with a real generator every question must be the other one.
  TVerbs verbs(50, Verb("studéieren"));
  verbs[37] = Verb("héieren");  // an exception for the conjugator, still filtered
  verbs.push_back(Verb("goen"));
  TStdRandomSource random(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(DrawQuestion(verbs, {true, false}, kNoForms, random).Question->VerbIndex, 50u);
  }
}

TVerb Irregular(std::string infinitive, std::string usage = "", std::string prefixKind = "") {
  TVerb verb = Verb(std::move(infinitive), std::move(usage));
  verb.Conjugation = "I";
  verb.PrefixKind = std::move(prefixKind);
  return verb;
}

TEST(DrawQuestion, NeverAsksAnIrregularFormThatIsNotGiven) {
  // "hunn" has only its singular, "goen" nothing; "un-hunn" is looked up under its base "hunn".
  const TIrregularForms forms =
      TIrregularForms::Parse("[hunn]\nsg1=hunn\nsg2=hues\nsg3=huet\n[sinn]\nsg3=\n");
  const TQuestion plural1{0, "pluriel", 1, ""};
  const TQuestion singular2{0, "singulier", 2, ""};
  struct Case {
    const char* name;
    TVerb verb;
    TQuestion question;
    bool want;
  };
  const std::vector<Case> cases = {
      {"regular verb, no file", Verb("kafen"), plural1, true},
      {"given form", Irregular("hunn"), singular2, true},
      {"form not given", Irregular("hunn"), plural1, false},
      {"section missing", Irregular("goen"), singular2, false},
      {"empty value", Irregular("sinn"), {0, "singulier", 3, "m"}, false},
      {"separable prefix: base looked up", Irregular("un-hunn", "", "S"), singular2, true},
      {"inseparable prefix: base looked up", Irregular("ver-hunn", "", "I"), plural1, false},
      {"hyphen without a prefix kind: whole verb", Irregular("un-hunn"), singular2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HasVerbForm(c.verb, c.question, forms), c.want);
  }

  // Index 0 regular, 1 "goen" without forms, 2 "hunn" with singular forms only.
  const TVerbs verbs = {Verb("kafen"), Irregular("goen"), Irregular("hunn")};
  // "goen" drawn, dropped; then "hunn" in the plural, dropped; then "hunn" sg2 is kept.
  ScriptedRandom scripted({1, 0, 1, 2, 1, 0, 2, 0, 1});
  EXPECT_EQ(*DrawQuestion(verbs, {}, forms, scripted).Question, (TQuestion{2, "singulier", 2, ""}));
  EXPECT_EQ(scripted.left(), 0u);

  TStdRandomSource random(11);
  for (int i = 0; i < 300; ++i) {
    const TQuestion question = *DrawQuestion(verbs, {}, forms, random).Question;
    ASSERT_NE(question.VerbIndex, 1u);
    if (question.VerbIndex == 2) {
      ASSERT_EQ(question.Number, "singulier");
    }
  }
}

TEST(DrawQuestion, RefusesWhenNoQuestionCouldBeJudged) {
  const TIrregularForms onlyPlural = TIrregularForms::Parse("[hunn]\npl1=hunn\n[reenen]\nsg3=\n");
  struct Case {
    const char* name;
    TVerbs verbs;
    TDrawSettings settings;
    TDrawRefusal want;
  };
  const std::vector<Case> cases = {
      {"irregular verbs without forms",
       {Irregular("goen"), Irregular("sinn")},
       {},
       TDrawRefusal::NoFormsToAsk},
      {"plural forms only, plural left out",
       {Irregular("hunn")},
       {false, true},
       TDrawRefusal::NoFormsToAsk},
      {"plural forms only", {Irregular("hunn")}, {}, TDrawRefusal::None},
      {"impersonal without its one form",
       {Irregular("reenen", "I")},
       {},
       TDrawRefusal::NoFormsToAsk},
      {"the other verbs end in éieren",
       {Irregular("goen"), Verb("studéieren")},
       {true, false},
       TDrawRefusal::NoFormsToAsk},
      {"every verb ends in éieren",
       {Verb("studéieren"), Irregular("léieren")},
       {true, false},
       TDrawRefusal::OnlyIerenVerbs},
      // Left out for want of forms, not by the filter, which is off.
      {"irregular éieren verbs without forms, filter off",
       {Irregular("studéieren"), Irregular("léieren")},
       {},
       TDrawRefusal::NoFormsToAsk},
      {"éieren verb asked when allowed",
       {Irregular("goen"), Verb("studéieren")},
       {},
       TDrawRefusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckDrawable(c.verbs, c.settings, onlyPlural), c.want);
    if (c.want == TDrawRefusal::None) continue;
    ScriptedRandom random({});
    const TDrawResult drawn = DrawQuestion(c.verbs, c.settings, onlyPlural, random);
    EXPECT_FALSE(drawn.Question.has_value());
    EXPECT_EQ(drawn.Refusal, c.want);
    EXPECT_TRUE(random.bounds.empty());
  }
}

TEST(QuestionTexts, CaptionAndPerson) {
  EXPECT_EQ(QuestionCaption(3, 20), "Fro 3 / 20");
  EXPECT_EQ(QuestionCaption(2147483647, 2147483647), "Fro 2147483647 / 2147483647");
  EXPECT_EQ(PersonCaption({0, "pluriel", 1, ""}), "1. Persoun pluriel");
  EXPECT_EQ(PersonCaption({0, "singulier", 3, "f"}), "3. Persoun singulier (f)");
  EXPECT_EQ(PersonCaption({0, "singulier", 2, ""}), "2. Persoun singulier");
}

TEST(ForEachQuestion, GivesEveryQuestionADrawCanGiveOnce) {
  // Personal, impersonal, and irregular with the singular forms only: its plural is never asked.
  const TVerbs verbs = {Verb("kafen"), Verb("reenen", "I"),
                        testing_support::Record("goen", "", "", "", "I")};
  const TIrregularForms irregulars =
      TIrregularForms::Parse("[goen]\nsg1=ginn\nsg2=gees\nsg3=geet\n");
  std::vector<TQuestion> seen;
  ForEachQuestion(verbs, irregulars, [&](const TQuestion& q) { seen.push_back(q); });
  std::vector<std::size_t> perVerb(3, 0);
  for (const TQuestion& question : seen) {
    ++perVerb[question.VerbIndex];
    EXPECT_EQ(std::count(seen.begin(), seen.end(), question), 1);
    EXPECT_EQ(question.Gender.empty(), question.Number != "singulier" || question.Person != 3);
    EXPECT_TRUE(HasVerbForm(verbs[question.VerbIndex], question, irregulars));
  }
  EXPECT_EQ(perVerb, (std::vector<std::size_t>{8, 1, 5}));
  EXPECT_EQ(seen[1], (TQuestion{0, "singulier", 2, ""}));
  EXPECT_EQ(seen[8], (TQuestion{1, "singulier", 3, "n"}));
}

TEST(PersonCaptions, TheCaptionsTheListCanAsk) {
  const std::vector<std::string> all = PersonCaptions({Verb("kafen"), Verb("reenen", "I")});
  EXPECT_EQ(all.size(), 8u);
  for (const char* caption : {"1. Persoun singulier", "3. Persoun singulier (m)",
                              "3. Persoun singulier (n)", "3. Persoun pluriel"}) {
    EXPECT_EQ(std::count(all.begin(), all.end(), caption), 1) << caption;
  }
  EXPECT_EQ(PersonCaptions({Verb("reenen", "I")}),
            std::vector<std::string>{"3. Persoun singulier (n)"});
  EXPECT_TRUE(PersonCaptions({}).empty());
}

TEST(QuestionTexts, SpokenAsTheWindowShowsThem) {
  struct Case {
    std::string_view infinitive, german, french, person, want;
  };
  const Case cases[] = {
      {"spillen", "spielen", "jouer", "1. Persoun pluriel",
       "Fro 2 / 20. Verb: spillen. Däitsch: spielen. Franséisch: jouer. 1. Persoun pluriel."},
      // The hidden infinitive is left out with its label.
      {"", "spielen", "jouer", "3. Persoun singulier (f)",
       "Fro 2 / 20. Däitsch: spielen. Franséisch: jouer. 3. Persoun singulier (f)."},
      // A text that ends in a full stop of its own gets no second one.
      {"sech ausdinn", "sich ausziehen", "se déshabiller (fam.)", "2. Persoun singulier",
       "Fro 2 / 20. Verb: sech ausdinn. Däitsch: sich ausziehen. Franséisch: se déshabiller "
       "(fam.). 2. Persoun singulier."},
      // Nor one that ends in a question or an exclamation mark.
      {"wien?", "wer?", "qui ?", "3. Persoun singulier (m)!",
       "Fro 2 / 20. Verb: wien? Däitsch: wer? Franséisch: qui ? 3. Persoun singulier (m)!"},
  };
  for (const Case& c : cases) {
    const TQuestionTexts texts{"Fro 2 / 20", std::string(c.infinitive), std::string(c.german),
                               std::string(c.french), std::string(c.person)};
    EXPECT_EQ(SpokenQuestion(texts), c.want);
  }
  EXPECT_EQ(SpokenEvaluation("Richteg!", 60), "Richteg! Punkten: 60.");
  EXPECT_EQ(SpokenEvaluation("Falsch! Richteg = du verdéngs", 0),
            "Falsch! Richteg = du verdéngs. Punkten: 0.");
}

TEST(StdRandomSource, StaysInRangeAndRepeatsForTheSameSeed) {
  TStdRandomSource a(42);
  TStdRandomSource b(42);
  std::vector<std::size_t> seen(3, 0);
  for (int i = 0; i < 300; ++i) {
    const std::size_t x = a.Below(3);
    ASSERT_LT(x, 3u);
    EXPECT_EQ(x, b.Below(3));
    ++seen[x];
  }
  for (std::size_t count : seen) EXPECT_GT(count, 50u);  // every value comes up
  EXPECT_EQ(a.Below(1), 0u);
  a.Seed(42);
  TStdRandomSource c(42);
  EXPECT_EQ(a.Below(1000000), c.Below(1000000));
}

}  // namespace
