#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "exercise.h"

namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

TEST(Points, RunningScoreRoundedHalfToEven) {
  struct Case {
    std::int32_t correct, answered, maximum, want;
  };
  const Case cases[] = {
      {1, 1, 60, 60},     {0, 1, 60, 0},      {1, 1, 100, 100},
      {1, 8, 60, 8},    // 7.5 -> 8
      {1, 8, 100, 12},  // 12.5 -> 12
      {3, 8, 60, 22},   // 22.5 -> 22
      {3, 8, 100, 38},  // 37.5 -> 38
      {5, 8, 60, 38},   // 37.5 -> 38
      {3, 4, 60, 45},     {4, 5, 100, 80},    {2, 3, 60, 40},
      {1, 3, 100, 33},    {2, 3, 100, 67},    {kMax32, kMax32, 100, 100},
      {0, kMax32, 60, 0}, {1, kMax32, 60, 0}, {0, 0, 60, 0},  // nothing answered yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Points(c.correct, c.answered, c.maximum), c.want)
        << c.correct << " of " << c.answered << " on " << c.maximum;
  }
}

TEST(PointsColour, BandsFromTheRoundedPoints) {
  struct Case {
    std::int32_t points, maximum;
    TPointsColour want;
  };
  using enum TPointsColour;
  const Case cases[] = {
      {60, 60, Lime},    {36, 60, Lime},    {35, 60, Yellow}, {30, 60, Yellow},
      {29, 60, Red},     {0, 60, Red},      {100, 100, Lime}, {60, 100, Lime},
      {59, 100, Yellow}, {50, 100, Yellow}, {49, 100, Red},   {0, 100, Red},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointsColour(c.points, c.maximum), c.want) << c.points << " on " << c.maximum;
  }
  // 71 right of 120 on 60 is 35.5 points, a rate of 59.2 %: rounded to 36, which is lime.
  EXPECT_EQ(Points(71, 120, 60), 36);
  EXPECT_EQ(PointsColour(Points(71, 120, 60), 60), Lime);
  EXPECT_EQ(PointsColour(Points(3, 5, 60), 60), Lime);  // 36 exactly
  EXPECT_EQ(PointsMaximum(false), 60);
  EXPECT_EQ(PointsMaximum(true), 100);
}

TEST(EvaluateAnswer, JudgesByteForByte) {
  struct Case {
    const char* name;
    std::string typed;
    bool right;
  };
  const std::string answer = "du behäls";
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
    std::int32_t correct = 2, wrong = 1;
    const TEvaluation e = EvaluateAnswer(c.typed, answer, 4, 20, correct, wrong, false);
    EXPECT_EQ(e.Right, c.right);
    EXPECT_EQ(correct, c.right ? 3 : 2);
    EXPECT_EQ(wrong, c.right ? 1 : 2);
    EXPECT_EQ(e.Verdict, c.right ? "Richteg!" : "Falsch! Richteg = du behäls");
    EXPECT_EQ(e.Points, c.right ? 45 : 30);
    EXPECT_EQ(e.Colour, c.right ? TPointsColour::Lime : TPointsColour::Yellow);
    EXPECT_FALSE(e.Last);
  }
}

TEST(EvaluateAnswer, PointsSwitchedMidExerciseCountAllAnswersOnTheNewMaximum) {
  // Four answers, three right, on 60: 45. The fifth right on 100: 80.
  std::int32_t correct = 0, wrong = 0;
  const char* typed[] = {"a", "a", "b", "a"};
  TEvaluation e;
  for (std::int32_t no = 1; no <= 4; ++no) {
    e = EvaluateAnswer(typed[no - 1], "a", no, 5, correct, wrong, false);
  }
  EXPECT_EQ(e.Points, 45);
  e = EvaluateAnswer("a", "a", 5, 5, correct, wrong, true);
  EXPECT_EQ(e.Points, 80);
  EXPECT_EQ(e.Colour, TPointsColour::Lime);
  EXPECT_TRUE(e.Last);
  EXPECT_EQ(correct, 4);
  EXPECT_EQ(wrong, 1);
}

TEST(ExerciseState, ReadyWaitingEndedAndTheEndWithoutOverflow) {
  using enum TExerciseState;
  EXPECT_EQ(ExerciseState(true, 0, 20), Ready);
  EXPECT_EQ(ExerciseState(true, 19, 20), Ready);
  EXPECT_EQ(ExerciseState(false, 20, 20), Waiting);
  EXPECT_EQ(ExerciseState(true, QuestionNoAfterEnd(20), 20), Ended);
  EXPECT_EQ(QuestionNoAfterEnd(20), 21);
  // The largest exercise cannot take total + 1; it still ends, and stays ended.
  EXPECT_EQ(QuestionNoAfterEnd(kMax32), kMax32);
  EXPECT_EQ(ExerciseState(true, QuestionNoAfterEnd(kMax32), kMax32), Ended);

  std::int32_t total = 7, no = 3, correct = 2, wrong = 1;
  ResetExercise(kMax32, total, no, correct, wrong);
  EXPECT_EQ(total, kMax32);
  EXPECT_EQ(no, 0);
  EXPECT_EQ(correct, 0);
  EXPECT_EQ(wrong, 0);
}

TEST(EvaluateAnswer, LastQuestionOfTheLargestExercise) {
  std::int32_t correct = kMax32 - 1, wrong = 0;
  const TEvaluation e = EvaluateAnswer("x", "x", kMax32, kMax32, correct, wrong, true);
  EXPECT_TRUE(e.Last);
  EXPECT_EQ(correct, kMax32);
  EXPECT_EQ(e.Points, 100);
}

}  // namespace
