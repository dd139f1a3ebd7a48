// The built-in word tables and the letter tests over them.
#include "tables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Tables, PersonTablesByNumberAndPerson) {
  struct Case {
    int number, person;
    std::string_view pronoun, reflexive, ending;
  };
  const Case cases[] = {
      {1, 1, "ech", "mech", "en"}, {1, 2, "du", "dech", "s"},  {1, 3, "hien", "sech", "t"},
      {2, 1, "mir", "äis", "en"},  {2, 2, "dir", "iech", "t"}, {2, 3, "si", "sech", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + "," + std::to_string(c.person));
    EXPECT_EQ(Pronouns(c.number, c.person), c.pronoun);
    EXPECT_EQ(ReflexivePronouns(c.number, c.person), c.reflexive);
    EXPECT_EQ(Endings(c.number, c.person), c.ending);
  }
  EXPECT_EQ(Numbers[0], "singulier");
  EXPECT_EQ(Numbers[1], "pluriel");
  EXPECT_EQ(Genders[0], "m");
  EXPECT_EQ(Genders[1], "f");
  EXPECT_EQ(Genders[2], "n");
}

// The order of the prefix tables decides splits: a short prefix before the longer one it begins.
TEST(Tables, PrefixTablesInOrder) {
  EXPECT_EQ(SeparablePrefixes.size(), 55u);
  EXPECT_EQ(InseparablePrefixes.size(), 16u);
  EXPECT_EQ(SeparablePrefixes[1], "an");
  EXPECT_EQ(SeparablePrefixes[5], "blo");
  EXPECT_EQ(SeparablePrefixes[6], "blouss");
  EXPECT_EQ(SeparablePrefixes[17], "do");
  EXPECT_EQ(SeparablePrefixes[18], "doheem");
  EXPECT_EQ(SeparablePrefixes[19], "dohin");
  EXPECT_EQ(SeparablePrefixes[25], "duer");
  EXPECT_EQ(SeparablePrefixes[26], "duerch");
  EXPECT_EQ(SeparablePrefixes[47], "kennen");
  EXPECT_EQ(SeparablePrefixes[55], "zou");
  EXPECT_EQ(InseparablePrefixes[1], "be");
  EXPECT_EQ(InseparablePrefixes[3], "ënner");
  EXPECT_EQ(InseparablePrefixes[10], "de");
  EXPECT_EQ(InseparablePrefixes[11], "des");
  EXPECT_EQ(InseparablePrefixes[16], "poly");
  EXPECT_EQ(IerenExceptions[1], "éieren");
  EXPECT_EQ(IerenExceptions[7], "réieren");
}

TEST(Tables, ConsonantTests) {
  const std::string consonants = "bcdfghjklmnpqrstvwxyz";
  const std::string nRule = "bcfgjklmpqrsvwxy";
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string letter(1, c);
    SCOPED_TRACE(letter);
    EXPECT_EQ(IsConsonant(letter), consonants.find(c) != std::string::npos);
    EXPECT_EQ(IsNRuleConsonant(letter), nRule.find(c) != std::string::npos);
  }
  for (const std::string_view other :
       {"", "B", "M", "é", "ë", "ä", "bb", "mm", "b ", " ", "\xC3"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(IsConsonant(other));
    EXPECT_FALSE(IsNRuleConsonant(other));
  }
}

TEST(Tables, CapitalizeFirst) {
  struct Case {
    std::string_view word, want;
  };
  const Case cases[] = {
      {"ënner", "Ënner"},
      {"äis", "Äis"},
      {"öl", "Öl"},
      {"üben", "Üben"},
      {"éieren", "Éieren"},
      {"an", "An"},
      {"iwwer", "Iwwer"},
      {"z", "Z"},
      {"ë", "Ë"},
      {"èa", "èa"},
      {"àb", "àb"},
      {"ça", "ça"},
      {"Abidden", "Abidden"},
      {"Ëm", "Ëm"},
      {"1a", "1a"},
      {"", ""},
      {"aa", "Aa"},
      {"äë", "Äë"},
      {" a", " a"},
      {"\xC3", "\xC3"},
      {"\xC3"
       "a",
       "\xC3"
       "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(CapitalizeFirst(c.word), c.want);
  }
}

}  // namespace
