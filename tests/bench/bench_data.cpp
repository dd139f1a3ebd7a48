#include "bench_data.h"

#include <array>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "analysis.h"
#include "support/verbline.h"
#include "tables.h"
#include "verbs.h"

namespace bench {

namespace {

constexpr std::array<std::string_view, 22> kOnsets{"b",  "d",  "f",    "g",  "h",  "k", "l",  "m",
                                                   "p",  "r",  "s",    "t",  "w",  "z", "br", "fl",
                                                   "gr", "kl", "schl", "st", "tr", "sp"};
constexpr std::array<std::string_view, 17> kVowels{
    "a", "ä", "e", "ë", "é", "i", "o", "ö", "u", "ü", "ei", "éi", "ou", "ue", "ie", "aa", "oo"};
constexpr std::array<std::string_view, 21> kCodas{"b",  "d",  "f",  "g",  "k",  "l",  "m",
                                                  "n",  "p",  "r",  "s",  "t",  "w",  "ll",
                                                  "mm", "nn", "ss", "tt", "ch", "ck", "ng"};

// One syllable for each digit of `number` in the mixed radix of onsets, vowels and codas.
std::string Stem(std::size_t number, std::size_t syllables) {
  std::string stem;
  for (std::size_t s = 0; s < syllables; ++s) {
    stem += kOnsets[number % kOnsets.size()];
    number /= kOnsets.size();
    stem += kVowels[number % kVowels.size()];
    number /= kVowels.size();
    stem += kCodas[number % kCodas.size()];
    number /= kCodas.size();
  }
  return stem;
}

std::string Flag(bool on, char letter) {
  return std::string(1, on ? letter : ' ');
}

// The data line of generated verb number `i`, with infinitive `stem` + "en".
std::string GeneratedLine(std::size_t i, const std::string& stem) {
  std::string verb = stem + "en";
  char prefixKind = ' ';
  if (i % 10 == 3) {
    verb = std::string(SeparablePrefixes[1 + i / 10 % SeparablePrefixes.size()]) + "-" + verb;
    prefixKind = 'S';
  } else if (i % 10 == 7) {
    verb = std::string(InseparablePrefixes[1 + i / 10 % InseparablePrefixes.size()]) + "-" + verb;
    prefixKind = 'I';
  }
  const bool pronominal = i % 7 == 0;
  const std::string usage = pronominal ? "P" : Flag(i % 53 == 0, 'I');
  const std::string reflexive = pronominal && i % 2 == 1 ? "D" : Flag(i % 11 == 0, '-');
  const char conjugation = i % 9 == 0 ? 'M' : i % 13 == 0 ? 'I' : i % 3 == 0 ? 'R' : 'S';

  // Texts longer than their columns are cut, as a list written by hand would cut them.
  return testing_support::VerbLine(testing_support::Cut(verb, 20), usage, reflexive,
                                   std::string(1, prefixKind), std::string(1, conjugation),
                                   testing_support::Cut(stem + "éiert", 20),
                                   testing_support::Cut("faire " + stem, 25),
                                   conjugation == 'M' ? stem + "äs," + stem + "ät" : "");
}

void AppendGenerated(std::size_t count, std::unordered_set<std::string>& taken, std::string& out) {
  for (std::size_t i = 0, written = 0; written < count; ++i) {
    const std::string line = GeneratedLine(i, Stem(i, 2));
    TVerbs parsed;
    ParseVerbs(line, parsed);
    if (!taken.insert(parsed.front().Verb).second) continue;
    out += line;
    out += '\n';
    ++written;
  }
}

}  // namespace

std::string GeneratedVerbList(std::size_t count) {
  std::string out = "# Generated verb list\n#\n";
  std::unordered_set<std::string> taken;
  AppendGenerated(count, taken, out);
  return out;
}

std::string GrownVerbList(const std::string& shipped, std::size_t lines) {
  TVerbs verbs;
  ParseVerbs(shipped, verbs);
  std::unordered_set<std::string> taken;
  for (const TVerb& verb : verbs) taken.insert(verb.Verb);
  std::string out = shipped;
  if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += '\n';
  if (verbs.size() < lines) AppendGenerated(lines - verbs.size(), taken, out);
  return out;
}

std::string SectionName(std::size_t i) {
  return Stem(i, 2) + "en";
}

std::string GeneratedIrregulars(std::size_t sections) {
  static constexpr std::array<std::string_view, 6> kKeys{"sg1", "sg2", "sg3", "pl1", "pl2", "pl3"};
  std::string out = "; Generated irregular forms\n\n";
  for (std::size_t i = 0; i < sections; ++i) {
    const std::string stem = Stem(i, 2);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about chains of + here.
    out += '[';
    out += SectionName(i);
    out += "]\n";
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      out += kKeys[k];
      out += '=';
      out += stem;
      out.append(k + 1, 'e');
      out += '\n';
    }
    out += i % 10 == 0 ? "; --\n\n" : "\n";
  }
  return out;
}

std::vector<std::string> UnlistedVerbs(std::size_t count, const std::vector<std::string>& lists) {
  std::vector<TVerbs> parsed(lists.size());
  std::vector<std::unique_ptr<TVerbIndex>> indexes;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    ParseVerbs(lists[l], parsed[l]);
    indexes.push_back(std::make_unique<TVerbIndex>(parsed[l]));
  }
  std::vector<std::string> bases;
  if (!parsed.empty()) {
    for (const TVerb& verb : parsed.front()) {
      if (verb.Verb.find('-') == std::string::npos && verb.Verb.size() >= 4)
        bases.push_back(verb.Verb);
    }
  }
  if (bases.empty()) bases.push_back("schaffen");

  std::vector<std::string> verbs;
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; verbs.size() < count; ++i) {
    // Three syllables: a different shape from the generated lists' two.
    const std::string unknown = Stem(i * 7919 + 13, 3);
    const std::string& base = bases[i * 31 % bases.size()];
    std::string text;
    switch (i % 20) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
        text = std::string(SeparablePrefixes[1 + i % SeparablePrefixes.size()]) + base;
        break;
      case 8:
      case 9:
      case 10:
        text = std::string(InseparablePrefixes[1 + i % InseparablePrefixes.size()]) + base;
        break;
      case 11:
      case 12:
      case 13:
        text = std::string(SeparablePrefixes[1 + i % SeparablePrefixes.size()]) + unknown + "en";
        break;
      case 14:
      case 15:
      case 16:
        text = unknown + "éieren";
        break;
      default:
        text = unknown + "en";
        break;
    }
    bool listed = false;
    for (const auto& index : indexes) listed = listed || index->FindWritten(text).has_value();
    if (listed || !seen.insert(text).second) continue;
    verbs.push_back(std::move(text));
  }
  return verbs;
}

}  // namespace bench
