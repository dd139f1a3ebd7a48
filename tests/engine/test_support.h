// Helpers shared by the engine tests: a scratch directory and fixed-column verb list lines.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "verbs.h"

// Shows a record field by field when an expectation on it fails.
inline void PrintTo(const TVerb& v, std::ostream* os) {
  *os << "{Verb \"" << v.Verb << "\", Usage \"" << v.Usage << "\", ReflexiveCase \""
      << v.ReflexiveCase << "\", PrefixKind \"" << v.PrefixKind << "\", Conjugation \""
      << v.Conjugation << "\", German \"" << v.German << "\", French \"" << v.French << "\", Sg2 \""
      << v.Sg2 << "\", Sg3 \"" << v.Sg3 << "\"}";
}

namespace testing_support {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarvelon-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(std::string_view name) const { return (path_ / name).string(); }

  // Writes `bytes` exactly as given (binary) and returns the file's path.
  std::string write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file(name);
  }

 private:
  std::filesystem::path path_;
};

// Changes the working directory for the lifetime of the object.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& dir)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkingDirectory() { std::filesystem::current_path(previous_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// Code points of well-formed UTF-8 text, counted independently of the engine.
inline std::size_t CodePoints(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// `text` padded with blanks to `width` code points.
inline std::string Pad(std::string_view text, std::size_t width) {
  std::string out(text);
  for (std::size_t n = CodePoints(text); n < width; ++n) out += ' ';
  return out;
}

// One line of "verbes.txt" in its columns: 1-20 infinitive, 21 usage, 22 reflexive case,
// 26 prefix kind, 27 class, 31-50 German, 51-75 French, 76- metaphony forms. Flags are given
// as one character each (possibly a two-byte letter).
inline std::string VerbLine(std::string_view verb, std::string_view usage,
                            std::string_view reflexive, std::string_view prefix,
                            std::string_view conjugation, std::string_view german = "",
                            std::string_view french = "", std::string_view metaphony = "") {
  std::string line = Pad(verb, 20);
  line += Pad(usage, 1);
  line += Pad(reflexive, 1);
  line += "   ";
  line += Pad(prefix, 1);
  line += Pad(conjugation, 1);
  line += "   ";
  line += Pad(german, 20);
  line += Pad(french, 25);
  line += metaphony;
  return line;
}

// A record as a test writes it: the flags and texts given, "-" metaphony forms by default.
inline TVerb Record(std::string verb, std::string usage, std::string reflexive, std::string prefix,
                    std::string conjugation, std::string sg2 = "-", std::string sg3 = "-") {
  TVerb v;
  v.Verb = std::move(verb);
  v.Usage = std::move(usage);
  v.ReflexiveCase = std::move(reflexive);
  v.PrefixKind = std::move(prefix);
  v.Conjugation = std::move(conjugation);
  v.Sg2 = std::move(sg2);
  v.Sg3 = std::move(sg3);
  return v;
}

}  // namespace testing_support
