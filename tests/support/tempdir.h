// Temporary folders for tests: a fresh folder removed with its contents, a change of the working
// directory undone at the end of a scope, and the two together with chosen data files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` inside the folder.
  std::string file(std::string_view name) const;
  // Writes `bytes` exactly as given (binary) and returns the file's path.
  std::string write(std::string_view name, std::string_view bytes) const;
  // The whole file, or an empty string when it cannot be read.
  std::string read(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// Changes the working directory for the lifetime of the object.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& dir);
  ~WorkingDirectory();
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// A fresh temporary folder holding the given files (name -> bytes), made the working directory
// while the object lives. A name ending in "/" makes a folder instead of a file.
class TempWorkingDirectory {
 public:
  explicit TempWorkingDirectory(const std::map<std::string, std::string>& files);
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  WorkingDirectory cwd_;
};

// The whole file, or an empty string when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Writes `bytes` exactly as given (binary); the test program stops when that fails.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace testing_support
