/*
 * Sets up folders and files for a test and undoes the setup in destructors. Every write goes
 * through WriteFile, which aborts when the file cannot be opened, so a test does not go on without
 * its data. Cleanup takes the error_code overloads instead, because an exception leaving a
 * destructor would end the program.
 */
#include "support/tempdir.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

TempDir::TempDir() {
  // mkdtemp overwrites the six X in place, so the pattern must be a writable string; afterwards it
  // holds the real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvelon-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(std::string_view name) const {
  // `name` must be relative: joining an absolute path would drop the folder.
  return (path_ / name).string();
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
  const std::string path = file(name);
  WriteFile(path, bytes);
  return path;
}

std::string TempDir::read(std::string_view name) const {
  return ReadFile(file(name));
}

WorkingDirectory::WorkingDirectory(const std::filesystem::path& dir)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

WorkingDirectory::~WorkingDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

namespace {

// Writes the files before the working directory changes to the folder.
const TempDir& Filled(const TempDir& dir, const std::map<std::string, std::string>& files) {
  // The map is sorted, so "data/" is made before "data/a.txt" is written; WriteFile creates no
  // folders.
  for (const auto& [name, bytes] : files) {
    if (name.ends_with('/')) {
      std::filesystem::create_directories(dir.path() / name);
    } else {
      dir.write(name, bytes);
    }
  }
  return dir;
}

}  // namespace

// Relies on `dir_` being declared before `cwd_`: the folder exists when it is filled, and the old
// working directory is restored before the folder is removed.
TempWorkingDirectory::TempWorkingDirectory(const std::map<std::string, std::string>& files)
    : cwd_(Filled(dir_, files).path()) {}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::abort();
  }
}

}  // namespace testing_support
