// Checks the shipped verb data: the shape of verbes.txt and irreguliers.txt, the translations, and
// every present form that the engine builds from them against the Luxembourgish spelling
// dictionary (dictionary-lb, read with libhunspell). Deliberate differences from the dictionary
// are listed, each with its reason, in the allow-list; any other difference, and any allow-list
// line that no longer matches a difference, fails the check.
//
// The translations are what a learner reads when the exercise hides the infinitive, so no two
// verbs may share both of them, no two verbs may share a German meaning unless the pair is listed
// as kept apart on purpose, with its reason, and every German and French word must be known to the
// German and French spelling dictionaries.
//
// With documents (the README and the pages of docs/), every figure that they give about the shipped
// data is checked against the data: the verbs of each kind, the irregular sections, the
// allow-list, the forms checked.
//
// Usage: data_check VERBS IRREGULARS DICTIONARY_BASE ALLOWLIST GERMAN_BASE FRENCH_BASE KEPT_APART
//                   [DOCUMENT...]
// where each *_BASE is the path of a Hunspell .aff / .dic pair without the extension.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <hunspell.hxx>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conjugation.h"
#include "irregulars.h"
#include "spelling.h"
#include "utf8.h"
#include "verbrules.h"
#include "verbs.h"

namespace {

constexpr std::array<std::string_view, 6> kPersonNames{"sg1", "sg2", "sg3", "pl1", "pl2", "pl3"};
constexpr std::array<std::string_view, 6> kDictionaryTags{"is:1ps", "is:2ps", "is:3ps",
                                                          "is:1pp", "is:2pp", "is:3pp"};
// The allow-list may concern at most this share of the listed verbs, and hold at most this share
// of the checked forms (in percent).
constexpr std::size_t kAllowedShare = 2;

int failures = 0;

void Fail(const std::string& message) {
  ++failures;
  std::cerr << "FAIL: " << message << '\n';
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lines without their ends (CR LF, LF or CR).
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The letters in the columns `from` to `to` (from 1) of a data line, counted as the reader counts
// them.
std::string Columns(std::string_view line, std::size_t from, std::size_t to) {
  std::size_t start = 0, column = 1;
  for (; column < from && start < line.size(); ++column) start += LetterSize(line, start);
  std::size_t end = start;
  for (; column <= to && end < line.size(); ++column) end += LetterSize(line, end);
  return std::string(line.substr(start, end - start));
}

bool AllBlanks(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// One data line against its columns: the flags, the translations, the hyphen of a prefixed verb
// and the metaphony forms, as the engine read them into `record`.
void CheckLineShape(const std::string& line, const TVerb& record, int lineNo) {
  const std::string where = "verbes.txt line " + std::to_string(lineNo) + " (" + record.Verb + ")";
  const std::string verbField = Columns(line, 1, 20);
  if (record.Verb.empty() || verbField.front() == ' ' || record.Verb.find(' ') != std::string::npos)
    Fail(where + ": the infinitive must start in column 1 and hold no blank");
  if (LetterLength(line) < 51) Fail(where + ": the line ends before the French translation");

  const auto flag = [&](std::size_t column, std::string_view allowed, const char* name) {
    const std::string value = Columns(line, column, column);
    if (value.size() != 1 || allowed.find(value[0]) == std::string_view::npos)
      Fail(where + ": column " + std::to_string(column) + " (" + name + ") holds '" + value +
           "', expected one of '" + std::string(allowed) + "'");
  };
  flag(21, " PI", "usage");
  flag(22, " D-", "reflexive case");
  flag(26, " SI", "prefix kind");
  flag(27, "RSMI", "conjugation");
  if (!AllBlanks(Columns(line, 23, 25)) || !AllBlanks(Columns(line, 28, 30)))
    Fail(where + ": columns 23-25 and 28-30 must be blank");

  const std::string germanField = Columns(line, 31, 50);
  const std::string frenchField = Columns(line, 51, 75);
  if (record.German.empty() || germanField.front() == ' ')
    Fail(where + ": German translation missing or not in column 31");
  if (record.French.empty() || frenchField.front() == ' ')
    Fail(where + ": French translation missing or not in column 51");

  const bool prefixed = record.PrefixKind == "S" || record.PrefixKind == "I";
  const std::size_t dash = record.Verb.find('-');
  if (prefixed != (dash != std::string::npos) ||
      record.Verb.find('-', dash + 1) != std::string::npos)
    Fail(where + ": a prefixed verb (S or I in column 26) is written prefix-base, with one hyphen");
  if (prefixed && (dash == 0 || dash + 1 == record.Verb.size()))
    Fail(where + ": empty prefix or base");
  if (record.ReflexiveCase == "D" && record.Usage != "P")
    Fail(where + ": a dative reflexive needs a pronominal verb");
  if (record.Usage == "P" && record.ReflexiveCase == "-")
    Fail(where + ": a pronominal verb cannot be marked never pronominal");

  const std::string rest = Columns(line, 76, line.size());
  if (record.Conjugation == "M") {
    const std::size_t comma = rest.find(',');
    const auto good = [](std::string_view form) {
      return !form.empty() && form.find_first_of(" ,") == std::string_view::npos;
    };
    if (comma == std::string::npos || !good(std::string_view(rest).substr(0, comma)) ||
        !good(std::string_view(rest).substr(comma + 1)))
      Fail(where + ": a metaphony verb needs its two forms from column 76, as 'sg2,sg3'");
  } else if (!AllBlanks(rest)) {
    Fail(where + ": text after column 75 on a verb that is not of class M");
  }
}

// The lines of a tab-separated list that are not empty and not comments ("#"), each cut into its
// cells. A line without exactly `count` cells, or with an empty last cell (the reason), fails the
// check with `expected` in its message and is left out.
std::vector<std::vector<std::string>> ReadTabbedList(const std::string& path, std::size_t count,
                                                     const std::string& name,
                                                     const std::string& expected) {
  std::vector<std::vector<std::string>> rows;
  int lineNo = 0;
  for (const std::string& line : SplitLines(ReadFile(path))) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (cells.size() != count || cells.back().empty()) {
      Fail(name + " line " + std::to_string(lineNo) + ": expected " + expected +
           " separated by tabs");
      continue;
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

struct TAllowance {
  std::string verb;
  std::string person;
  std::string form;
  std::string reason;
  bool used = false;
};

std::vector<TAllowance> ReadAllowList(const std::string& path) {
  std::vector<TAllowance> list;
  for (const auto& cells : ReadTabbedList(path, 4, "allow-list", "verb, person, form and reason"))
    list.push_back({cells[0], cells[1], cells[2], cells[3]});
  return list;
}

// Two verbs that share a German meaning on purpose, and why the learner can still tell them apart.
struct TKeptApart {
  std::string first;
  std::string second;
  std::string reason;
  bool used = false;
};

std::vector<TKeptApart> ReadKeptApart(const std::string& path) {
  std::vector<TKeptApart> list;
  for (const auto& cells : ReadTabbedList(path, 3, "kept-apart list", "two verbs and a reason"))
    list.push_back({cells[0], cells[1], cells[2]});
  return list;
}

TAllowance* FindAllowance(std::vector<TAllowance>& list, std::string_view verb,
                          std::string_view person, std::string_view form) {
  for (TAllowance& entry : list)
    if (entry.verb == verb && entry.person == person && entry.form == form) return &entry;
  return nullptr;
}

// The value of a morphological field ("st:") in one analysis of hunspell.
std::string Field(const std::string& analysis, std::string_view name) {
  const std::size_t at = analysis.find(name);
  if (at == std::string::npos) return {};
  const std::size_t begin = at + name.size();
  return analysis.substr(begin, analysis.find(' ', begin) - begin);
}

bool HasTag(const std::string& analysis, std::string_view tag) {
  std::stringstream words(analysis);
  for (std::string word; words >> word;)
    if (word == tag) return true;
  return false;
}

class TDictionary {
 public:
  TDictionary(const std::string& aff, const std::string& dic)
      : hunspell_(aff.c_str(), dic.c_str()) {}

  // The dictionary's infinitives behind `word`: stems of its analyses as a verb without any
  // inflection tag. With `anyVerb`, also the stems of the verbs of which `word` is a form.
  std::set<std::string> Lemmas(const std::string& word, bool anyVerb) {
    std::set<std::string> lemmas;
    for (const std::string& a : hunspell_.analyze(word)) {
      if (!HasTag(a, "po:verb")) continue;
      if (anyVerb || a.find(" is:") == std::string::npos) lemmas.insert(Field(a, "st:"));
    }
    return lemmas;
  }

  // True when `form` is, for the dictionary, the present indicative of one of `lemmas` for the
  // person of `tag`.
  bool IsPresentForm(const std::string& form, const std::set<std::string>& lemmas,
                     std::string_view tag) {
    for (const std::string& a : hunspell_.analyze(form))
      if (lemmas.contains(Field(a, "st:")) && HasTag(a, "is:ip") && HasTag(a, tag)) return true;
    return false;
  }

  std::vector<std::string> Generate(const std::string& word, std::string_view tag) {
    return hunspell_.generate(word, std::vector<std::string>{"is:ip " + std::string(tag)});
  }

 private:
  Hunspell hunspell_;
};

// Whether `word` is the second person plural of a t-stem verb: the infinitive without its ending
// "en", which ends in t ("kaschten", "dir kascht"; with a prefix "ënnerriichten", "ënnerriicht").
bool IsTStemPlural2(const std::string& word, const std::string& infinitive) {
  return infinitive.size() > 3 && infinitive.ends_with("ten") &&
         word == infinitive.substr(0, infinitive.size() - 2);
}

// The verb form alone, as the engine builds it, without pronouns and without a separable prefix.
std::string BareForm(const TVerb& verb, const std::string& number, int person,
                     const std::string& gender, const TIrregularForms& irregulars) {
  TVerb bare = verb;
  if (bare.Usage == "P") bare.Usage.clear();
  if (bare.PrefixKind == "S") {
    bare.Verb = bare.Verb.substr(bare.Verb.find('-') + 1);
    bare.PrefixKind.clear();
  }
  const std::string text = ConjugatePerson(bare, number, person, gender, irregulars);
  const std::size_t blank = text.find(' ');
  return blank == std::string::npos ? std::string() : text.substr(blank + 1);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::stringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The words of a translation: cut at blanks, commas and parentheses ("tenir (ferme)" gives
// "tenir" and "ferme"); an apostrophe stays inside its word ("s'appeler").
std::vector<std::string> TranslationWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == ',' || c == '(' || c == ')') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The meanings of a translation: the text without its notes in parentheses, cut at commas, each
// part without its surrounding blanks ("aufhören, aufhalten (Auto)" gives "aufhören" and
// "aufhalten").
std::vector<std::string> Meanings(std::string_view text) {
  std::vector<std::string> meanings;
  std::string meaning;
  int depth = 0;
  const auto close = [&] {
    const std::size_t begin = meaning.find_first_not_of(' ');
    if (begin != std::string::npos)
      meanings.push_back(meaning.substr(begin, meaning.find_last_not_of(' ') + 1 - begin));
    meaning.clear();
  };
  for (const char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (depth == 0 && c == ',') {
      close();
    } else if (depth == 0) {
      meaning += c;
    }
  }
  close();
  return meanings;
}

// With the infinitive hidden, the learner has only the two translations to go by: two verbs that
// share both cannot be told apart, and two that share a German meaning only when their French
// says plainly which is which, as the kept-apart list records pair by pair. Each translation's
// words must be spelled right. Returns the number of different pairs of translations.
std::size_t CheckTranslations(const TVerbs& verbs, Hunspell& german, Hunspell& french,
                              std::vector<TKeptApart>& keptApart) {
  const auto checkSpelling = [](const TVerb& verb, const std::string& text, Hunspell& speller,
                                const std::string& language) {
    for (const std::string& word : TranslationWords(text))
      if (!speller.spell(word))
        Fail("verbes.txt: " + verb.Verb + ": the " + language + " word \"" + word +
             "\" is not in the " + language + " spelling dictionary");
  };
  std::map<std::pair<std::string, std::string>, std::string> seen;
  for (const TVerb& verb : verbs) {
    if (const auto [it, fresh] = seen.emplace(std::pair{verb.German, verb.French}, verb.Verb);
        !fresh)
      Fail("verbes.txt: " + it->second + " and " + verb.Verb + " share the translations \"" +
           verb.German + "\" / \"" + verb.French + "\"; a learner cannot tell which is asked");
    checkSpelling(verb, verb.German, german, "German");
    checkSpelling(verb, verb.French, french, "French");
  }

  std::map<std::string, std::vector<std::string>> byMeaning;  // German meaning -> verbs
  for (const TVerb& verb : verbs) {
    const std::vector<std::string> meanings = Meanings(verb.German);
    for (const std::string& meaning : std::set<std::string>(meanings.begin(), meanings.end()))
      byMeaning[meaning].push_back(verb.Verb);
  }
  for (const auto& [meaning, sharing] : byMeaning) {
    for (std::size_t i = 0; i < sharing.size(); ++i) {
      for (std::size_t j = i + 1; j < sharing.size(); ++j) {
        const std::string& a = sharing[i];
        const std::string& b = sharing[j];
        bool kept = false;
        for (TKeptApart& entry : keptApart) {
          if ((entry.first == a && entry.second == b) || (entry.first == b && entry.second == a)) {
            entry.used = true;
            kept = true;
          }
        }
        if (!kept)
          Fail("verbes.txt: " + a + " and " + b + " share the German meaning \"" + meaning +
               "\"; a learner cannot tell which is asked unless the French says it plainly and "
               "the pair is kept apart on purpose");
      }
    }
  }
  for (const TKeptApart& entry : keptApart)
    if (!entry.used)
      Fail("kept-apart list: stale line " + entry.first + " " + entry.second +
           " (no German meaning shared)");
  return seen.size();
}

// A sentence of the documentation with figures, as a regular expression whose groups are the
// figures ("(\\d[\\d,]*)", thousands written with commas), and the values the data gives for them.
struct TDocumentedFigures {
  std::string sentence;
  std::vector<std::size_t> values;
};

// Each sentence must stand in one of the documents (the README and the pages of docs/), line
// breaks and indentation taken as single blanks, with the values of the data.
void CheckDocuments(const std::vector<std::string>& paths,
                    const std::vector<TDocumentedFigures>& figures) {
  std::string text;
  for (const std::string& path : paths) {
    for (const char c : ReadFile(path) + "\n") {
      const bool blank = c == ' ' || c == '\n' || c == '\r';
      if (!blank)
        text += c;
      else if (!text.empty() && text.back() != ' ')
        text += ' ';
    }
  }
  for (const TDocumentedFigures& figure : figures) {
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(figure.sentence))) {
      Fail("documentation: no sentence matches /" + figure.sentence +
           "/; say the figures again there");
      continue;
    }
    for (std::size_t i = 0; i < figure.values.size(); ++i) {
      std::string digits = found.str(i + 1);
      std::erase(digits, ',');
      if (digits != std::to_string(figure.values[i]))
        Fail("documentation: \"" + found.str(0) + "\" gives " + found.str(i + 1) +
             " where the data has " + std::to_string(figure.values[i]));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 8) {
    std::cerr << "usage: data_check VERBS IRREGULARS DICTIONARY_BASE ALLOWLIST GERMAN_BASE "
                 "FRENCH_BASE KEPT_APART [DOCUMENT...]\n";
    return 2;
  }
  const std::string verbsPath = argv[1], irregularsPath = argv[2], dictBase = argv[3],
                    allowPath = argv[4], germanBase = argv[5], frenchBase = argv[6],
                    keptApartPath = argv[7];
  const std::vector<std::string> documents(argv + 8, argv + argc);
  for (const std::string& path : {verbsPath, irregularsPath, allowPath, keptApartPath}) {
    if (!std::filesystem::exists(path)) {
      std::cerr << "FAIL: missing " << path << '\n';
      return 1;
    }
  }
  if (!std::filesystem::exists(dictBase + ".aff") || !std::filesystem::exists(dictBase + ".dic")) {
    std::cerr << "FAIL: the Luxembourgish dictionary is missing (" << dictBase
              << ".aff/.dic).\nFetch it with scripts/fetch-dictionary.sh (npm dictionary-lb); this "
                 "check is mandatory.\n";
    return 1;
  }
  for (const std::string& base : {germanBase, frenchBase}) {
    if (!std::filesystem::exists(base + ".aff") || !std::filesystem::exists(base + ".dic")) {
      std::cerr << "FAIL: the spelling dictionary " << base
                << ".aff/.dic is missing (Debian packages hunspell-de-de and hunspell-fr, "
                   "installed by scripts/deps.sh).\n";
      return 1;
    }
  }

  // Shape of verbes.txt: each data line against the record that the engine reads from it.
  const std::string verbsText = ReadFile(verbsPath);
  TVerbs verbs;
  ParseVerbs(verbsText, verbs);
  std::size_t index = 0;
  int lineNo = 0;
  // An infinitive may stand twice only as two pronominal verbs, one with the dative reflexive and
  // one with the accusative ("ech stelle mir eppes vir", "ech stelle mech vir"): their forms
  // differ.
  std::map<std::string, std::vector<const TVerb*>> written;  // joined infinitive -> records
  for (const std::string& line : SplitLines(verbsText)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    if (index >= verbs.size()) {
      Fail("verbes.txt: the engine read fewer records than there are data lines");
      break;
    }
    const TVerb& record = verbs[index++];
    CheckLineShape(line, record, lineNo);
    const std::string joined = FormatInfinitive(record.Verb, "");
    for (const TVerb* other : written[joined]) {
      const bool reflexivesDiffer = record.Usage == "P" && other->Usage == "P" &&
                                    (record.ReflexiveCase == "D") != (other->ReflexiveCase == "D");
      if (!reflexivesDiffer)
        Fail("verbes.txt: the infinitive " + joined + " is listed twice (" + other->Verb + ", " +
             record.Verb + ") without a dative and an accusative reflexive to tell them apart");
    }
    written[joined].push_back(&record);
  }
  std::size_t listedTwice = 0;
  for (const auto& [joined, records] : written) listedTwice += records.size() > 1;

  Hunspell german((germanBase + ".aff").c_str(), (germanBase + ".dic").c_str());
  Hunspell french((frenchBase + ".aff").c_str(), (frenchBase + ".dic").c_str());
  std::vector<TKeptApart> keptApart = ReadKeptApart(keptApartPath);
  const std::size_t translationPairs = CheckTranslations(verbs, german, french, keptApart);

  // Shape of irreguliers.txt: every irregular verb finds its six forms under its base verb, and
  // every section serves a listed verb.
  const TIrregularForms irregulars = TIrregularForms::Load(irregularsPath);
  std::set<std::string> sectionsUsed;
  for (const TVerb& verb : verbs) {
    if (verb.Conjugation != "I") continue;
    const bool prefixed = verb.PrefixKind == "S" || verb.PrefixKind == "I";
    const std::string base = prefixed ? verb.Verb.substr(verb.Verb.find('-') + 1) : verb.Verb;
    sectionsUsed.insert(base);
    // An impersonal verb has only its third person singular.
    for (std::string_view key : kPersonNames)
      if ((!IsImpersonal(verb) || key == "sg3") && irregulars.ReadString(base, key, "").empty())
        Fail("irreguliers.txt: section [" + base + "] lacks " + std::string(key) + " (for " +
             verb.Verb + ")");
  }
  for (const std::string& line : SplitLines(ReadFile(irregularsPath))) {
    if (line.size() > 2 && line.front() == '[' && line.back() == ']' &&
        !sectionsUsed.contains(line.substr(1, line.size() - 2)))
      Fail("irreguliers.txt: section " + line + " serves no irregular verb of the list");
  }

  // Every form against the dictionary.
  std::vector<TAllowance> allowances = ReadAllowList(allowPath);
  TDictionary dictionary(dictBase + ".aff", dictBase + ".dic");
  std::size_t checked = 0, passed = 0, allowed = 0, tStemPlurals = 0;
  std::set<std::string> allowedVerbs;
  for (const TVerb& verb : verbs) {
    const std::string infinitive = FormatInfinitive(verb.Verb, "");
    bool anyVerb = false;
    if (TAllowance* entry = FindAllowance(allowances, verb.Verb, "infinitive", infinitive)) {
      entry->used = true;  // the dictionary knows this infinitive only as a form of another verb
      anyVerb = true;
      allowedVerbs.insert(verb.Verb);
    }
    const std::set<std::string> lemmas = dictionary.Lemmas(infinitive, anyVerb);
    if (lemmas.empty()) {
      Fail(verb.Verb + ": the dictionary does not know the infinitive " + infinitive);
      continue;
    }
    const bool impersonal = IsImpersonal(verb);
    const std::string prefix =
        verb.PrefixKind == "S" ? verb.Verb.substr(0, verb.Verb.find('-')) : std::string();
    for (int i = 0; i < 6; ++i) {
      if (impersonal && i != 2) continue;
      const std::string number = i < 3 ? "singulier" : "pluriel";
      const int person = i % 3 + 1;
      const std::string gender = impersonal ? "n" : (i == 2 ? "m" : "");
      const std::string form = BareForm(verb, number, person, gender, irregulars);
      const std::string shown = ConjugatePerson(verb, number, person, gender, irregulars);
      const std::string where =
          verb.Verb + " " + std::string(kPersonNames[i]) + " \"" + shown + "\"";

      // What the learner types is pronoun, form, reflexive pronoun, prefix; the form may have lost
      // its final n before the word that follows it.
      const std::vector<std::string> words = Words(shown);
      const std::size_t expectedWords = 2 + (verb.Usage == "P") + (verb.PrefixKind == "S");
      if (form.empty() || words.size() != expectedWords ||
          words[1] != (words.size() > 2 ? ApplyNRule(form, words[2]) : form) ||
          (!prefix.empty() && words.back() != prefix)) {
        Fail(where + ": not built as pronoun, form \"" + form + "\", reflexive, prefix");
        continue;
      }

      const std::string word = prefix.empty() ? form : ApplyNRule(prefix, form) + form;
      ++checked;
      if (dictionary.IsPresentForm(word, lemmas, kDictionaryTags[i])) {
        ++passed;
        // The first persons and the third person plural are the infinitive wherever the
        // dictionary takes the infinitive for them as well: it files a few short verbs both ways
        // ("ech doen" and "ech dinn" for "doen"), and the infinitive is the form learners meet.
        if ((i == 0 || i == 3 || i == 5) && word != infinitive &&
            dictionary.IsPresentForm(infinitive, lemmas, kDictionaryTags[i]))
          Fail(where + ": " + word + " where the dictionary takes the infinitive " + infinitive +
               " as well");
        if (TAllowance* entry = FindAllowance(allowances, verb.Verb, kPersonNames[i], word)) {
          entry->used = true;
          Fail("allow-list: " + verb.Verb + " " + entry->person + " " + word +
               " agrees with the dictionary; remove the line");
        }
        continue;
      }
      if (TAllowance* entry = FindAllowance(allowances, verb.Verb, kPersonNames[i], word)) {
        entry->used = true;
        ++allowed;
        allowedVerbs.insert(verb.Verb);
        continue;
      }
      // The dictionary files the second person plural of a verb whose stem ends in t ("dir
      // kascht": stem and ending t are one t) as the third person plural, the same slip for every
      // such verb; it is taken as the second person here, and nowhere else.
      if (i == 4 && IsTStemPlural2(word, infinitive) &&
          dictionary.IsPresentForm(word, lemmas, kDictionaryTags[5])) {
        ++tStemPlurals;
        continue;
      }
      std::string theirs;
      for (const std::string& g : dictionary.Generate(infinitive, kDictionaryTags[i]))
        theirs += (theirs.empty() ? "" : ", ") + g;
      Fail(where + ": " + word + " is not the dictionary's form (it gives: " +
           (theirs.empty() ? std::string("nothing") : theirs) + ")");
    }
  }
  for (const TAllowance& entry : allowances)
    if (!entry.used)
      Fail("allow-list: stale line " + entry.verb + " " + entry.person + " " + entry.form +
           " (no such deviation)");
  if (allowedVerbs.size() * 100 > verbs.size() * kAllowedShare)
    Fail("allow-list: the deviations concern " + std::to_string(allowedVerbs.size()) + " of the " +
         std::to_string(verbs.size()) + " verbs, more than " + std::to_string(kAllowedShare) + "%");
  if (allowances.size() * 100 > checked * kAllowedShare)
    Fail("allow-list: " + std::to_string(allowances.size()) + " lines for the " +
         std::to_string(checked) + " forms checked, more than " + std::to_string(kAllowedShare) +
         "%");

  if (!documents.empty()) {
    const auto count = [&verbs](auto&& is) {
      return static_cast<std::size_t>(std::count_if(verbs.begin(), verbs.end(), is));
    };
    const auto ofClass = [&count](const char* letter) {
      return count([letter](const TVerb& verb) { return verb.Conjugation == letter; });
    };
    const char* numberWords[] = {"No", "One", "Two", "Three", "Four"};
    const std::string twice = (listedTwice < std::size(numberWords) ? numberWords[listedTwice]
                                                                    : std::to_string(listedTwice)) +
                              (listedTwice == 1 ? std::string(" infinitive stands twice")
                                                : std::string(" infinitives stand twice"));
    const std::string n = R"((\d[\d,]*))";
    CheckDocuments(
        documents,
        {{"`data/verbes.txt` \\(" + n + " verbs: " + n + " regular, " + n +
              " regular with spelling rules, " + n + " with metaphony, " + n + " irregular; " + n +
              " of them pronominal, " + n + " of these with a dative reflexive, " + n +
              " impersonal, " + n + " with a separable and " + n +
              " with an inseparable prefix\\) and `data/irreguliers.txt` \\(" + n +
              " irregular base verbs\\)",
          {verbs.size(), ofClass("R"), ofClass("S"), ofClass("M"), ofClass("I"),
           count([](const TVerb& verb) { return verb.Usage == "P"; }),
           count([](const TVerb& verb) { return verb.Usage == "P" && verb.ReflexiveCase == "D"; }),
           count([](const TVerb& verb) { return IsImpersonal(verb); }),
           count([](const TVerb& verb) { return verb.PrefixKind == "S"; }),
           count([](const TVerb& verb) { return verb.PrefixKind == "I"; }),
           irregulars.SectionCount()}},
         {twice, {}},
         {"`tests/data/allowlist.txt`: " + n + " lines, for " + n + " verbs",
          {allowances.size(), allowedVerbs.size()}},
         {"more than " + n + "% of the verbs or holds more than " + n +
              "% of the forms checked \\(" + n + " of " + n + " verbs, " + n + " of " + n +
              " forms\\)",
          {kAllowedShare, kAllowedShare, allowedVerbs.size(), verbs.size(), allowances.size(),
           checked}},
         {"as the third person plural \\(" + n + " verbs\\)", {tStemPlurals}},
         {"checked " + n + " verbs and " + n + " irregular sections: 1 problem found",
          {verbs.size(), irregulars.SectionCount()}},
         {"with the shipped list of " + n + " verbs", {verbs.size()}}});
  }

  std::cout << verbs.size() << " verbs with " << translationPairs
            << " different pairs of translations, " << irregulars.SectionCount()
            << " irregular sections; " << checked << " forms checked, " << passed
            << " agree with the dictionary, " << tStemPlurals
            << " are t-stems' second persons plural that it files as third, " << allowed
            << " allowed (the allow-list: " << allowances.size() << " lines, "
            << allowedVerbs.size() << " verbs)\n";
  if (failures != 0) {
    std::cerr << failures << " problem(s)\n";
    return 1;
  }
  return 0;
}
