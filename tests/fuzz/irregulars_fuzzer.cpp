// The irregular-forms reader on arbitrary bytes, and its look-up with names taken from the same
// input: the file comes first, then section and key names, all separated by NUL bytes. Every
// look-up is compared with a plain reference reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "irregulars.h"

namespace {

struct TRefSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;
};

std::string_view TrimControls(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
  return text;
}

std::vector<TRefSection> ReferenceParse(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<TRefSection> sections;
  bool inSection = false;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    const std::string_view line = TrimControls(bytes.substr(start, end - start));
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
    start = end + 1;

    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      sections.push_back({std::string(line.substr(1, line.size() - 2)), {}});
      inSection = true;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    sections.back().keys.emplace_back(TrimControls(line.substr(0, equals)),
                                      TrimControls(line.substr(equals + 1)));
  }
  return sections;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string ReferenceRead(const std::vector<TRefSection>& sections, std::string_view section,
                          std::string_view key, std::string_view defaultValue) {
  if (section.empty() || section.front() == ';' || key.empty() || key.front() == ';') {
    return std::string(defaultValue);
  }
  for (const TRefSection& s : sections) {
    if (!SameName(s.name, section)) continue;
    for (const auto& [k, v] : s.keys) {
      if (SameName(k, key)) return v;
    }
    return std::string(defaultValue);
  }
  return std::string(defaultValue);
}

std::string SwapAsciiCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = SplitParts(AsText(data, size), '\0', 64);
  const std::string_view file = parts[0];

  TIrregularForms forms;
  NothingThrown("TIrregularForms::Parse", [&] { forms = TIrregularForms::Parse(file); });
  const std::vector<TRefSection> sections = ReferenceParse(file);

  std::vector<std::pair<std::string, std::string>> queries;
  for (std::size_t i = 1; i + 1 < parts.size(); i += 2)
    queries.emplace_back(parts[i], parts[i + 1]);
  // Names the file itself holds, as written and with their ASCII letters in the other case.
  for (std::size_t s = 0; s < sections.size() && s < 32; ++s) {
    const std::string& name = sections[s].name;
    for (const char* key : {"sg1", "sg2", "sg3", "pl1", "pl2", "pl3"})
      queries.emplace_back(name, key);
    for (std::size_t k = 0; k < sections[s].keys.size() && k < 8; ++k) {
      const std::string& key = sections[s].keys[k].first;
      queries.emplace_back(name, key);
      queries.emplace_back(SwapAsciiCase(name), SwapAsciiCase(key));
    }
  }

  NothingThrown("TIrregularForms::ReadString", [&] {
    for (const auto& [section, key] : queries) {
      for (std::string_view defaultValue : {std::string_view(), std::string_view("\x01-")}) {
        FUZZ_CHECK(forms.ReadString(section, key, defaultValue) ==
                   ReferenceRead(sections, section, key, defaultValue));
      }
    }
  });

  const TIrregularForms empty;
  FUZZ_CHECK(empty.ReadString(file, file, "x") == "x");
  return 0;
}
