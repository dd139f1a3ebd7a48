// Reading a whole data file, with the standard messages for what goes wrong, and cutting it into
// lines as both readers cut it.
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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

// Calls `onLine` with each line of `bytes` in order, without its line end: a line ends at CR LF,
// LF or a lone CR, and the last one needs no line end. Empty lines and comments included.
template <typename OnLine>
void ForEachLine(std::string_view bytes, OnLine onLine) {
  // Each of CR and LF is found with memchr rather than a byte loop (pays in LoadVerbs/100000), and
  // only searched again once the reading has passed it, so that a file of lone CRs (or LFs) is not
  // searched to its end for every line.
  std::size_t nextLf = std::min(bytes.find('\n'), bytes.size());
  std::size_t nextCr = std::min(bytes.find('\r'), bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (nextLf < pos) nextLf = std::min(bytes.find('\n', pos), bytes.size());
    if (nextCr < pos) nextCr = std::min(bytes.find('\r', pos), bytes.size());
    const std::size_t end = std::min(nextLf, nextCr);
    const std::string_view line = bytes.substr(pos, end - pos);
    pos = end;
    if (pos < bytes.size()) {
      pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
    }
    onLine(line);
  }
}
