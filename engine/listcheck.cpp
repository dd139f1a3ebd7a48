#include "listcheck.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "conjugation.h"
#include "irregulars.h"
#include "tables.h"
#include "utf8.h"
#include "verbrules.h"
#include "verbs.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLastFixedColumn = kFrenchColumn + kFrenchWidth - 1;  // 75

std::string HexByte(unsigned char byte) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  return {digits[byte >> 4], digits[byte & 15]};
}

// Text from a file as a message shows it: a tab written \t, another control character or a byte
// that is not UTF-8 \xHH, so that every message is readable text.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t size = LetterSize(text, pos);
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte == '\t') {
      escaped += "\\t";
    } else if (size == 1 && (byte < 0x20 || byte >= 0x7F)) {
      escaped += "\\x" + HexByte(byte);
    } else {
      escaped += text.substr(pos, size);
    }
    pos += size;
  }
  return escaped;
}

// `text` escaped, between `open` and `close`. Built by appending: "[" + Escaped(text) draws a false
// -Wrestrict warning from GCC 12 at -O3.
std::string Enclosed(char open, std::string_view text, char close) {
  std::string enclosed(1, open);
  enclosed += Escaped(text);
  enclosed += close;
  return enclosed;
}

std::string Quoted(std::string_view text) {
  return Enclosed('"', text, '"');
}

// A section as its header is written.
std::string SectionName(std::string_view name) {
  return Enclosed('[', name, ']');
}

// "a", "a and b", "a, b and c".
std::string Enumerated(const std::vector<std::string_view>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// The column (in letters, from 1) of the byte at `offset` of `line`.
std::size_t ColumnAt(std::string_view line, std::size_t offset) {
  return LetterLength(line.substr(0, offset)) + 1;
}

// The offset of the first byte that does not begin a well-formed UTF-8 sequence, or npos.
std::size_t FirstNonUtf8Byte(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size(); pos += LetterSize(text, pos)) {
    if (static_cast<unsigned char>(text[pos]) >= 0x80 && LetterSize(text, pos) == 1) return pos;
  }
  return std::string_view::npos;
}

// The widgets turn such a byte into the replacement character U+FFFD.
std::string NotUtf8Message(char byte) {
  return "the byte 0x" + HexByte(static_cast<unsigned char>(byte)) +
         " is not UTF-8 (is the file saved as Latin-1?): the program shows \"\xEF\xBF\xBD\" in "
         "its place";
}

// Nothing, or a blank: what a field holds where it is not filled in.
bool IsBlank(std::string_view letter) {
  return letter.empty() || letter == " ";
}

// A letter that can stand in an infinitive: an ASCII letter, the hyphen after a prefix, and any
// letter beyond ASCII ("ä", "é", "ë", ...).
bool IsWordLetter(std::string_view letter) {
  if (letter.empty()) return false;
  const auto byte = static_cast<unsigned char>(letter.front());
  return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         byte == '-';
}

// One of the metaphony forms as the learner types it: a word, with no blank, tab or comma.
bool IsForm(std::string_view form) {
  return !form.empty() && std::none_of(form.begin(), form.end(), [](char c) {
    return c == ',' || static_cast<unsigned char>(c) <= 0x20;
  });
}

// A flag column: the values the program acts on, and what it makes of any other. A flag that
// the line is too short to hold is not asked about, so an empty place in Known matches nothing.
struct TFlagRule {
  std::size_t Column;
  std::array<std::string_view, 4> Known;
  std::string_view Effect;

  bool IsKnown(std::string_view letter) const {
    return std::find(Known.begin(), Known.end(), letter) != Known.end();
  }
};

constexpr TFlagRule kUsageRule{
    kUsageColumn,
    {" ", "P", "I", "i"},
    "the verb is taken as neither pronominal nor impersonal (usage: P, I, i or blank)"};
constexpr TFlagRule kFlagRules[] = {
    kUsageRule,
    {kReflexiveColumn,
     {" ", "D", "-"},
     "the reflexive pronoun is taken in the accusative (reflexive case: D, - or blank)"},
    {kPrefixColumn,
     {" ", "S", "I"},
     "the verb is taken as having no prefix (prefix kind: S, I or blank)"},
    {kConjugationColumn,
     {"R", "S", "M", "I"},
     "the verb is conjugated as a regular verb with spelling rules (class: R, S, M or I)"},
};

// The columns that the reader skips.
struct TUnreadColumns {
  std::size_t First, Last;
};
constexpr TUnreadColumns kUnreadColumns[] = {{23, 25}, {28, 30}};

class TProblemList {
 public:
  void Add(TListFile file, std::size_t line, std::size_t column, std::string message) {
    problems_.push_back({file, line, column, std::move(message)});
  }

  // The problems by file, line and column; those of one place in the order they were found.
  std::vector<TListProblem> Sorted() && {
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const TListProblem& a, const TListProblem& b) {
                       if (a.File != b.File) return a.File < b.File;
                       if (a.Line != b.Line) return a.Line < b.Line;
                       return a.Column < b.Column;
                     });
    return std::move(problems_);
  }

 private:
  std::vector<TListProblem> problems_;
};

// The problems that one data line shows by itself, column by column.
class TLineCheck {
 public:
  TLineCheck(std::size_t lineNo, std::string_view line, const TVerb& verb, TProblemList& problems)
      : lineNo_(lineNo), line_(line), verb_(verb), columns_(line), problems_(problems) {}

  void Run() {
    // The mark is a letter of the first line to the reader, so every other finding on this line
    // would only be an echo of it.
    if (lineNo_ == 1 && line_.starts_with(kByteOrderMark)) {
      Add(1, line_.substr(kByteOrderMark.size()).starts_with('#')
                 ? "the file starts with a byte-order mark, so this comment line is read as a "
                   "verb; save the file as UTF-8 without BOM"
                 : "the file starts with a byte-order mark, read as a letter in column 1, so "
                   "every field of this line is one column off; save the file as UTF-8 without "
                   "BOM");
      return;
    }
    if (line_.find_first_not_of(" \t") == std::string_view::npos) {
      Add(1,
          "the line is blank: it is read as a verb without infinitive or translations, "
          "which the exercise can draw; delete the line");
      return;
    }
    if (const std::size_t bad = FirstNonUtf8Byte(line_); bad != std::string_view::npos) {
      Add(ColumnAt(line_, bad), NotUtf8Message(line_[bad]));
    }
    Tab();
    Infinitive();
    Flags();
    UnreadColumns();
    Prefix();
    Translations();
    MetaphonyForms();
  }

 private:
  void Add(std::size_t column, std::string message) {
    problems_.Add(TListFile::Verbs, lineNo_, column, std::move(message));
  }
  std::string_view Letter(std::size_t column) const { return columns_.Letter(column); }
  // Whether the columns up to `column` still hold what their author meant them to.
  bool Trusted(std::size_t column) const { return column <= trustedTo_; }
  // After a tab, or where a field runs on into the next one, the columns that follow are not
  // checked: they are read from the wrong place, and will be checked once that is mended.
  void DistrustFrom(std::size_t column) { trustedTo_ = std::min(trustedTo_, column - 1); }

  void Tab() {
    const std::size_t tab = line_.find('\t');
    if (tab == std::string_view::npos) return;
    const std::size_t column = ColumnAt(line_, tab);
    if (column > kLastFixedColumn) return;  // part of the metaphony forms, checked there
    Add(column,
        "a tab counts as one column, so the fields after it are read from the wrong "
        "columns; align the line with blanks");
    DistrustFrom(column);
  }

  // An infinitive that is longer than its field gives its 21st letter as the usage flag; one
  // of exactly 20 letters followed by a flag reads the same, so only a letter that is no flag
  // tells.
  void Infinitive() {
    if (!Trusted(kUsageColumn) || !IsWordLetter(Letter(kUsageColumn - 1)) ||
        !IsWordLetter(Letter(kUsageColumn)) || kUsageRule.IsKnown(Letter(kUsageColumn))) {
      return;
    }
    Add(kUsageColumn, "the infinitive runs on past column 20: it is read as " + Quoted(verb_.Verb) +
                          " and the letters after it as flags");
    DistrustFrom(kUsageColumn);
  }

  void Flags() {
    for (const TFlagRule& rule : kFlagRules) {
      if (!Trusted(rule.Column)) break;
      const std::string_view value = Letter(rule.Column);
      if (value.empty() || rule.IsKnown(value)) continue;
      Add(rule.Column, "column " + std::to_string(rule.Column) +
                           (value == " " ? " is blank: " : " holds " + Quoted(value) + ": ") +
                           std::string(rule.Effect));
    }
    if (Trusted(kConjugationColumn) && Letter(kConjugationColumn).empty()) {
      Add(kConjugationColumn,
          "the line ends at column " + std::to_string(LetterLength(line_)) +
              ", before the class in column 27: the verb is conjugated as a regular verb with "
              "spelling rules and has no translations");
    }
  }

  void UnreadColumns() {
    for (const TUnreadColumns& unread : kUnreadColumns) {
      for (std::size_t column = unread.First; column <= unread.Last && Trusted(column); ++column) {
        if (IsBlank(Letter(column))) continue;
        Add(column, "column " + std::to_string(column) + " holds " + Quoted(Letter(column)) +
                        ", which is ignored: columns " + std::to_string(unread.First) + "-" +
                        std::to_string(unread.Last) + " are not read (is a field one column off?)");
        break;
      }
    }
  }

  // A prefix kind and a hyphen go together: only a verb with a kind is split at its hyphen.
  void Prefix() {
    if (!Trusted(kPrefixColumn)) return;
    const std::string_view kind = Letter(kPrefixColumn);
    const std::size_t dash = verb_.Verb.find('-');
    // The record's flag is the first byte of this letter: both say S or I alike.
    if (HasPrefix(verb_) && dash == std::string::npos) {
      Add(kPrefixColumn, "column 26 holds " + Quoted(kind) + " but the infinitive " +
                             Quoted(verb_.Verb) +
                             " has no hyphen: the verb is conjugated as if it had no prefix");
    } else if (IsBlank(kind) && dash != std::string::npos) {
      Add(ColumnAt(verb_.Verb, dash),
          "the infinitive " + Quoted(verb_.Verb) +
              " has a hyphen but column 26 no prefix kind (S or I): the verb is conjugated as "
              "one word, hyphen included");
    }
  }

  // A translation that fills its field exactly reads the same as one that is cut: only a blank
  // before the next field tells them apart.
  void Translations() {
    if (Trusted(kFrenchColumn) && !IsBlank(Letter(kFrenchColumn - 1)) &&
        !IsBlank(Letter(kFrenchColumn))) {
      Add(kFrenchColumn,
          "no blank between the German translation and column 51: the German is "
          "read as " +
              Quoted(verb_.German) + ", cut after 20 letters, and the rest as the French one");
      DistrustFrom(kFrenchColumn);
    }
    if (Trusted(kMetaphonyColumn) && !IsBlank(Letter(kLastFixedColumn)) &&
        !IsBlank(Letter(kMetaphonyColumn))) {
      Add(kMetaphonyColumn,
          "no blank between the French translation and column 76: the French is read as " +
              Quoted(verb_.French) + ", cut after 25 letters, and the rest " +
              (IsMetaphony(verb_) ? "as the metaphony forms" : "is ignored"));
      DistrustFrom(kMetaphonyColumn);
    }
  }

  void MetaphonyForms() {
    if (!Trusted(kMetaphonyColumn)) return;
    const std::string forms = TrimRightSpaces(columns_.Field(kMetaphonyColumn));
    if (!IsMetaphony(verb_)) {
      if (forms.empty()) return;
      Add(kMetaphonyColumn, "the text from column 76, " + Quoted(forms) +
                                ", is ignored: only a metaphony verb (M in column 27) has forms "
                                "there");
    } else if (forms.empty()) {
      Add(kMetaphonyColumn,
          "a metaphony verb (M) needs its forms \"Sg2,Sg3\" from column 76: without them its "
          "2nd and 3rd person singular are the pronoun alone");
    } else if (!IsForm(verb_.Sg2) || !IsForm(verb_.Sg3)) {
      Add(kMetaphonyColumn, "the forms from column 76, " + Quoted(forms) +
                                ", are not two words joined by one comma: the 2nd person "
                                "singular is read as " +
                                Quoted(verb_.Sg2) + " and the 3rd as " + Quoted(verb_.Sg3));
    }
  }

  const std::size_t lineNo_;
  const std::string_view line_;
  const TVerb& verb_;
  const TVerbColumns columns_;
  TProblemList& problems_;
  std::size_t trustedTo_ = kMetaphonyColumn;  // 76 stands for the metaphony forms
};

struct TNumberedVerb {
  std::size_t Line;
  TVerb Verb;
};

// The same infinitive on two lines, unless they are one pronominal verb with a dative and one
// with an accusative reflexive ("sech eppes virstellen", "sech virstellen"): the exercise asks
// both, each with its own answer, and the conjugation display shows the last.
void CheckDuplicates(const std::vector<TNumberedVerb>& verbs, TProblemList& problems) {
  enum class TKind { Other, Accusative, Dative };
  struct TEarlier {
    std::size_t Line;
    TKind Kind;
  };
  auto kindOf = [](const TVerb& verb) {
    if (!IsPronominal(verb)) return TKind::Other;
    return IsDativeReflexive(verb) ? TKind::Dative : TKind::Accusative;
  };
  std::unordered_map<std::string_view, std::vector<TEarlier>> earlier;
  for (const auto& [line, verb] : verbs) {
    if (verb.Verb.find_first_not_of(" \t") == std::string::npos) continue;  // a blank line
    const TKind kind = kindOf(verb);
    std::vector<TEarlier>& same = earlier[verb.Verb];
    for (const TEarlier& other : same) {
      const bool pair = (kind == TKind::Dative && other.Kind == TKind::Accusative) ||
                        (kind == TKind::Accusative && other.Kind == TKind::Dative);
      if (pair) continue;
      problems.Add(TListFile::Verbs, line, 1,
                   "the infinitive " + Quoted(verb.Verb) + " is already on line " +
                       std::to_string(other.Line) +
                       ": the conjugation display finds only the last of them");
      break;
    }
    same.push_back({line, kind});
  }
}

// Irregular verbs against their sections, and sections no verb reads.
void CheckIrregulars(const std::vector<TNumberedVerb>& verbs, const TIrregularForms& irregulars,
                     TProblemList& problems) {
  // Whether a verb reads each section, and whether one that does has all six persons.
  std::vector<bool> used(irregulars.SectionCount()), personal(irregulars.SectionCount());
  for (const auto& [line, verb] : verbs) {
    if (!IsIrregular(verb)) continue;
    const std::string_view name = IrregularSection(verb);
    const std::optional<std::size_t> section = irregulars.FindSection(name);
    if (!section) {
      problems.Add(TListFile::Verbs, line, 1,
                   "no section " + SectionName(name) +
                       " in irreguliers.txt for this irregular verb: the exercise never asks it "
                       "and the conjugation display shows its pronouns alone");
      continue;
    }
    used[*section] = true;
    if (!IsImpersonal(verb)) personal[*section] = true;
  }

  for (std::size_t i = 0; i < irregulars.SectionCount(); ++i) {
    const TIrregularForms::TSectionHeader header = irregulars.Section(i);
    const std::string name = SectionName(header.Name);
    const auto add = [&](std::size_t line, std::string message) {
      problems.Add(TListFile::Irregulars, line, 1, std::move(message));
    };
    if (const std::optional<std::size_t> found = irregulars.FindSection(header.Name);
        found && *found != i) {
      add(header.Line, "section " + name + " is never read: the one of the same name on line " +
                           std::to_string(irregulars.Section(*found).Line) + " comes first");
      continue;
    }
    if (!used[i]) {
      add(header.Line, "section " + name +
                           " is not used: no irregular verb (I in column 27) of verbes.txt has "
                           "this base verb");
      continue;
    }
    // An impersonal verb has only its third person singular.
    std::vector<std::string_view> keys;
    for (int n = 1; n <= 2; ++n) {
      for (int person = 1; person <= 3; ++person) {
        if (personal[i] || (n == 1 && person == 3)) keys.push_back(IrregularKeys(n, person));
      }
    }
    std::vector<std::string_view> missing;
    for (const std::string_view key : keys) {
      const std::optional<TIrregularForms::TFoundValue> value = irregulars.Find(header.Name, key);
      if (!value) {
        missing.push_back(key);
      } else if (value->Value.empty()) {
        add(value->Line, std::string(key) + " in section " + name +
                             " is empty: the exercise never asks that form of its verbs and the "
                             "conjugation display shows the pronoun alone");
      }
    }
    if (!missing.empty()) {
      add(header.Line, "section " + name + " lacks " + Enumerated(missing) +
                           ": the exercise never asks " + (missing.size() == 1 ? "that" : "those") +
                           " form" + (missing.size() == 1 ? "" : "s") +
                           " of its verbs and the conjugation display shows the pronoun alone");
    }
  }
}

// Text that is not UTF-8 in the irregular forms; comments (";") are never read.
void CheckIrregularText(std::string_view bytes, TProblemList& problems) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::size_t lineNo = 0;
  ForEachLine(bytes, [&](std::string_view line) {
    ++lineNo;
    const auto start = std::find_if(line.begin(), line.end(),
                                    [](char c) { return static_cast<unsigned char>(c) > 0x20; });
    if (start == line.end() || *start == ';') return;
    if (const std::size_t bad = FirstNonUtf8Byte(line); bad != std::string_view::npos) {
      problems.Add(TListFile::Irregulars, lineNo, ColumnAt(line, bad), NotUtf8Message(line[bad]));
    }
  });
}

}  // namespace

TListReport CheckVerbList(std::string_view verbBytes, std::string_view irregularBytes) {
  TProblemList problems;
  std::vector<TNumberedVerb> verbs;
  std::size_t lineNo = 0;
  ForEachLine(ReadablePart(verbBytes), [&](std::string_view line) {
    ++lineNo;
    if (!IsDataLine(line)) return;
    verbs.push_back({lineNo, ParseVerbLine(line)});
    TLineCheck(lineNo, line, verbs.back().Verb, problems).Run();
  });
  CheckDuplicates(verbs, problems);

  const TIrregularForms irregulars = TIrregularForms::Parse(irregularBytes);
  CheckIrregulars(verbs, irregulars, problems);
  CheckIrregularText(irregularBytes, problems);

  TListReport report;
  report.Problems = std::move(problems).Sorted();
  report.VerbCount = verbs.size();
  report.SectionCount = irregulars.SectionCount();
  return report;
}

std::string ProblemLine(const TListProblem& problem, std::string_view verbsName,
                        std::string_view irregularsName) {
  std::string line(problem.File == TListFile::Verbs ? verbsName : irregularsName);
  line += ':' + std::to_string(problem.Line) + ':' + std::to_string(problem.Column) + ": ";
  line += problem.Message;
  return line;
}
