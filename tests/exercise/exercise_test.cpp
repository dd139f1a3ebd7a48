#include "exercise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/records.h"
#include "support/scripted_random.h"

namespace {

using testing_support::ScriptedRandom;

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

TVerb Verb(std::string infinitive, std::string usage = "") {
  return testing_support::Record(std::move(infinitive), std::move(usage), "", "", "R");
}

const TIrregularForms kNoForms;
// Index 0 "kafen", regular; 1 "reenen", impersonal.
const TVerbs kVerbs = {Verb("kafen"), Verb("reenen", "I")};

// A new exercise of `total` questions.
TExercise Started(std::int32_t total) {
  TExercise exercise;
  exercise.QuestionsSetting = total;
  exercise.Reset();
  return exercise;
}

// Draws "kafen", plural, first person.
void DrawKafen(TExercise& exercise) {
  ScriptedRandom random({0, 1, 0});
  ASSERT_TRUE(exercise.Draw(kVerbs, {}, kNoForms, random).Question.has_value());
}

// An exercise of `total` questions whose question `no` is open, after `correct` right and `wrong`
// wrong answers, expecting `answer`.
TExercise OpenAt(std::int32_t no, std::int32_t total, std::int32_t correct, std::int32_t wrong,
                 std::string answer) {
  TExercise exercise = Started(total);
  exercise.QuestionNo = no - 1;
  exercise.CorrectCount = correct;
  exercise.WrongCount = wrong;
  DrawKafen(exercise);
  exercise.Answer = std::move(answer);
  return exercise;
}

TEST(ExerciseState, ReadyWaitingEndedAndTheEndWithoutOverflow) {
  using enum TExerciseState;
  TExercise exercise = Started(20);
  EXPECT_EQ(exercise.State(), Ready);
  exercise.QuestionNo = 19;
  EXPECT_EQ(exercise.State(), Ready);
  DrawKafen(exercise);
  EXPECT_EQ(exercise.QuestionNo, 20);
  EXPECT_EQ(exercise.State(), Waiting);
  const std::optional<TEvaluation> last = exercise.Evaluate("mir kafen", false);
  ASSERT_TRUE(last.has_value());
  EXPECT_TRUE(last->Last);
  EXPECT_EQ(last->Answered, 20);  // what the window shows: the questions answered
  EXPECT_EQ(exercise.QuestionNo, 21);
  EXPECT_EQ(exercise.State(), Ended);
  EXPECT_EQ(QuestionNoAfterEnd(20), 21);

  // The largest exercise cannot take total + 1; it still ends, and stays ended.
  EXPECT_EQ(QuestionNoAfterEnd(kMax32), kMax32);
  TExercise largest = OpenAt(kMax32, kMax32, 0, 0, "x");
  ASSERT_TRUE(largest.Evaluate("x", false).has_value());
  EXPECT_EQ(largest.QuestionNo, kMax32);
  EXPECT_EQ(largest.State(), Ended);

  // An answer before the last one ends nothing.
  TExercise running = OpenAt(3, 20, 2, 0, "x");
  ASSERT_FALSE(running.Evaluate("x", false)->Last);
  EXPECT_EQ(running.QuestionNo, 3);
  EXPECT_EQ(running.State(), Ready);
}

TEST(ExerciseReset, StartsFromTheSettingWhateverTheState) {
  struct Case {
    const char* name;
    TExercise exercise;
  };
  TExercise ended = OpenAt(5, 5, 3, 1, "x");
  ASSERT_TRUE(ended.Evaluate("y", false).has_value());
  const std::vector<Case> cases = {
      {"new", TExercise{}},
      {"question open", OpenAt(3, 20, 1, 1, "mir kafen")},
      {"between questions", Started(20)},
      {"ended", ended},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TExercise exercise = c.exercise;
    const std::string answerBefore = exercise.Answer;
    exercise.QuestionsSetting = kMax32;
    exercise.Reset();
    EXPECT_EQ(exercise.QuestionsSetting, kMax32);
    EXPECT_EQ(exercise.QuestionsTotal, kMax32);
    EXPECT_EQ(exercise.QuestionNo, 0);
    EXPECT_EQ(exercise.CorrectCount, 0);
    EXPECT_EQ(exercise.WrongCount, 0);
    EXPECT_EQ(exercise.Answer, answerBefore);  // kept until the next draw
    EXPECT_EQ(exercise.State(), TExerciseState::Ready);
  }
}

TEST(ExerciseReset, ANewNumberOfQuestionsWaitsForTheNextExercise) {
  TExercise exercise = OpenAt(5, 5, 4, 0, "x");
  exercise.QuestionsSetting = 8;
  EXPECT_EQ(exercise.QuestionsTotal, 5);
  ASSERT_TRUE(exercise.Evaluate("x", false)->Last);
  EXPECT_EQ(exercise.State(), TExerciseState::Ended);
  exercise.Reset();
  EXPECT_EQ(exercise.QuestionsTotal, 8);
}

TEST(ExerciseDraw, CountsTheQuestionAndStoresItsAnswer) {
  const TIrregularForms forms = TIrregularForms::Parse("[hunn]\nsg2=hues\n");
  TVerb hunn = Verb("hunn");
  hunn.Conjugation = "I";
  const TVerbs verbs = {Verb("kafen"), Verb("reenen", "I"), hunn};
  struct Case {
    const char* name;
    std::vector<std::size_t> script;
    bool hideInfinitive;
    TQuestion question;
    std::string answer;
    std::string spoken;
  };
  const std::vector<Case> cases = {
      {"regular, plural 1",
       {0, 1, 0},
       false,
       {0, "pluriel", 1, ""},
       "mir kafen",
       "Fro 7 / 20. Verb: kafen. 1. Persoun pluriel."},
      {"impersonal",
       {1},
       false,
       {1, "singulier", 3, "n"},
       "ët reent",
       "Fro 7 / 20. Verb: reenen. 3. Persoun singulier (n)."},
      {"irregular, its one form, hidden",
       {2, 0, 1},
       true,
       {2, "singulier", 2, ""},
       "du hues",
       "Fro 7 / 20. 2. Persoun singulier."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TExercise exercise = Started(20);
    exercise.QuestionNo = 6;
    ScriptedRandom random(c.script);
    const TDrawResult drawn = exercise.Draw(verbs, {false, false, c.hideInfinitive}, forms, random);
    EXPECT_EQ(drawn.Refusal, TDrawRefusal::None);
    ASSERT_TRUE(drawn.Question.has_value());
    EXPECT_EQ(*drawn.Question, c.question);
    EXPECT_EQ(drawn.Texts.Caption, "Fro 7 / 20");
    EXPECT_EQ(drawn.Texts.Infinitive.empty(), c.hideInfinitive);
    EXPECT_EQ(drawn.Spoken, c.spoken);
    EXPECT_EQ(exercise.QuestionNo, 7);
    EXPECT_EQ(exercise.Answer, c.answer);
    EXPECT_EQ(exercise.State(), TExerciseState::Waiting);
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(ExerciseDraw, RefusesOrDoesNothingWithoutChangingTheExercise) {
  TExercise ended = OpenAt(5, 5, 3, 1, "x");
  ASSERT_TRUE(ended.Evaluate("y", false).has_value());
  struct Case {
    const char* name;
    TExercise exercise;
    TVerbs verbs;
    TDrawSettings settings;
    TDrawRefusal refusal;
  };
  const std::vector<Case> cases = {
      {"no verbs", Started(20), {}, {}, TDrawRefusal::NoVerbs},
      {"only -éieren verbs, left out",
       Started(20),
       {Verb("studéieren")},
       {true, false},
       TDrawRefusal::OnlyIerenVerbs},
      {"irregular verb without forms",
       Started(20),
       {[] {
         TVerb goen = Verb("goen");
         goen.Conjugation = "I";
         return goen;
       }()},
       {},
       TDrawRefusal::NoFormsToAsk},
      {"question open", OpenAt(3, 20, 1, 1, "mir kafen"), kVerbs, {}, TDrawRefusal::None},
      {"ended", ended, kVerbs, {}, TDrawRefusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TExercise exercise = c.exercise;
    exercise.Answer = "before";
    const TExerciseState state = exercise.State();
    ScriptedRandom random({0, 0, 0, 0});
    const TDrawResult drawn = exercise.Draw(c.verbs, c.settings, kNoForms, random);
    EXPECT_FALSE(drawn.Question.has_value());
    EXPECT_EQ(drawn.Refusal, c.refusal);
    EXPECT_TRUE(random.bounds.empty());
    EXPECT_EQ(exercise.QuestionNo, c.exercise.QuestionNo);
    EXPECT_EQ(exercise.Answer, "before");
    EXPECT_EQ(exercise.State(), state);
  }
}

TEST(ExerciseEvaluate, JudgesByteForByte) {
  struct Case {
    const char* name;
    std::string typed;
    bool right;
  };
  const std::vector<Case> cases = {
      {"same bytes", "du behäls", true},
      {"trailing blank", "du behäls ", false},
      {"leading blank", " du behäls", false},
      {"capital first letter", "Du behäls", false},
      {"accent missing", "du behals", false},
      {"decomposed umlaut", "du beha\xCC\x88ls", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TExercise exercise = OpenAt(4, 20, 2, 1, "du behäls");
    const std::optional<TEvaluation> e = exercise.Evaluate(c.typed, false);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Right, c.right);
    EXPECT_EQ(exercise.CorrectCount, c.right ? 3 : 2);
    EXPECT_EQ(exercise.WrongCount, c.right ? 1 : 2);
    // What a front end shows comes with the evaluation.
    EXPECT_EQ(e->Answered, 4);
    EXPECT_EQ(e->CorrectCount, c.right ? 3 : 2);
    EXPECT_EQ(e->WrongCount, c.right ? 1 : 2);
    EXPECT_EQ(e->Verdict, c.right ? "Richteg!" : "Falsch! Richteg = du behäls");
    EXPECT_EQ(e->Spoken,
              c.right ? "Richteg! Punkten: 45." : "Falsch! Richteg = du behäls. Punkten: 30.");
    EXPECT_EQ(e->Points, c.right ? 45 : 30);
    EXPECT_EQ(e->Colour, c.right ? TPointsColour::Lime : TPointsColour::Yellow);
    EXPECT_FALSE(e->Last);
    EXPECT_EQ(exercise.QuestionNo, 4);
    EXPECT_EQ(exercise.State(), TExerciseState::Ready);
  }
}

TEST(ExerciseEvaluate, PointsSwitchedMidExerciseCountAllAnswersOnTheNewMaximum) {
  // Four answers, three right, on 60: 45. The fifth right on 100: 80.
  TExercise exercise = Started(5);
  const char* typed[] = {"mir kafen", "mir kafen", "mir kaafen", "mir kafen"};
  std::optional<TEvaluation> e;
  for (const char* answer : typed) {
    DrawKafen(exercise);
    e = exercise.Evaluate(answer, false);
  }
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Points, 45);
  EXPECT_FALSE(e->Last);
  DrawKafen(exercise);
  e = exercise.Evaluate("mir kafen", true);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Points, 80);
  EXPECT_EQ(e->Colour, TPointsColour::Lime);
  EXPECT_TRUE(e->Last);
  EXPECT_EQ(exercise.CorrectCount, 4);
  EXPECT_EQ(exercise.WrongCount, 1);
}

TEST(ExerciseEvaluate, NothingWithoutAnOpenQuestion) {
  TExercise exercise = Started(20);
  EXPECT_FALSE(exercise.Evaluate("", false).has_value());
  DrawKafen(exercise);
  ASSERT_TRUE(exercise.Evaluate("mir kafen", false).has_value());
  EXPECT_FALSE(exercise.Evaluate("mir kafen", false).has_value());  // already judged
  EXPECT_EQ(exercise.CorrectCount, 1);
  EXPECT_EQ(exercise.WrongCount, 0);
}

TEST(ExerciseEvaluate, LastQuestionOfTheLargestExercise) {
  TExercise exercise = OpenAt(kMax32, kMax32, kMax32 - 1, 0, "x");
  const std::optional<TEvaluation> e = exercise.Evaluate("x", true);
  ASSERT_TRUE(e.has_value());
  EXPECT_TRUE(e->Last);
  EXPECT_EQ(exercise.CorrectCount, kMax32);
  EXPECT_EQ(e->Points, 100);
}

}  // namespace
