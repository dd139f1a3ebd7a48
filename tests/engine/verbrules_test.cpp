// Rules about one verb: what its flags say, the two "-éieren" rules, and the two ways of cutting
// off a prefix.
#include "verbrules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/records.h"

using testing_support::Record;

namespace {

// Each flag test against the values of its field: the one byte it names, exactly; only the
// impersonal test takes a lower-case letter too. Every test of the table is asked of every value,
// on a record and on the value alone, so a test that reads another field, or takes a neighbour's
// letter, fails a row.
TEST(FlagTests, EachNamesItsValuesExactly) {
  struct Test {
    const char* name;
    TFlagTest test;
    TFlagTest::TField field;
    std::vector<std::string_view> values;  // the values for which it holds
  };
  const Test tests[] = {
      {"IsPronominal", IsPronominal, &TVerb::Usage, {"P"}},
      {"IsImpersonal", IsImpersonal, &TVerb::Usage, {"I", "i"}},
      {"IsDativeReflexive", IsDativeReflexive, &TVerb::ReflexiveCase, {"D"}},
      {"HasNoPronominalUse", HasNoPronominalUse, &TVerb::ReflexiveCase, {"-"}},
      {"IsSeparable", IsSeparable, &TVerb::PrefixKind, {"S"}},
      {"IsInseparable", IsInseparable, &TVerb::PrefixKind, {"I"}},
      {"HasPrefix", HasPrefix, &TVerb::PrefixKind, {"S", "I"}},
      {"IsPlainRegular", IsPlainRegular, &TVerb::Conjugation, {"R"}},
      {"IsRegularWithSpellingRules", IsRegularWithSpellingRules, &TVerb::Conjugation, {"S"}},
      {"IsMetaphony", IsMetaphony, &TVerb::Conjugation, {"M"}},
      {"IsIrregular", IsIrregular, &TVerb::Conjugation, {"I"}},
      {"HasUndeterminedClass", HasUndeterminedClass, &TVerb::Conjugation, {"?"}},
  };
  // Every letter a flag takes in the list, its lower-case forms ("p" is not pronominal, "d" not
  // dative, "m" not metaphony), a blank, nothing, and the first byte of an accented letter.
  const std::string_view values[] = {"P", "p", "I", "i", "D", "d", "-", "S",   "s",
                                     "M", "m", "R", "r", "?", " ", "",  "\xC3"};
  for (const Test& t : tests) {
    for (std::string_view value : values) {
      SCOPED_TRACE(std::string(t.name) + " \"" + std::string(value) + "\"");
      const bool want = std::find(t.values.begin(), t.values.end(), value) != t.values.end();
      // The value in the test's own field, every other flag set to a letter that some test names.
      TVerb own = Record("verb", "P", "D", "S", "M");
      own.*t.field = value;
      EXPECT_EQ(t.test(own), want);
      EXPECT_EQ(t.test.Holds(value), want);
      // The value in every other field, its own empty: the test reads its own field only.
      const std::string letter(value);
      TVerb others = Record("verb", letter, letter, letter, letter);
      (others.*t.field).clear();
      EXPECT_FALSE(t.test(others));
    }
  }
}

// A cut's kind holds the values of PrefixKind and is asked by the same tests.
TEST(FlagTests, PrefixKindsOfACut) {
  EXPECT_TRUE(IsSeparable.Holds(SplitPrefix("opstoen").Kind));
  EXPECT_TRUE(IsInseparable.Holds(SplitPrefix("bestellen").Kind));
  EXPECT_TRUE(HasPrefix.Holds(SplitPrefix("bestellen").Kind));
  EXPECT_FALSE(HasPrefix.Holds(SplitPrefix("xyz").Kind));
  EXPECT_TRUE(IsInseparable.Holds(SplitAtHyphen(Record("ver-hunn", "", "", "I", "I")).Kind));
  EXPECT_FALSE(HasPrefix.Holds(SplitAtHyphen(Record("opstoen", "", "", "S", "I")).Kind));
}

TEST(EndsInIeren, ComparesTheLastSixLettersExactly) {
  struct Case {
    std::string_view verb;
    bool want;
  };
  const Case cases[] = {
      {"studéieren", true},
      {"héieren", true},
      {"éieren", true},
      {"ieren", false},       // five letters
      {"Éieren", false},      // case-sensitive
      {"studeieren", false},  // no accent
      {"studéieren ", false},
      {"studéierenn", false},
      {"", false},
      {"e\xC3\xA9ieren", true},         // precomposed é after a letter
      {"stude\xCC\x81ieren", false},    // e + combining acute is not é
      {"\xE2\x82\xC3\xA9ieren", true},  // a cut-off letter before it stays a letter of its own
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndsInIeren(c.verb), c.want) << c.verb;
  }
}

TEST(IsIerenLoan, Cases) {
  struct Case {
    std::string_view verb;
    bool want;
  };
  const Case cases[] = {
      {"affichéieren", true},
      {"reparéieren", true},
      {"paréieren", true},
      {"séieren", true},
      {"éieren", false},
      {"héieren", false},
      {"féieren", false},
      {"fréieren", false},
      {"léieren", false},
      {"kéieren", false},
      {"réieren", false},
      {"ophéieren", true},  // exceptions match whole verbs only
      {"Héieren", true},
      {"affichieren", false},
      {"afficheieren", false},
      {"affichÉieren", false},
      {"eieren", false},
      {"ieren", false},
      {"", false},
      {"affichéieren ", false},
      {"affiche\xCC\x81ieren", false},  // e with a combining accent is another string
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    EXPECT_EQ(IsIerenLoan(c.verb), c.want);
  }
}

TEST(SplitPrefix, Cases) {
  struct Case {
    std::string verb, base, prefix, kind;
  };
  const Case cases[] = {
      {"abidden", "bidden", "an", "S"},  // n restored
      {"anbidden", "bidden", "an", "S"},
      {"ajoen", "joen", "an", "S"},
      {"ahuelen", "ahuelen", "", "-"},  // h is not an n-rule consonant
      {"aëmmen", "aëmmen", "", "-"},    // nor is any accented letter
      {"ophéieren", "héieren", "op", "S"},
      {"reparéieren", "reparéieren", "", "-"},
      {"zerstéieren", "zerstéieren", "", "-"},
      {"arepéieren", "arepéieren", "", "-"},  // "an" by the n-rule, but the rest is a loan
      {"deséieren", "éieren", "des", "I"},
      {"blousstellen", "usstellen", "blo", "S"},
      {"duerchgoen", "chgoen", "duer", "S"},
      {"doheembleiwen", "heembleiwen", "do", "S"},
      {"doutmaachen", "utmaachen", "do", "S"},
      {"ënnerschreiwen", "schreiwen", "ënner", "S"},
      {"iwwerhuelen", "huelen", "iwwer", "S"},
      {"bestellen", "stellen", "be", "I"},
      {"zerbriechen", "briechen", "zer", "I"},
      {"entgoen", "goen", "ent", "I"},
      {"Abidden", "Abidden", "", "-"},
      {"an", "", "an", "S"},  // the rest may be empty
      {"a", "a", "", "-"},
      {"", "", "", "-"},
      {"bäistoen", "stoen", "bäi", "S"},
      {"ëmbauen", "bauen", "ëm", "S"},
      {"zeréckféieren", "féieren", "zeréck", "S"},
      {"hibauen", "bauen", "hin", "S"},
      {"hinfueren", "fueren", "hin", "S"},
      {"drabauen", "bauen", "dran", "S"},
      {"ufänken", "fänken", "un", "S"},
      {"kennebauen", "bauen", "kennen", "S"},
      {"eraféieren", "féieren", "eran", "S"},
      {"polyglott", "glott", "poly", "I"},
      {"an-bidden", "-bidden", "an", "S"},
      {"xyz", "xyz", "", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    const TPrefixSplit split = SplitPrefix(c.verb);
    EXPECT_EQ(split.Base, c.base);
    EXPECT_EQ(split.Prefix, c.prefix);
    EXPECT_EQ(split.Kind, c.kind);
  }
}

// A verb of the list is cut at its hyphen only when its prefix kind says it has a prefix.
TEST(SplitAtHyphen, Cases) {
  struct Case {
    TVerb verb;
    std::string_view prefix, base, kind;
  };
  const Case cases[] = {
      {Record("op-stoen", "", "", "S", "I"), "op", "stoen", "S"},
      {Record("ver-hunn", "", "", "I", "I"), "ver", "hunn", "I"},
      {Record("un-an-bidden", "", "", "S", "R"), "un", "an-bidden", "S"},  // the first hyphen
      {Record("opstoen", "", "", "S", "I"), "", "opstoen", "-"},           // a kind, no hyphen
      {Record("op-stoen", "", "", "", "I"), "", "op-stoen", "-"},          // a hyphen, no kind
      {Record("op-stoen", "", "", "s", "I"), "", "op-stoen", "-"},         // flags are exact
      {Record("-stoen", "", "", "I", "I"), "", "stoen", "I"},
      {Record("", "", "", "S", "R"), "", "", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb.Verb + " " + c.verb.PrefixKind);
    const TPrefixSplit split = SplitAtHyphen(c.verb);
    EXPECT_EQ(split.Prefix, c.prefix);
    EXPECT_EQ(split.Base, c.base);
    EXPECT_EQ(split.Kind, c.kind);
    EXPECT_EQ(IrregularSection(c.verb), c.base);
  }
}

}  // namespace
