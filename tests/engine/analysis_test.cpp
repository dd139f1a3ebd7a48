// Verbs typed in the conjugation display: the list look-up and the record built for a verb the
// list does not hold.
#include "analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/records.h"
#include "support/scanning_analysis.h"

using testing_support::Record;

namespace {

using enum TVerbCategory;

// The analysis as the program makes it, with the index of the list.
TVerbAnalysis Analyse(std::string_view typed, const TVerbs& verbs) {
  return AnalyseVerb(typed, verbs, TVerbIndex(verbs));
}

TVerb Named(TVerb v, std::string german) {
  v.German = std::move(german);
  return v;
}

const TVerbs& List() {
  static const TVerbs verbs{
      Record("an-bidden", "", "", "S", "R"),
      Record("an-huelen", "", "", "S", "I"),
      Record("bidden", "", "", "", "S"),
      Record("halen", "", "", "", "M", "häls", "hält"),
      Record("hunn", "", "", "", "I"),
      Record("fléiwen", "P", "D", "", "R"),
      Record("sinn", "", "-", "", "I"),
      Record("notéieren", "", "", "", "R"),
      Named(Record("joen", "", "", "", "S"), "first"),
      Named(Record("joen", "", "", "", "R"), "second"),
      Record("reenen", "I", "", "", "R"),
      Record("stellen", "", "", "", "S"),
  };
  return verbs;
}

TVerb WithUsage(TVerb v, std::string usage) {
  v.Usage = std::move(usage);
  return v;
}

// The record built for a verb that is not in the list.
TVerb Built(std::string verb, std::string usage, std::string prefixKind, std::string conjugation,
            std::string sg2 = "", std::string sg3 = "") {
  TVerb v = Record(std::move(verb), std::move(usage), "?", std::move(prefixKind),
                   std::move(conjugation), std::move(sg2), std::move(sg3));
  return v;
}

TEST(AnalyseVerb, Cases) {
  struct Case {
    std::string typed, verbText;
    TVerb record;
    TVerbCategory category;
    std::string prefix = {}, base = {};  // checked for splits only
  };
  const TVerbs& l = List();
  const Case cases[] = {
      {"anbidden", "anbidden", l[0], vcListed},
      {"abidden", "abidden", l[0], vcListed},
      {"ahuelen", "ahuelen", l[1], vcListed},
      {"anhuelen", "anhuelen", l[1], vcListed},
      {"joen", "joen", l[9], vcListed},  // the last match wins
      {"sech joen", "joen", WithUsage(l[9], "P"), vcListed},
      {"sech sinn", "sinn", l[6], vcListed},  // never pronominal
      {"sech reenen", "reenen", WithUsage(l[10], "P"), vcListed},
      {"sech fléiwen", "fléiwen", l[5], vcListed},
      {"notéieren", "notéieren", l[7], vcListed},
      {"Joen", "Joen", Built("Joen", "?", "-", "?"), vcUnclear},
      {"Sech joen", "Sech joen", Built("Sech joen", "?", "-", "?"), vcUnclear},
      {"sechjoen", "sechjoen", Built("sechjoen", "?", "-", "?"), vcUnclear},
      {"sech  joen", " joen", Built(" joen", "P", "-", "?"), vcUnclear},
      {"sech ", "", Built("", "P", "-", "?"), vcUnclear},
      {"ofbidden", "ofbidden", Built("of-bidden", "?", "S", "S"), vcPrefixed, "of", "bidden"},
      {"ofhalen", "ofhalen", Built("of-halen", "?", "S", "M", "häls", "hält"), vcPrefixed, "of",
       "halen"},
      {"behalen", "behalen", Built("be-halen", "?", "I", "M", "behäls", "behält"), vcPrefixed, "be",
       "halen"},
      {"verhunn", "verhunn", Built("ver-hunn", "?", "I", "I"), vcPrefixed, "ver", "hunn"},
      {"sech ofhalen", "ofhalen", Built("of-halen", "P", "S", "M", "häls", "hält"), vcPrefixed,
       "of", "halen"},
      {"bestellen", "bestellen", Built("be-stellen", "?", "I", "S"), vcPrefixed, "be", "stellen"},
      {"ajoen", "ajoen", Built("an-joen", "?", "S", "R"), vcPrefixed, "an", "joen"},
      {"reparéieren", "reparéieren", Built("reparéieren", "?", "-", "?"), vcIerenLoan},
      {"zerstéieren", "zerstéieren", Built("zerstéieren", "?", "-", "?"), vcIerenLoan},
      {"sech affichéieren", "affichéieren", Built("affichéieren", "P", "-", "?"), vcIerenLoan},
      {"duerchgoen", "duerchgoen", Built("duer-chgoen", "?", "S", "?"), vcUnclear, "duer",
       "chgoen"},
      {"ophéieren", "ophéieren", Built("op-héieren", "?", "S", "?"), vcUnclear, "op", "héieren"},
      // The base verb is looked up exactly: hyphens are not removed for it.
      {"ofanbidden", "ofanbidden", Built("of-anbidden", "?", "S", "?"), vcUnclear, "of",
       "anbidden"},
      {"an-bidden", "an-bidden", Built("an--bidden", "?", "S", "?"), vcUnclear, "an", "-bidden"},
      {"Abidden", "Abidden", Built("Abidden", "?", "-", "?"), vcUnclear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const TVerbAnalysis a = Analyse(c.typed, l);
    EXPECT_EQ(a.VerbText, c.verbText);
    EXPECT_EQ(a.VerbRecord, c.record);
    EXPECT_EQ(a.Category, c.category);
    if (c.record.PrefixKind == "S" || c.record.PrefixKind == "I") {
      if (c.category != vcListed) {
        EXPECT_EQ(a.Prefix, c.prefix);
        EXPECT_EQ(a.Base, c.base);
      }
    }
  }
}

TEST(AnalyseVerb, LastMatchWinsAcrossBothWrittenForms) {
  const TVerb joined = Record("abidden", "", "", "", "R");
  const TVerb hyphened = Record("an-bidden", "", "", "S", "S");
  EXPECT_EQ(Analyse("abidden", TVerbs{joined, hyphened}).VerbRecord, hyphened);
  EXPECT_EQ(Analyse("abidden", TVerbs{hyphened, joined}).VerbRecord, joined);
  // The base verb look-up takes the last exact match too.
  const TVerbs bases{Record("joen", "", "", "", "R"),
                     Record("joen", "", "", "", "M", "jees", "jeet")};
  EXPECT_EQ(Analyse("behjoen", bases).Category, vcUnclear);
  const TVerbAnalysis a = Analyse("bejoen", bases);
  EXPECT_EQ(a.Category, vcPrefixed);
  EXPECT_EQ(a.VerbRecord.Sg2, "bejees");
}

TEST(AnalyseVerb, EmptyListKnowsNoVerb) {
  const TVerbs none;
  EXPECT_EQ(Analyse("anbidden", none).Category, vcUnclear);
  EXPECT_EQ(Analyse("anbidden", none).VerbRecord.Verb, "an-bidden");
  EXPECT_EQ(Analyse("reparéieren", none).Category, vcIerenLoan);
  EXPECT_EQ(Analyse("héieren", none).Category, vcUnclear);
}

TEST(AnalyseVerb, EntryWithEmptyInfinitiveMatchesAnEmptyText) {
  // A line of blanks in the list gives an entry with an empty Verb, and "sech " leaves an empty
  // text: the two are equal.
  const TVerbs verbs{Record("", "", "", "", "R")};
  const TVerbAnalysis a = Analyse("sech ", verbs);
  EXPECT_EQ(a.Category, vcListed);
  EXPECT_EQ(a.VerbRecord, Record("", "P", "", "", "R"));
}

// The conjugator's form: one scratch record for text after text gives every analysis as a fresh
// one does, and the list's own entry stands where nothing must change in it.
TEST(AnalyseVerbAsView, TheSameAnalysesWithoutCopies) {
  const TVerbs& l = List();
  const TVerbIndex index(l);
  TVerb scratch;
  // After "sech joen" the scratch holds a listed record with its translations; after "behalen"
  // metaphony forms. Neither may leak into the next record.
  for (const std::string typed : {"sech joen", "ofbidden", "behalen", "Joen", "joen", "sech reenen",
                                  "reparéieren", "verhunn", "sech ", "ajoen"}) {
    SCOPED_TRACE(typed);
    const TVerbAnalysisView view = AnalyseVerbAsView(typed, l, index, scratch);
    const TVerbAnalysis fresh = Analyse(typed, l);
    EXPECT_EQ(view.VerbText, fresh.VerbText);
    EXPECT_EQ(view.VerbRecord, fresh.VerbRecord);
    EXPECT_EQ(view.Category, fresh.Category);
    EXPECT_EQ(view.Prefix, fresh.Prefix);
    EXPECT_EQ(view.Base, fresh.Base);
  }
  EXPECT_EQ(&AnalyseVerbAsView("joen", l, index, scratch).VerbRecord, &l[9]);
  EXPECT_EQ(&AnalyseVerbAsView("sech fléiwen", l, index, scratch).VerbRecord, &l[5]);  // P already
  EXPECT_EQ(&AnalyseVerbAsView("sech sinn", l, index, scratch).VerbRecord, &l[6]);     // never P
  EXPECT_EQ(&AnalyseVerbAsView("sech joen", l, index, scratch).VerbRecord, &scratch);
}

TEST(CategoryName, Names) {
  EXPECT_EQ(CategoryName(vcListed), "listed");
  EXPECT_EQ(CategoryName(vcIerenLoan), "ieren-loan");
  EXPECT_EQ(CategoryName(vcUnclear), "unclear");
  EXPECT_EQ(CategoryName(vcPrefixed), "prefixed");
}

// The index gives the same analysis as the walk over the list.
TEST(TVerbIndex, AgreesWithTheListWalk) {
  const TVerbs verbs{
      Record("an-bidden", "", "", "S", "R"),
      Record("abidden", "", "", "", "S"),
      Record("an-huelen", "", "", "S", "I"),
      Named(Record("joen", "", "", "", "S"), "first"),
      Named(Record("joen", "", "", "", "R"), "second"),
      Record("halen", "", "", "", "M", "häls", "hält"),
      Record("an-halen", "", "-", "S", "M", "häls", "hält"),
      Record("un-an-bidden", "", "", "S", "R"),
      Record("n-joen", "", "", "", "R"),
      Record("", "", "", "", "R"),
      Record("-", "", "", "", "S"),
      Record("sinn", "", "-", "", "I"),
      Record("Bidden", "", "", "", "R"),
      Named(Record("bidden", "", "", "", "S"), "first"),
      Named(Record("bidden", "", "", "", "M", "bëss", "bëtt"), "second"),
      Record("affichéieren", "", "", "", "R"),
  };
  const TVerbIndex index(verbs);
  for (const std::string typed :
       {"abidden",   "anbidden",     "an-bidden",   "ahuelen",   "anhuelen",    "joen",
        "sech joen", "halen",        "ahalen",      "anhalen",   "sech ahalen", "ofhalen",
        "behalen",   "unanbidden",   "uanbidden",   "uabidden",  "joen",        "njoen",
        "sech ",     "sech sinn",    "Bidden",      "bidden",    "abbidden",    "ofbidden",
        "bebidden",  "affichéieren", "reparéieren", "ophéieren", "xyzzy",       "n",
        "n-joen",    "an-",          "-",           ""}) {
    SCOPED_TRACE(typed);
    const TVerbAnalysis walk = testing_support::AnalyseVerbByScanning(typed, verbs);
    const TVerbAnalysis indexed = AnalyseVerb(typed, verbs, index);
    EXPECT_EQ(indexed.VerbText, walk.VerbText);
    EXPECT_EQ(indexed.VerbRecord, walk.VerbRecord);
    EXPECT_EQ(indexed.Category, walk.Category);
    EXPECT_EQ(indexed.Prefix, walk.Prefix);
    EXPECT_EQ(indexed.Base, walk.Base);
  }
  // Spot checks on the harder entries, lest both be wrong alike.
  EXPECT_EQ(Analyse("abidden", verbs).VerbRecord.Conjugation, "S");  // later entry
  EXPECT_EQ(Analyse("uanbidden", verbs).VerbRecord.Verb, "un-an-bidden");
  EXPECT_EQ(Analyse("joen", verbs).VerbRecord.Verb, "n-joen");  // its n-rule form
  EXPECT_EQ(Analyse("", verbs).VerbRecord.Verb, "-");           // joined form of "-"
  EXPECT_EQ(Analyse("ofbidden", verbs).VerbRecord.Sg2, "bëss");
  EXPECT_EQ(Analyse("bebidden", verbs).VerbRecord.Sg3, "bebëtt");
}

}  // namespace
