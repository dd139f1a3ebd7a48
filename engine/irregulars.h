// The reader of "irreguliers.txt": an INI file with one section per irregular base verb and the
// keys sg1 to pl3. Parsed once when created, read-only afterwards.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileio.h"

class TIrregularForms {
 public:
  // An empty reader: every look-up gives the default.
  TIrregularForms() = default;

  // Parses the bytes of an INI file.
  static TIrregularForms Parse(std::string_view bytes);

  // Reads the file at `path`. A missing file gives an empty reader; a file that exists but cannot
  // be opened or read throws EInOutError, as ReadFileBytes does.
  static TIrregularForms Load(const std::string& path);

  // The value stored under `section` and `key`, or `defaultValue` when either is not found.
  // Names compare equal when they have the same bytes, ASCII letters folded to one case.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;

  // A value as a look-up finds it, and the 1-based line of the file it stands on.
  struct TFoundValue {
    std::string_view Value;
    std::size_t Line = 0;
  };
  // What ReadString finds under `section` and `key`; nothing where it gives the default.
  std::optional<TFoundValue> Find(std::string_view section, std::string_view key) const;

  // The number of the section that a look-up of `section` searches (the first of that name, in
  // file order from 0), or nothing when there is none.
  std::optional<std::size_t> FindSection(std::string_view section) const;

  // Section number `index` (from 0, in file order): its name as written and the 1-based line of
  // its header.
  struct TSectionHeader {
    std::string_view Name;
    std::size_t Line = 0;
  };
  TSectionHeader Section(std::size_t index) const;

  std::size_t SectionCount() const { return sectionNames_.size(); }

 private:
  // Everything points into one copy of the file's bytes, so that a large file costs little more
  // than its own size.
  struct Span {
    std::size_t start = 0, length = 0;
  };
  struct Entry {
    std::size_t section;
    Span key, value;
    std::size_t line;
  };
  std::string_view Text(Span span) const {
    return std::string_view(bytes_).substr(span.start, span.length);
  }

  std::string bytes_;
  std::vector<Span> sectionNames_;         // in file order
  std::vector<std::size_t> sectionLines_;  // the line of each section's header
  std::vector<Entry> entries_;             // in file order
  // Look-ups search these (pays in IrregularsLookup/10000).
  std::vector<std::size_t> sectionIndex_;  // sections sorted by folded name, file order kept
  std::vector<std::size_t> entryIndex_;    // entries sorted by section, then folded key
};
