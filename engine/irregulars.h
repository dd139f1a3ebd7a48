// The reader of "irreguliers.txt": an INI file with one section per irregular base verb and the
// keys sg1 to pl3. Parsed once when created, read-only afterwards.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TIrregularForms {
 public:
  // An empty reader: every look-up gives the default.
  TIrregularForms() = default;

  // Parses the bytes of an INI file.
  static TIrregularForms Parse(std::string_view bytes);

  // Reads the file at `path`. A missing file gives an empty reader; a file that exists but cannot
  // be opened or read throws EInOutError with a message that names the file.
  static TIrregularForms Load(const std::string& path);

  // The value stored under `section` and `key`, or `defaultValue` when either is not found.
  // Names compare equal when they have the same bytes, ASCII letters folded to one case.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;

  std::size_t SectionCount() const { return sections_.size(); }

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> firstKey;  // folded key -> first entry
  };
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> firstSection_;  // folded name -> first section
};

// The irregular-forms reader of the running program, over "irreguliers.txt" in the working
// directory.
inline constexpr const char* IrregularsFileName = "irreguliers.txt";
