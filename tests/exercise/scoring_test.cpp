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

}  // namespace
