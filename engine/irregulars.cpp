#include "irregulars.h"

#include <algorithm>

#include "fileio.h"

namespace {

bool IsTrimmed(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

// Removes bytes 0x00 to 0x20 (blanks, tabs, control characters) at both ends.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

char FoldByte(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Orders names with ASCII letters folded to one case; "ä" and "Ä" stay different bytes.
int CompareFolded(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(FoldByte(a[i]));
    const auto y = static_cast<unsigned char>(FoldByte(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A name sought that is empty or begins with ";" finds nothing.
bool CanMatch(std::string_view name) {
  return !name.empty() && name.front() != ';';
}

}  // namespace

TIrregularForms TIrregularForms::Parse(std::string_view input) {
  TIrregularForms forms;
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  forms.bytes_.assign(input);
  const std::string_view bytes(forms.bytes_);
  const auto spanOf = [&](std::string_view part) {
    return Span{static_cast<std::size_t>(part.data() - bytes.data()), part.size()};
  };

  bool inSection = false;  // lines before the first header belong to no section
  std::size_t lineNo = 0;
  ForEachLine(bytes, [&](std::string_view rawLine) {
    ++lineNo;
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == ';') return;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      // The name is kept as written: blanks inside the brackets belong to it.
      forms.sectionNames_.push_back(spanOf(line.substr(1, line.size() - 2)));
      forms.sectionLines_.push_back(lineNo);
      inSection = true;
      return;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) return;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) return;  // an empty key is never sought
    forms.entries_.push_back({forms.sectionNames_.size() - 1, spanOf(key),
                              spanOf(Trim(line.substr(equals + 1))), lineNo});
  });

  // Sorted indexes for the look-up; stable sorting keeps the first of equal names in front.
  forms.sectionIndex_.resize(forms.sectionNames_.size());
  for (std::size_t i = 0; i < forms.sectionIndex_.size(); ++i) forms.sectionIndex_[i] = i;
  std::stable_sort(forms.sectionIndex_.begin(), forms.sectionIndex_.end(),
                   [&](std::size_t a, std::size_t b) {
                     return CompareFolded(forms.Text(forms.sectionNames_[a]),
                                          forms.Text(forms.sectionNames_[b])) < 0;
                   });
  forms.entryIndex_.resize(forms.entries_.size());
  for (std::size_t i = 0; i < forms.entryIndex_.size(); ++i) forms.entryIndex_[i] = i;
  std::stable_sort(forms.entryIndex_.begin(), forms.entryIndex_.end(),
                   [&](std::size_t a, std::size_t b) {
                     const Entry& x = forms.entries_[a];
                     const Entry& y = forms.entries_[b];
                     if (x.section != y.section) return x.section < y.section;
                     return CompareFolded(forms.Text(x.key), forms.Text(y.key)) < 0;
                   });
  return forms;
}

TIrregularForms TIrregularForms::Load(const std::string& path) {
  // No file, no irregular forms: not an error.
  const std::optional<std::string> bytes = ReadFileBytesIfPresent(path);
  return bytes ? Parse(*bytes) : TIrregularForms();
}

std::string TIrregularForms::ReadString(std::string_view section, std::string_view key,
                                        std::string_view defaultValue) const {
  const std::optional<TFoundValue> found = Find(section, key);
  return std::string(found ? found->Value : defaultValue);
}

std::optional<std::size_t> TIrregularForms::FindSection(std::string_view section) const {
  if (!CanMatch(section)) return std::nullopt;
  // Only the first section of that name is ever searched, even when a later one has the key.
  const auto sectionAt = std::lower_bound(sectionIndex_.begin(), sectionIndex_.end(), section,
                                          [&](std::size_t i, std::string_view name) {
                                            return CompareFolded(Text(sectionNames_[i]), name) < 0;
                                          });
  if (sectionAt == sectionIndex_.end() ||
      CompareFolded(Text(sectionNames_[*sectionAt]), section) != 0) {
    return std::nullopt;
  }
  return *sectionAt;
}

std::optional<TIrregularForms::TFoundValue> TIrregularForms::Find(std::string_view section,
                                                                  std::string_view key) const {
  const std::optional<std::size_t> wanted = FindSection(section);
  if (!wanted || !CanMatch(key)) return std::nullopt;

  // In it, the first key of that name wins.
  const auto entryAt = std::lower_bound(entryIndex_.begin(), entryIndex_.end(), key,
                                        [&](std::size_t i, std::string_view name) {
                                          const Entry& entry = entries_[i];
                                          if (entry.section != *wanted)
                                            return entry.section < *wanted;
                                          return CompareFolded(Text(entry.key), name) < 0;
                                        });
  if (entryAt == entryIndex_.end() || entries_[*entryAt].section != *wanted ||
      CompareFolded(Text(entries_[*entryAt].key), key) != 0) {
    return std::nullopt;
  }
  const Entry& entry = entries_[*entryAt];
  return TFoundValue{Text(entry.value), entry.line};
}

TIrregularForms::TSectionHeader TIrregularForms::Section(std::size_t index) const {
  return {Text(sectionNames_[index]), sectionLines_[index]};
}
