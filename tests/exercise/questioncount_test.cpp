#include "questioncount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(StrToInt, AcceptsSignedDecimalIntegersIn32Bits) {
  struct Case {
    std::string_view text;
    std::int32_t want;
  };
  const Case cases[] = {
      {"0", 0},
      {"5", 5},
      {"+5", 5},
      {"-7", -7},
      {"-0", 0},
      {"007", 7},
      {"1999", 1999},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0000000000002147483647", 2147483647},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.want) << c.text;
  }
}

TEST(StrToInt, RejectsEverythingElseWithTheTextInTheMessage) {
  const std::vector<std::string> bad = {"abc",
                                        "",
                                        "+",
                                        "-",
                                        " 5",
                                        "5 ",
                                        "5a",
                                        "1e3",
                                        "0x10",
                                        "$10",
                                        "2147483648",
                                        "-2147483649",
                                        "99999999999999999999",
                                        "1.0",
                                        "1,000",
                                        "++5",
                                        "\xD9\xA5" /* Arabic-Indic five */};
  for (const std::string& text : bad) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "\"" + text + "\" is an invalid integer");
    }
  }
  EXPECT_THROW(StrToInt("abc"), std::runtime_error);
}

TEST(QuestionsFromInput, EmptyIgnoredSmallRaisedToFive) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> want;
  };
  const Case cases[] = {
      {"", std::nullopt}, {"3", 5},   {"0", 5},     {"-7", 5},          {"5", 5},
      {"6", 6},           {"20", 20}, {"250", 250}, {"-2147483648", 5}, {"2147483647", 2147483647},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestionsFromInput(c.text), c.want) << c.text;
  }
  EXPECT_THROW(QuestionsFromInput("abc"), EConvertError);
  EXPECT_THROW(QuestionsFromInput(" "), EConvertError);
}

}  // namespace
