// One person of the present indicative, the infinitive as shown, and the six-cell grid.
#include "conjugation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/records.h"
#include "tables.h"

using testing_support::Record;

namespace {

using Six = std::array<std::string, 6>;  // singular 1, 2, 3, then plural 1, 2, 3

// The table is parsed on the first call and then shared by reference, so the tests read one
// constant set of forms. The values A1 to B3 are made up so that an expected string shows at once
// which key it came from. "be-hunn" has its own section with C1, which tells a look-up of the
// whole hyphenated verb apart from one of the base "hunn", which gives A1.
const TIrregularForms& Irregulars() {
  // The "dinn" section writes "SG1" in capitals and puts blanks around the equals sign, yet
  // "aus-dinn" below must still give A1. "sinn" has no pl2, and "gin" and "huelen" have only two
  // keys each. These gaps are needed by the cases that expect an empty form, so don't fill them
  // in.
  static const TIrregularForms forms = TIrregularForms::Parse(R"(; forms for the tests
[hunn]
sg1=A1
sg2=A2
sg3=A3
pl1=B1
pl2=B2
pl3=B3
[dinn]
SG1 = A1
sg2 = A2
sg3 = A3
pl1 = B1
pl2 = B2
pl3 = B3
[be-hunn]
sg1=C1
[sinn]
sg1=sinn
sg2=bass
sg3=ass
pl1=sinn
pl3=sinn
[gin]
sg1=gi
sg2=ëss
[huelen]
sg1=kréien
sg2=ëss
)");
  return forms;
}

// Asks for each person separately through ConjugatePerson rather than through ConjugationGrid, so
// an impersonal verb would not get the grid's dashes here. Gender "m" affects only the third
// person singular, where the pronoun is "hie" or "hien".
Six ConjugateAll(const TVerb& verb) {
  Six cells;
  for (int n = 0; n < 2; ++n) {
    for (int person = 1; person <= 3; ++person) {
      // The cell index puts the singular in 0 to 2 and the plural in 3 to 5: for the second person
      // plural, n is 1 and person is 2, so 1 * 3 + 2 - 1 gives cell 4.
      cells[n * 3 + person - 1] =
          ConjugatePerson(verb, n == 0 ? "singulier" : "pluriel", person, "m", Irregulars());
    }
  }
  return cells;
}

// Each record conjugated for the six persons with gender "m".
TEST(ConjugatePerson, WorkedExamples) {
  struct Case {
    TVerb verb;
    // In the order that ConjugateAll fills: singular 1, 2, 3, then plural 1, 2, 3.
    Six want;
  };
  // Most rows combine a stem, an ending, a reflexive and a prefix. For "fest-halen" the base
  // "halen" loses two letters, "hal" takes "en" again, and the final n falls before the f of
  // "fest", giving "ech hale fest". "aus-dinn" shows the order: form, reflexive, separable prefix.
  // Class M uses the adjusted stem where no stored form applies, so "halen" gives "dir haalt",
  // while class R leaves the stem alone and gives "dir halt".
  const Case cases[] = {
      {Record("joen", "", "", "", "?"),
       {"ech joen", "du jos", "hie jot", "mir joen", "dir jot", "si joen"}},
      {Record("an-gestoen", "", "", "S", "?"),
       {"ech gestoen an", "du gestos an", "hie gestot an", "mir gestoen an", "dir gestot an",
        "si gestoen an"}},
      {Record("fléiwen", "P", "", "", "R"),
       {"ech fléiwe mech", "du fléiws dech", "hie fléiwt sech", "mir fléiwen äis",
        "dir fléiwt iech", "si fléiwe sech"}},
      {Record("fléiwen", "P", "D", "", "R"),
       {"ech fléiwe mir", "du fléiws dir", "hie fléiwt sech", "mir fléiwen äis", "dir fléiwt iech",
        "si fléiwe sech"}},
      {Record("fest-halen", "", "", "S", "R"),
       {"ech hale fest", "du hals fest", "hien halt fest", "mir hale fest", "dir halt fest",
        "si hale fest"}},
      {Record("un-hunn", "", "", "S", "I"),
       {"ech A1 un", "du A2 un", "hien A3 un", "mir B1 un", "dir B2 un", "si B3 un"}},
      {Record("be-hunn", "", "", "I", "I"),
       {"ech beA1", "du beA2", "hie beA3", "mir beB1", "dir beB2", "si beB3"}},
      {Record("aus-dinn", "P", "", "S", "I"),
       {"ech A1 mech aus", "du A2 dech aus", "hien A3 sech aus", "mir B1 äis aus",
        "dir B2 iech aus", "si B3 sech aus"}},
      // A stem source of one character stays whole; of two, the stem is empty.
      {Record("x", "", "", "", "R"), {"ech xen", "du x", "hie xt", "mir xen", "dir xt", "si xen"}},
      {Record("ab", "", "", "", "R"), {"ech en", "du s", "hien t", "mir en", "dir t", "si en"}},
      // An empty infinitive, as built for "sech " typed alone.
      {Record("", "P", "?", "-", "?"),
       {"ech e mech", "du s dech", "hien t sech", "mir en äis", "dir t iech", "si e sech"}},
      {Record("", "", "", "", ""), {"ech en", "du s", "hien t", "mir en", "dir t", "si en"}},
      // Metaphony: stored forms in the singular persons 2 and 3 only, the stem elsewhere.
      {Record("halen", "", "", "", "M", "häls", "hält"),
       {"ech halen", "du häls", "hien hält", "mir halen", "dir haalt", "si halen"}},
      {Record("be-halen", "", "", "I", "M", "behäls", "behält"),
       {"ech behalen", "du behäls", "hie behält", "mir behalen", "dir behaalt", "si behalen"}},
      // A stem ending in "ee" takes "ën" for "en".
      {Record("seeen", "", "", "", "R"),
       {"ech seeën", "du sees", "hie seet", "mir seeën", "dir seet", "si seeën"}},
      // Irregular forms: a missing key or section leaves an empty form.
      {Record("sinn", "", "", "", "I"),
       {"ech sinn", "du bass", "hien ass", "mir sinn", "dir ", "si sinn"}},
      {Record("un-hunn", "", "", "", "I"),  // no prefix kind: the section is "un-hunn"
       {"ech ", "du ", "hien ", "mir ", "dir ", "si "}},
      {Record("an-be-hunn", "", "", "S", "I"),  // split at the first hyphen
       {"ech C1 an", "du  an", "hien  an", "mir  an", "dir  an", "si  an"}},
      {Record("wëssen", "P", "", "", "I"),
       {"ech  mech", "du  dech", "hien  sech", "mir  äis", "dir  iech", "si  sech"}},
      {Record("Hunn", "", "", "", "I"),  // sections match ASCII letters in either case
       {"ech A1", "du A2", "hien A3", "mir B1", "dir B2", "si B3"}},
      // A prefix kind without a hyphen in the infinitive.
      {Record("halen", "", "", "S", "R"),
       {"ech halen ", "du hals ", "hien halt ", "mir halen ", "dir halt ", "si halen "}},
      {Record("behalen", "", "", "I", "R"),
       {"ech behalen", "du behals", "hie behalt", "mir behalen", "dir behalt", "si behalen"}},
      {Record("an-be-halen", "", "", "S", "R"),
       {"ech be-halen an", "du be-hals an", "hie be-halt an", "mir be-halen an", "dir be-halt an",
        "si be-halen an"}},
  };
  for (const Case& c : cases) {
    // The whole record is printed because many rows share an infinitive and differ only in prefix
    // kind or class.
    SCOPED_TRACE(testing::PrintToString(c.verb));
    EXPECT_EQ(ConjugateAll(c.verb), c.want);
  }
}

// Varies one argument or field at a time around the values the program recognises. Codes are
// compared exactly, so "F", "p" and "d" have no effect; the exception is the usage "i", which
// counts as impersonal just like "I".
TEST(ConjugatePerson, SinglePersons) {
  struct Case {
    // Appears only in the failure trace and is never passed to the code under test.
    std::string name;
    TVerb verb;
    // Passed on as written: only the exact text "singulier" selects the singular, and other text
    // is taken as plural, so "Singulier" with person 1 gives "mir joen".
    std::string number;
    int person;
    std::string gender, want;
  };
  // The j of "joen" drops the n of "hien", which is why the rows built on this record expect
  // "hie".
  const TVerb joen = Record("joen", "", "", "", "?");
  // Two rows to trace when changing the n-rule: in "an-gin" the prefix becomes "a" before the g of
  // the base, and stays "a" even though the form "ëss" starts with a vowel, giving "aëss". In
  // "an-huelen" the h keeps the n, so the prefix is tested again against the form: "akréien" but
  // "anëss". For the endings, class S turns "bidd" into "bitt" and then drops the t, giving
  // "bitt", whereas class R keeps "bidd" and gives "biddt".
  const Case cases[] = {
      {"gender f", joen, "singulier", 3, "f", "si jot"},
      {"gender n", joen, "singulier", 3, "n", "hatt jot"},
      {"empty gender", joen, "singulier", 3, "", "hie jot"},
      {"gender F is not f", joen, "singulier", 3, "F", "hie jot"},
      {"gender N is not n", joen, "singulier", 3, "N", "hie jot"},
      {"impersonal I, m", Record("joen", "I", "", "", "?"), "singulier", 3, "m", "ët jot"},
      {"impersonal I, f", Record("joen", "I", "", "", "?"), "singulier", 3, "f", "ët jot"},
      {"impersonal i, n", Record("joen", "i", "", "", "?"), "singulier", 3, "n", "ët jot"},
      {"impersonal asked another person", Record("joen", "I", "", "", "?"), "singulier", 1, "",
       "ech joen"},
      {"impersonal, plural 3", Record("joen", "I", "", "", "?"), "pluriel", 3, "n", "si joen"},
      {"Singulier is plural", joen, "Singulier", 1, "", "mir joen"},
      {"empty number is plural", joen, "", 2, "", "dir jot"},
      {"p is not pronominal", Record("fléiwen", "p", "", "", "R"), "singulier", 1, "",
       "ech fléiwen"},
      {"d is not dative", Record("fléiwen", "P", "d", "", "R"), "singulier", 1, "",
       "ech fléiwe mech"},
      {"dative, plural 1 unchanged", Record("fléiwen", "P", "D", "", "R"), "pluriel", 1, "",
       "mir fléiwen äis"},
      // "hien" keeps its n before letters outside the n-rule consonants.
      {"hien before h", Record("huelen", "", "", "", "R"), "singulier", 3, "m", "hien huelt"},
      {"hien before d", Record("danzen", "", "", "", "R"), "singulier", 3, "m", "hien danzt"},
      {"hien before n", Record("notéieren", "", "", "", "R"), "singulier", 3, "m", "hien notéiert"},
      {"hien before z", Record("zéien", "", "", "", "R"), "singulier", 3, "m", "hien zéit"},
      {"hien before a vowel", Record("iessen", "", "", "", "R"), "singulier", 3, "m", "hien iesst"},
      {"hien before é", Record("éieren", "", "", "", "R"), "singulier", 3, "m", "hien éiert"},
      {"hien before a capital", Record("Bauen", "", "", "", "R"), "singulier", 3, "m", "hien Baut"},
      {"hien before k", Record("kucken", "", "", "", "R"), "singulier", 3, "m", "hie kuckt"},
      // The stem drops two letters, not two bytes.
      {"two-byte letter in the ending", Record("maën", "", "", "", "R"), "singulier", 2, "",
       "du mas"},
      // Endings dropped after the stem: class R too.
      {"R: t after t", Record("warten", "", "", "", "R"), "singulier", 3, "m", "hie wart"},
      {"R: t after t, plural 2", Record("warten", "", "", "", "R"), "pluriel", 2, "", "dir wart"},
      {"R: s after z", Record("danzen", "", "", "", "R"), "singulier", 2, "", "du danz"},
      {"R: s after s", Record("iessen", "", "", "", "R"), "singulier", 2, "", "du iess"},
      {"R: s after x", Record("mixen", "", "", "", "R"), "singulier", 2, "", "du mix"},
      {"R: no stem adjustment", Record("bidden", "", "", "", "R"), "singulier", 3, "m",
       "hie biddt"},
      {"S: t after the devoiced stem", Record("bidden", "", "", "", "S"), "singulier", 3, "m",
       "hie bitt"},
      {"S: s after a doubled stem", Record("fixen", "", "", "", "S"), "singulier", 2, "",
       "du fiix"},
      {"S: mix stays", Record("mixen", "", "", "", "S"), "singulier", 2, "", "du mix"},
      {"S: box stays", Record("boxen", "", "", "", "S"), "singulier", 3, "m", "hie boxt"},
      // Every class but R goes through the stem adjustments.
      {"class R", Record("kafen", "", "", "", "R"), "singulier", 2, "", "du kafs"},
      {"class S", Record("kafen", "", "", "", "S"), "singulier", 2, "", "du kaafs"},
      {"class ?", Record("kafen", "", "", "", "?"), "singulier", 2, "", "du kaafs"},
      {"class blank", Record("kafen", "", "", "", " "), "singulier", 2, "", "du kaafs"},
      {"empty class", Record("kafen", "", "", "", ""), "singulier", 2, "", "du kaafs"},
      {"class r", Record("kafen", "", "", "", "r"), "singulier", 2, "", "du kaafs"},
      {"class m ignores Sg2", Record("halen", "", "", "", "m", "häls", "hält"), "singulier", 2, "",
       "du haals"},
      {"class i is not irregular", Record("hunn", "", "", "", "i"), "singulier", 1, "", "ech huen"},
      {"metaphony with an empty Sg2", Record("halen", "P", "", "", "M", "", ""), "singulier", 2, "",
       "du  dech"},
      {"metaphony Sg3 as stored", Record("halen", "", "", "S", "M", "häls", " hält"), "singulier",
       3, "m", "hien  hält "},
      // An inseparable prefix: the n-rule before the base, and the prefix so shortened is
      // joined to the irregular form.
      {"inseparable, n-rule", Record("an-bidden", "", "", "I", "R"), "singulier", 1, "",
       "ech abidden"},
      {"inseparable irregular", Record("an-gin", "", "", "I", "I"), "singulier", 1, "", "ech agi"},
      {"inseparable irregular before a vowel", Record("an-gin", "", "", "I", "I"), "singulier", 2,
       "", "du aëss"},
      {"inseparable irregular, n-rule before the form", Record("an-huelen", "", "", "I", "I"),
       "singulier", 1, "", "ech akréien"},
      {"inseparable irregular, n kept before a vowel", Record("an-huelen", "", "", "I", "I"),
       "singulier", 2, "", "du anëss"},
      {"separable prefix after the reflexive", Record("un-hunn", "P", "D", "S", "I"), "singulier",
       2, "", "du A2 dir un"},
      {"n-rule before the reflexive", Record("huelen", "P", "", "", "R"), "pluriel", 3, "",
       "si huele sech"},
      {"n-rule before a separable prefix", Record("fest-huelen", "", "", "S", "R"), "pluriel", 1,
       "", "mir huele fest"},
      {"a hyphen first", Record("-joen", "", "", "S", "?"), "singulier", 1, "", "ech joen "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConjugatePerson(c.verb, c.number, c.person, c.gender, Irregulars()), c.want);
  }
}

// Guards against a hidden global table: the same record gives different results depending solely
// on the reader handed in.
TEST(ConjugatePerson, IrregularFormsComeOnlyFromTheReaderPassedIn) {
  const TVerb hunn = Record("hunn", "", "", "", "I");
  // A default-constructed reader has no sections, so the pronoun and its blank remain with no form
  // after them.
  EXPECT_EQ(ConjugatePerson(hunn, "singulier", 1, "", TIrregularForms()), "ech ");
  EXPECT_EQ(ConjugatePerson(hunn, "singulier", 1, "", TIrregularForms::Parse("[hunn]\nsg1=X")),
            "ech X");
}

// Tests the look-up without pronoun, reflexive or prefix around it. Prefix kinds "S" and "I" both
// cut the infinitive at the hyphen before the section is chosen; without a kind the whole text
// names the section.
TEST(IrregularForm, LooksUpTheBaseAfterAPrefixWithoutThePrefix) {
  struct Case {
    const char* name;
    TVerb verb;
    // Here n is 1 for the singular and 2 for the plural, unlike the loop in ConjugateAll, which
    // counts from 0. So n 2 with person 3 reads pl3, which is B3.
    int n, person;
    std::string want;
  };
  // The two "be-hunn" rows differ only in prefix kind: with "I" the section is "hunn" and the
  // answer A1, without a kind it is "be-hunn" and the answer C1. Person 7 is brought down to 3 and
  // reads sg3.
  const Case cases[] = {
      {"plain verb", Record("hunn", "", "", "", "I"), 2, 3, "B3"},
      {"separable prefix", Record("un-hunn", "", "", "S", "I"), 1, 2, "A2"},
      {"inseparable prefix", Record("be-hunn", "", "", "I", "I"), 1, 1, "A1"},
      {"no prefix kind: the hyphen stays in the section", Record("be-hunn", "", "", "", "I"), 1, 1,
       "C1"},
      {"missing key", Record("sinn", "", "", "", "I"), 2, 2, ""},
      {"missing section", Record("goen", "", "", "", "I"), 1, 1, ""},
      {"person out of range taken as the nearest", Record("hunn", "", "", "", "I"), 1, 7, "A3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IrregularForm(c.verb, c.n, c.person, Irregulars()), c.want);
  }
}

// The function sees only the infinitive and the usage, not the prefix kind, so a hyphen alone
// marks the prefix.
TEST(FormatInfinitive, Cases) {
  struct Case {
    std::string verb, usage, want;
  };
  // The prefix is joined to the base under the n-rule: "an-gestoen" loses the n before g and
  // becomes "agestoen", while "an-huelen" keeps it before h. Only a capital "P" puts "sech " in
  // front.
  const Case cases[] = {
      {"un-hunn", "", "unhunn"},
      {"an-gestoen", "", "agestoen"},
      {"an-huelen", "", "anhuelen"},
      {"aus-dinn", "P", "sech ausdinn"},
      {"fléiwen", "P", "sech fléiwen"},
      {"fléiwen", "p", "fléiwen"},
      {"fléiwen", "", "fléiwen"},
      {"fléiwen", "I", "fléiwen"},
      {"an-be-hunn", "", "abe-hunn"},  // split at the first hyphen only
      {"-joen", "", "joen"},
      {"an-", "", "an"},
      {"", "P", "sech "},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb + " / " + c.usage);
    EXPECT_EQ(FormatInfinitive(c.verb, c.usage), c.want);
  }
}

// The grid takes no gender argument, so the third person singular must come out with "hie" or
// "hien".
TEST(ConjugationGrid, PersonalVerbUsesGenderM) {
  EXPECT_EQ(ConjugationGrid(Record("fléiwen", "P", "D", "", "R"), Irregulars()),
            (Six{"ech fléiwe mir", "du fléiws dir", "hie fléiwt sech", "mir fléiwen äis",
                 "dir fléiwt iech", "si fléiwe sech"}));
  EXPECT_EQ(ConjugationGrid(Record("un-hunn", "", "", "S", "I"), Irregulars()),
            (Six{"ech A1 un", "du A2 un", "hien A3 un", "mir B1 un", "dir B2 un", "si B3 un"}));
}

// The five persons an impersonal verb lacks are filled with dashes, so the grid keeps six cells
// and the third person singular stays at index 2. Upper and lower case "i" must behave alike.
TEST(ConjugationGrid, ImpersonalVerbHasOnlyTheThirdPersonSingular) {
  const Six upper = ConjugationGrid(Record("reenen", "I", "", "", "R"), Irregulars());
  EXPECT_EQ(upper, (Six{"------", "------", "ët reent", "------", "------", "------"}));
  const Six lower = ConjugationGrid(Record("joen", "i", "", "", "?"), Irregulars());
  EXPECT_EQ(lower, (Six{"------", "------", "ët jot", "------", "------", "------"}));
}

// The grid itself serves as the reference, so this checks that both functions agree across
// reflexive, irregular, impersonal and metaphony records, not that the forms are right; the tests
// above do that.
TEST(AppendConjugationGrid, AppendsTheGridCellsEachAfterTheSeparator) {
  const TVerb records[] = {Record("fléiwen", "P", "D", "", "R"),
                           Record("un-hunn", "", "", "S", "I"), Record("reenen", "I", "", "", "R"),
                           Record("be-halen", "", "", "I", "M"), Record("", "P", "", "", "?")};
  for (const TVerb& record : records) {
    SCOPED_TRACE(record.Verb);
    // Starting from existing text shows that the call appends rather than overwrites, and that a
    // separator stands before the first cell and none after the last.
    std::string want = "text";
    for (const std::string& cell : ConjugationGrid(record, Irregulars())) want += "\t" + cell;
    std::string got = "text";
    AppendConjugationGrid(got, record, Irregulars(), '\t');
    EXPECT_EQ(got, want);
  }
}

// With a gender, the third person singular is the exercise's answer for that gender; the other
// cells stay as the grid shows them.
TEST(AppendConjugationGrid, GenderChoosesThePronounOfTheThirdPersonSingular) {
  // "reenen" is included because its pronoun is "ët" whatever the gender, so its third cell must
  // not change.
  const TVerb records[] = {Record("fléiwen", "P", "D", "", "R"),
                           Record("un-hunn", "", "", "S", "I"), Record("reenen", "I", "", "", "R"),
                           Record("halen", "", "", "", "M", "häls", "hält")};
  for (const TVerb& record : records) {
    for (const std::string_view gender : Genders) {
      SCOPED_TRACE(record.Verb + " " + std::string(gender));
      std::array<std::string, 6> want = ConjugationGrid(record, Irregulars());
      // Index 2 is the third person singular, the one cell that may differ from the plain grid.
      want[2] = ConjugatePerson(record, Singular, 3, gender, Irregulars());
      std::string got;
      AppendConjugationGrid(got, record, Irregulars(), '|', gender);
      EXPECT_EQ(got, "|" + want[0] + "|" + want[1] + "|" + want[2] + "|" + want[3] + "|" +
                         want[4] + "|" + want[5]);
    }
  }
  // The other expectations are built from functions under test, so this one is spelled out in
  // full: "si hält" replaces the "hien hält" of gender "m", and "si halen" at the end is the
  // plural, untouched by gender.
  std::string feminine;
  AppendConjugationGrid(feminine, Record("halen", "", "", "", "M", "häls", "hält"), Irregulars(), '|',
                        Feminine);
  EXPECT_EQ(feminine, "|ech halen|du häls|si hält|mir halen|dir haalt|si halen");
}

}  // namespace
