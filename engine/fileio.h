// Reading a whole data file, with the standard messages for what goes wrong.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// The two data files, read from the working directory.
inline constexpr const char* VerbsFileName = "verbes.txt";
inline constexpr const char* IrregularsFileName = "irreguliers.txt";

// A failure to open or read a data file; what() is the standard message of the failing
// operation ("File not found", "Access denied", ...).
class EInOutError : public std::runtime_error {
 public:
  EInOutError(const std::string& message, std::string fileName)
      : std::runtime_error(message), fileName_(std::move(fileName)) {}
  // The file that could not be opened or read, as it was named to the reader.
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// The one text that reports a file that could not be read, wherever it is shown: the file as it
// was named to the reader, then the message ("verbes.txt: File not found").
std::string FileErrorText(const EInOutError& error);

// The whole content of the file at `path`. Throws EInOutError, carrying `path`, when the file
// cannot be opened or read, or is not a regular file: a missing file gives "File not found"; a
// folder, a named pipe, a device or a file without permission "Access denied"; anything else the
// system's own text.
std::string ReadFileBytes(const std::string& path);

// The same, but nothing when there is no file at `path` (nor the folder it names): for a file that
// may be left out.
std::optional<std::string> ReadFileBytesIfPresent(const std::string& path);
