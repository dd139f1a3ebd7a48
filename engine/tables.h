// The built-in vocabulary of the conjugation: numbers, genders, letter lists, pronouns, endings
// and prefixes, with the letter tests over them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A list indexed from 1, as its users index it.
template <std::size_t N>
struct TOneBasedTable {
  std::array<std::string_view, N> items;
  constexpr std::string_view operator[](std::size_t i) const { return items.at(i - 1); }
  static constexpr std::size_t size() { return N; }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
};

// A table by number (1 singular, 2 plural) and person (1 to 3), each from 1.
struct TPersonTable {
  std::array<std::string_view, 6> cells;
  constexpr std::string_view operator()(int number, int person) const {
    return cells.at(static_cast<std::size_t>((number - 1) * 3 + (person - 1)));
  }
};

// Indexed from 0.
inline constexpr std::array<std::string_view, 2> Numbers{"singulier", "pluriel"};
inline constexpr std::array<std::string_view, 3> Genders{"m", "f", "n"};
// The genders of the third person singular by name: "hien", "si", "hatt".
inline constexpr std::string_view Masculine = Genders[0];
inline constexpr std::string_view Feminine = Genders[1];
inline constexpr std::string_view Neuter = Genders[2];
// The number of an impersonal verb's only form, "ët reent", whose gender is Neuter.
inline constexpr std::string_view Singular = Numbers[0];

inline constexpr TOneBasedTable<21> Consonants{{"b", "c", "d", "f", "g", "h", "j",
                                                "k", "l", "m", "n", "p", "q", "r",
                                                "s", "t", "v", "w", "x", "y", "z"}};
// Consonants before which a word-final n is dropped.
inline constexpr TOneBasedTable<16> NRuleConsonants{
    {"b", "c", "f", "g", "j", "k", "l", "m", "p", "q", "r", "s", "v", "w", "x", "y"}};
// Verbs in "éieren" that are not taken for borrowings from French (IsIerenLoan, verbrules.h).
inline constexpr TOneBasedTable<7> IerenExceptions{
    {"éieren", "héieren", "féieren", "fréieren", "léieren", "kéieren", "réieren"}};
inline constexpr TOneBasedTable<2> MixBox{{"mix", "box"}};

inline constexpr TPersonTable Pronouns{{"ech", "du", "hien", "mir", "dir", "si"}};
inline constexpr TPersonTable ReflexivePronouns{{"mech", "dech", "sech", "äis", "iech", "sech"}};
inline constexpr TPersonTable Endings{{"en", "s", "t", "en", "t", "en"}};
// The keys of "irreguliers.txt" that hold the form of each person.
inline constexpr TPersonTable IrregularKeys{{"sg1", "sg2", "sg3", "pl1", "pl2", "pl3"}};

// Tried in this order: a short prefix that begins a longer one comes first.
inline constexpr TOneBasedTable<16> InseparablePrefixes{{"be", "ent", "ënner", "er", "ge", "iwwer",
                                                         "mëss", "ver", "zer", "de", "des", "dis",
                                                         "re", "konter", "trans", "poly"}};
inline constexpr TOneBasedTable<55> SeparablePrefixes{
    {"an",        "aus",    "bäi",       "bevir",  "blo",      "blouss",   "breet",
     "brooch",    "derbäi", "derduerch", "derfir", "dergéint", "dernieft", "dertëschent",
     "dervun",    "dicht",  "do",        "doheem", "dohin",    "dout",     "dran",
     "drënner",   "drop",   "drun",      "duer",   "duerch",   "ëm",       "ënner",
     "entgéint",  "eran",   "eraus",     "erbäi",  "erduerch", "erëm",     "eriwwer",
     "erof",      "erop",   "erun",      "ervir",  "ewech",    "fest",     "fort",
     "hannescht", "hier",   "hin",       "iwwer",  "kennen",   "mat",      "no",
     "of",        "op",     "un",        "vir",    "zeréck",   "zou"}};

// True when `letter` is exactly one of the entries (whole strings, case-sensitive).
bool IsConsonant(std::string_view letter);
bool IsNRuleConsonant(std::string_view letter);

// `word` with its first letter in upper case ("ä" -> "Ä", ..., ASCII a-z); the rest unchanged.
std::string CapitalizeFirst(std::string_view word);
