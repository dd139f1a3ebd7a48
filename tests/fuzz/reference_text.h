// Slow, plainly written versions of the text rules, to compare the engine with. They follow the
// rules word for word and care nothing for speed.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ref {

// Unicode's table of well-formed UTF-8 byte sequences: the first byte, then the ranges of the
// bytes that must follow it.
struct TByteRange {
  unsigned char low, high;
};
struct TSequenceRow {
  TByteRange first;
  std::size_t following;
  std::array<TByteRange, 3> rest;
};

inline constexpr std::array<TSequenceRow, 9> WellFormedSequences{{
    {{0x00, 0x7F}, 0, {}},
    {{0xC2, 0xDF}, 1, {{{0x80, 0xBF}}}},
    {{0xE0, 0xE0}, 2, {{{0xA0, 0xBF}, {0x80, 0xBF}}}},
    {{0xE1, 0xEC}, 2, {{{0x80, 0xBF}, {0x80, 0xBF}}}},
    {{0xED, 0xED}, 2, {{{0x80, 0x9F}, {0x80, 0xBF}}}},
    {{0xEE, 0xEF}, 2, {{{0x80, 0xBF}, {0x80, 0xBF}}}},
    {{0xF0, 0xF0}, 3, {{{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {{0xF1, 0xF3}, 3, {{{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {{0xF4, 0xF4}, 3, {{{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}}},
}};

inline bool InRange(char c, TByteRange range) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= range.low && byte <= range.high;
}

// Bytes of the letter at `pos`: a whole well-formed sequence, else the single byte; 0 at the end.
inline std::size_t LetterSize(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  for (const TSequenceRow& row : WellFormedSequences) {
    if (!InRange(text[pos], row.first)) continue;
    if (pos + row.following >= text.size()) return 1;  // cut off by the end of the text
    for (std::size_t i = 0; i < row.following; ++i) {
      if (!InRange(text[pos + 1 + i], row.rest[i])) return 1;
    }
    return 1 + row.following;
  }
  return 1;
}

inline std::vector<std::string_view> Letters(std::string_view text) {
  std::vector<std::string_view> letters;
  letters.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t size = LetterSize(text, pos);
    letters.push_back(text.substr(pos, size));
    pos += size;
  }
  return letters;
}

inline std::string Join(const std::vector<std::string_view>& letters, std::size_t from,
                        std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < letters.size(); ++i) out += letters[i];
  return out;
}

// True when a letter of `text` starts at byte `offset` (or `offset` is the end of the text).
inline bool IsLetterBoundary(std::string_view text, std::size_t offset) {
  std::size_t pos = 0;
  while (pos < offset && pos < text.size()) pos += LetterSize(text, pos);
  return pos == offset;
}

inline bool StartsWithLetters(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix && IsLetterBoundary(text, prefix.size());
}

inline std::string TrimRightSpaces(std::string_view text) {
  std::vector<std::string_view> letters = Letters(text);
  while (!letters.empty() && letters.back() == " ") letters.pop_back();
  return Join(letters, 0, letters.size());
}

inline bool IsOneOf(std::string_view text, const std::vector<std::string_view>& list) {
  for (std::string_view item : list) {
    if (item == text) return true;
  }
  return false;
}

inline const std::vector<std::string_view> Consonants{"b", "c", "d", "f", "g", "h", "j",
                                                      "k", "l", "m", "n", "p", "q", "r",
                                                      "s", "t", "v", "w", "x", "y", "z"};
inline const std::vector<std::string_view> NRuleConsonants{"b", "c", "f", "g", "j", "k", "l", "m",
                                                           "p", "q", "r", "s", "v", "w", "x", "y"};
inline const std::vector<std::string_view> IerenExceptions{
    "éieren", "héieren", "féieren", "fréieren", "léieren", "kéieren", "réieren"};
inline const std::vector<std::string_view> InseparablePrefixes{
    "be",  "ent", "ënner", "er",  "ge", "iwwer",  "mëss",  "ver",
    "zer", "de",  "des",   "dis", "re", "konter", "trans", "poly"};
inline const std::vector<std::string_view> SeparablePrefixes{
    "an",       "aus",       "bäi",       "bevir",    "blo",      "blouss",      "breet",  "brooch",
    "derbäi",   "derduerch", "derfir",    "dergéint", "dernieft", "dertëschent", "dervun", "dicht",
    "do",       "doheem",    "dohin",     "dout",     "dran",     "drënner",     "drop",   "drun",
    "duer",     "duerch",    "ëm",        "ënner",    "entgéint", "eran",        "eraus",  "erbäi",
    "erduerch", "erëm",      "eriwwer",   "erof",     "erop",     "erun",        "ervir",  "ewech",
    "fest",     "fort",      "hannescht", "hier",     "hin",      "iwwer",       "kennen", "mat",
    "no",       "of",        "op",        "un",       "vir",      "zeréck",      "zou"};

inline std::string FirstLetter(std::string_view text) {
  return std::string(text.substr(0, LetterSize(text, 0)));
}

inline std::string ApplyNRule(std::string_view word, std::string_view next) {
  std::string w(word);
  if (w.empty() || w.back() != 'n') return w;
  if (!IsOneOf(FirstLetter(next), NRuleConsonants)) return w;
  w.pop_back();
  if (!w.empty() && w.back() == 'n') w.pop_back();
  return w;
}

inline bool IsIerenLoan(std::string_view verb) {
  const std::string_view ending = "éieren";
  const std::string_view last = verb.size() < ending.size() ? verb : verb.substr(verb.size() - 7);
  return last == ending && !IsOneOf(verb, IerenExceptions);
}

inline std::string CapitalizeFirst(std::string_view word) {
  const std::string first = FirstLetter(word);
  const std::string rest(word.substr(first.size()));
  if (first == "ä") return "Ä" + rest;
  if (first == "ö") return "Ö" + rest;
  if (first == "ü") return "Ü" + rest;
  if (first == "é") return "É" + rest;
  if (first == "ë") return "Ë" + rest;
  if (first.size() == 1 && first[0] >= 'a' && first[0] <= 'z') {
    return std::string(1, static_cast<char>(first[0] - 'a' + 'A')) + rest;
  }
  return first + rest;
}

inline std::size_t LetterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += LetterSize(text, pos)) ++count;
  return count;
}

// All but the last `count` letters.
inline std::string DropLast(std::string_view text, std::size_t count) {
  const std::vector<std::string_view> letters = Letters(text);
  return count >= letters.size() ? "" : Join(letters, 0, letters.size() - count);
}

inline std::string LetterFromEnd(std::string_view text, std::size_t fromEnd) {
  const std::vector<std::string_view> letters = Letters(text);
  if (fromEnd < 1 || fromEnd > letters.size()) return "";
  return std::string(letters[letters.size() - fromEnd]);
}

// The three stem rules in their order; L, P and E are taken once, before any rule runs.
inline std::string AdjustStem(std::string_view passed, std::string_view ending) {
  const std::vector<std::string_view> letters = Letters(passed);
  const std::string L(letters.size() >= 1 ? letters[letters.size() - 1] : "");
  const std::string P(letters.size() >= 2 ? letters[letters.size() - 2] : "");
  const std::string E = FirstLetter(ending);
  std::string stem(passed);
  if (E != "s" && E != "t") return stem;

  if (L == "w") {
    stem = DropLast(stem, 1) + "f";
  } else if (L == "d") {
    stem = P == "d" ? DropLast(stem, 2) + "tt" : DropLast(stem, 1) + "t";
  }

  if ((L == "m" || L == "n") && IsOneOf(P, Consonants) && P != L) {
    stem = DropLast(stem, 1) + "e" + L;
    if (stem.size() >= 5 && stem.substr(stem.size() - 5) == "ootem") {
      stem.replace(stem.find("ootem"), 5, "otem");
    }
  }

  if (stem == "mix" || stem == "box") return stem;
  if (!IsOneOf(L, Consonants)) return stem;
  if (!IsOneOf(P, {"i", "u", "o", "a", "ä", "ö", "ü"})) return stem;
  if (stem.size() != 2 && !IsOneOf(LetterFromEnd(stem, 3), Consonants)) return stem;
  return DropLast(stem, 2) + (L == "r" ? P + "e" + L : P + P + L);
}

struct TSplit {
  std::string Base, Prefix, Kind;
  friend bool operator==(const TSplit&, const TSplit&) = default;
};

// The prefix split, step by step as the conjugation display describes it.
inline TSplit SplitPrefix(std::string_view verb) {
  for (std::string_view entry : SeparablePrefixes) {
    std::string p(entry);
    bool nDropped = false;
    if (p.back() == 'n') {
      const std::string shortened = p.substr(0, p.size() - 1);
      if (StartsWithLetters(verb, shortened) &&
          IsOneOf(FirstLetter(verb.substr(shortened.size())), NRuleConsonants)) {
        p = shortened;
        nDropped = true;
      }
    }
    if (StartsWithLetters(verb, p)) {
      const std::string base(verb.substr(p.size()));
      if (!IsIerenLoan(base)) return {base, nDropped ? p + "n" : p, "S"};
    }
  }
  for (std::string_view p : InseparablePrefixes) {
    if (StartsWithLetters(verb, p)) {
      const std::string base(verb.substr(p.size()));
      if (!IsIerenLoan(base)) return {base, std::string(p), "I"};
    }
  }
  return {std::string(verb), "", "-"};
}

}  // namespace ref
