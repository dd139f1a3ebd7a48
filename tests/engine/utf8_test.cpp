// Letters against bytes: the text helpers every other unit counts with.
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace std::string_literals;

namespace {

// Each malformed byte is one letter on its own; the next letter starts at the following byte.
TEST(Utf8, LetterSizesFollowTheWellFormedTable) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::size_t> sizes;  // byte size of each letter, in order
  };
  const Case cases[] = {
      {"ascii", "ab", {1, 1}},
      {"two-byte letters", "\xC3\xA4\xC3\xAB", {2, 2}},
      {"smallest two-byte", "\xC2\x80", {2}},
      {"three-byte euro sign", "\xE2\x82\xAC", {3}},
      {"four-byte emoji", "\xF0\x9F\x98\x80", {4}},
      {"highest code point", "\xF4\x8F\xBF\xBF", {4}},
      {"last before surrogates", "\xED\x9F\xBF", {3}},
      {"lone continuation byte",
       "a\x80"
       "b",
       {1, 1, 1}},
      {"overlong C0 80", "\xC0\x80", {1, 1}},
      {"overlong C1 BF", "\xC1\xBF", {1, 1}},
      {"overlong E0 80 80", "\xE0\x80\x80", {1, 1, 1}},
      {"overlong E0 9F BF", "\xE0\x9F\xBF", {1, 1, 1}},
      {"smallest three-byte E0 A0 80", "\xE0\xA0\x80", {3}},
      {"overlong F0 8F BF BF", "\xF0\x8F\xBF\xBF", {1, 1, 1, 1}},
      {"surrogate ED A0 80", "\xED\xA0\x80", {1, 1, 1}},
      {"surrogate ED BF BF", "\xED\xBF\xBF", {1, 1, 1}},
      {"above U+10FFFF F4 90 80 80", "\xF4\x90\x80\x80", {1, 1, 1, 1}},
      {"truncated E2 82 at the end", "a\xE2\x82", {1, 1, 1}},
      {"truncated F0 9F 98 at the end", "\xF0\x9F\x98", {1, 1, 1}},
      {"lead byte alone at the end", "\xC3", {1}},
      {"lead byte before ASCII",
       "\xC3"
       "a",
       {1, 1}},
      {"three-byte lead before ASCII", "\xE2(\xA1", {1, 1, 1}},
      {"F5 never starts a letter", "\xF5\x80\x80\x80", {1, 1, 1, 1}},
      {"F8 and FF", "\xF8\x88\xFF", {1, 1, 1}},
      {"FE",
       "\xFE"
       "a",
       {1, 1}},
      {"good letter after a bad byte", "\x80\xC3\xA9", {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::size_t> sizes;
    for (std::size_t pos = 0; pos < c.text.size();) {
      const std::size_t size = LetterSize(c.text, pos);
      ASSERT_GE(size, 1u);
      sizes.push_back(size);
      pos += size;
    }
    EXPECT_EQ(sizes, c.sizes);
    EXPECT_EQ(LetterLength(c.text), c.sizes.size());
    EXPECT_EQ(LetterSize(c.text, c.text.size()), 0u);
  }
}

TEST(Utf8, LetterLength) {
  EXPECT_EQ(LetterLength(""), 0u);
  EXPECT_EQ(LetterLength("éieren"), 6u);
  // A cut-off sequence: "a", the lead byte E2, the byte 82 and "b" are four letters.
  EXPECT_EQ(LetterLength("a\xE2\x82"
                         "b"),
            4u);
}

TEST(Utf8, LetterCuts) {
  EXPECT_EQ(DropLastLetters("fléiwen", 4), "flé");
  EXPECT_EQ(DropLastLetters("maën", 2), "ma");
  EXPECT_EQ(DropLastLetters("jo", 2), "");
  EXPECT_EQ(DropLastLetters("x", 2), "");
  EXPECT_EQ(DropLastLetters("kafe\xE2\x82", 2), "kafe");
  EXPECT_EQ(DropLastLetters("a\xE2\x82"
                            "b",
                            2),
            "a\xE2");
  EXPECT_EQ(LetterFromEnd("räm", 1), "m");
  EXPECT_EQ(LetterFromEnd("räm", 2), "ä");
  EXPECT_EQ(LetterFromEnd("räm", 3), "r");
  EXPECT_EQ(LetterFromEnd("räm", 4), "");
  EXPECT_EQ(LetterFromEnd("", 1), "");
  EXPECT_EQ(LetterFromEnd("ab\xC3", 1), "\xC3");
  struct LastTwo {
    std::string text, secondLast, last;
  };
  const LastTwo lastTwo[] = {
      {"räm", "ä", "m"},
      {"maën", "ë", "n"},
      {"x", "", "x"},
      {"", "", ""},
      {"ab\xC3", "b", "\xC3"},
      {"\xE2\x82\xAC\xE2\x82", "\xE2", "\x82"},
      {"kéé", "é", "é"},
      {"ab", "a", "b"},
      {"spillen", "e", "n"},
      // An ASCII byte after a lone lead byte: the lead byte is a letter of its own.
      {"\xC3"
       "n",
       "\xC3", "n"},
      {"\xC3"
       "en",
       "e", "n"},
  };
  for (const LastTwo& c : lastTwo) {
    SCOPED_TRACE(c.text);
    const TLastTwoLetters got = LastTwoLetters(c.text);
    EXPECT_EQ(got.SecondLast, c.secondLast);
    EXPECT_EQ(got.Last, c.last);
  }
  EXPECT_EQ(FirstLetter("ëm"), "ë");
  EXPECT_EQ(FirstLetter(""), "");
  EXPECT_EQ(FirstLetter("\xC3"
                        "b"),
            "\xC3");
}

TEST(Utf8, LastBytes) {
  EXPECT_EQ(LastBytes("affichéieren", 7), "éieren");
  EXPECT_EQ(LastBytes("aé", 1), "\xA9");
  EXPECT_EQ(LastBytes("ab", 5), "ab");
  EXPECT_EQ(LastBytes("", 3), "");
  EXPECT_EQ(LastBytes("ab", 0), "");
}

TEST(Utf8, AsciiUpperChangesOnlyAToZ) {
  EXPECT_EQ(AsciiUpper("i"), "I");
  EXPECT_EQ(AsciiUpper("azAZ09-"), "AZAZ09-");
  EXPECT_EQ(AsciiUpper("äéëöü"), "äéëöü");
  EXPECT_EQ(AsciiUpper("éieren"), "éIEREN");
  EXPECT_EQ(AsciiUpper(""), "");
  EXPECT_EQ(AsciiUpper("\xC3"), "\xC3");
}

TEST(Utf8, ReplaceFirst) {
  struct Case {
    std::string text, from, to, want;
  };
  const Case cases[] = {
      {"mech mech", "mech", "mir", "mir mech"},
      {"Mech", "mech", "mir", "Mech"},  // case-sensitive
      {"dech", "mech", "mir", "dech"},
      {"ootemootem", "ootem", "otem", "otemootem"},  // the first from the start
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
      {"aaa", "aa", "b", "ba"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.from);
    EXPECT_EQ(ReplaceFirst(c.text, c.from, c.to), c.want);
  }
}

TEST(Utf8, StartsWithLettersComparesWholeLetters) {
  EXPECT_TRUE(StartsWithLetters("bäistoen", "bäi"));
  EXPECT_TRUE(StartsWithLetters("an", "an"));
  EXPECT_TRUE(StartsWithLetters("an", ""));
  EXPECT_FALSE(StartsWithLetters("a", "an"));
  EXPECT_FALSE(StartsWithLetters("Bäi", "bäi"));
  // The prefix ends inside the letter "ä" of the text: not a letter prefix.
  EXPECT_FALSE(
      StartsWithLetters("\xC3\xA4"
                        "x",
                        "\xC3"));
  // A lone lead byte before ASCII is a letter of its own.
  EXPECT_TRUE(
      StartsWithLetters("\xC3"
                        "x",
                        "\xC3"));
}

}  // namespace
