// The reader of "irreguliers.txt": an INI file with one section per irregular base verb and the
// keys sg1 to pl3. Parsed once when created, read-only afterwards.
#pragma once

#include <cstddef>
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
  // be opened or read throws EInOutError with a message that names the file.
  static TIrregularForms Load(const std::string& path);

  // The value stored under `section` and `key`, or `defaultValue` when either is not found.
  // Names compare equal when they have the same bytes, ASCII letters folded to one case.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;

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
  };
  std::string_view Text(Span span) const {
    return std::string_view(bytes_).substr(span.start, span.length);
  }

  std::string bytes_;
  std::vector<Span> sectionNames_;         // in file order
  std::vector<Entry> entries_;             // in file order
  std::vector<std::size_t> sectionIndex_;  // sections sorted by folded name, file order kept
  std::vector<std::size_t> entryIndex_;    // entries sorted by section, then folded key
};
