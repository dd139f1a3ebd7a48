// The n-rule and the stem adjustments.
#include "spelling.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ApplyNRule, Cases) {
  struct Case {
    std::string word, next, want;
  };
  const Case cases[] = {
      {"hien", "jot", "hie"},
      {"fléiwen", "mech", "fléiwe"},
      {"an", "bauen", "a"},
      {"kennen", "maachen", "kenne"},
      {"hien", "ymer", "hie"},
      {"hien", "wart", "hie"},
      {"un", "hunn", "un"},  // h is not an n-rule consonant
      {"hien", "danzt", "hien"},
      {"hien", "trëppelt", "hien"},
      {"hien", "notéiert", "hien"},
      {"hien", "zitt", "hien"},
      {"gestoen", "an", "gestoen"},
      {"hien", "Bauen", "hien"},
      {"hien", "ëmmer", "hien"},
      {"hien", "éiert", "hien"},
      {"hien",
       "\xC3"
       "b",
       "hien"},
      {"dinn", "mech", "di"},    // both n go
      {"dinnn", "mech", "din"},  // never more than two
      {"n", "mech", ""},
      {"nn", "mech", ""},
      {"kën", "mech", "kë"},
      {"hien", "", "hien"},
      {"", "mech", ""},
      {"", "", ""},
      {"hie", "mech", "hie"},
      {"hieN", "mech", "hieN"},
      {"ech huelen", "mech", "ech huele"},  // only the end of the text counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " + " + c.next);
    EXPECT_EQ(ApplyNRule(c.word, c.next), c.want);
  }
}

TEST(AdjustStem, Cases) {
  struct Case {
    std::string stem, ending, want;
  };
  const Case cases[] = {
      // Only endings that begin with "s" or "t" change anything.
      {"schreiw", "en", "schreiw"},
      {"rechn", "en", "rechn"},
      {"kaf", "en", "kaf"},
      {"bidd", "", "bidd"},
      {"kaf", "", "kaf"},
      {"kaf", "x", "kaf"},
      {"", "s", ""},
      {"", "en", ""},
      // Rule 1: devoicing.
      {"schreiw", "s", "schreif"},
      {"schreiw", "t", "schreif"},
      {"bidd", "t", "bitt"},
      {"bidd", "s", "bitt"},
      {"d", "t", "t"},
      {"dd", "t", "tt"},
      {"w", "s", "f"},
      {"bied", "t", "biet"},
      // Rule 2: "e" before a final m or n.
      {"rechn", "s", "rechen"},
      {"atm", "s", "atem"},
      {"atm", "t", "atem"},
      {"ootm", "t", "otem"},
      {"hm", "s", "hem"},
      {"yn", "t", "yen"},
      {"ootemootm", "s", "otemootem"},  // the first "ootem" from the start is shortened
      {"schwimm", "s", "schwimm"},
      {"lamm", "t", "lamm"},
      {"nn", "s", "nn"},
      {"m", "s", "m"},
      {"ëm", "s", "ëm"},
      {"Hm", "s", "Hm"},
      // Rule 3: vowel doubling.
      {"kaf", "s", "kaaf"},
      {"biz", "s", "biiz"},
      {"fix", "s", "fiix"},
      {"spar", "t", "spaer"},
      {"ar", "s", "aer"},
      {"as", "s", "aas"},  // two bytes: no third-last letter needed
      {"äs", "s", "äs"},   // two letters but three bytes: the test runs and stops
      {"räm", "s", "rääm"},
      {"wüb", "t", "wüüb"},
      {"mix", "s", "mix"},
      {"box", "t", "box"},
      {"Kaf", "s", "Kaf"},
      {"kaF", "s", "kaF"},
      {"dicht", "t", "dicht"},
      {"hief", "s", "hief"},
      {"lauf", "s", "lauf"},
      {"hel", "s", "hel"},  // a plain "e" is not doubled either
      {"kéf", "s", "kéf"},
      {"këf", "s", "këf"},
      {"kyf", "s", "kyf"},
      {"ka", "s", "ka"},
      // Rules 1 and 3 together: rule 3 rebuilds the end from the letters taken at the start.
      {"bad", "s", "baad"},
      {"kaw", "t", "kaaw"},
      {"aw", "s", "aaw"},
      {"ad", "t", "aad"},
      {"midd", "s", "mitt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem + " + " + c.ending);
    EXPECT_EQ(AdjustStem(c.stem, c.ending), c.want);
  }
}

}  // namespace
