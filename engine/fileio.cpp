#include "fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : fd_(fd) {}
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  ~TFileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The standard message for a failed open or read with this errno value.
std::string IoErrorMessage(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "File not found";
    case EACCES:
    case EPERM:
    case EISDIR:
      return "Access denied";
    default:
      return std::strerror(error);
  }
}

}  // namespace

std::string FileErrorText(const EInOutError& error) {
  return error.FileName() + ": " + error.what();
}

std::string ReadFileBytes(const std::string& path) {
  // Opened without waiting, so that a named pipe in place of the file cannot block the open;
  // then only a regular file is read. A pipe or a device such as /dev/zero would hang the
  // program or fill its memory, and a folder holds no text.
  const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) throw EInOutError(IoErrorMessage(errno), path);
  struct stat info = {};
  if (::fstat(file.Get(), &info) != 0) throw EInOutError(IoErrorMessage(errno), path);
  if (!S_ISREG(info.st_mode)) {
    throw EInOutError(IoErrorMessage(S_ISDIR(info.st_mode) ? EISDIR : EACCES), path);
  }

  std::string bytes;
  std::array<char, 65536> buffer;
  try {
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    while (true) {
      const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        throw EInOutError(IoErrorMessage(errno), path);
      }
      bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
  } catch (const std::length_error&) {
    throw EInOutError(IoErrorMessage(ENOMEM), path);
  } catch (const std::bad_alloc&) {
    throw EInOutError(IoErrorMessage(ENOMEM), path);
  }
  return bytes;
}

std::optional<std::string> ReadFileBytesIfPresent(const std::string& path) {
  struct stat info = {};
  if (::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
    return std::nullopt;
  }
  return ReadFileBytes(path);
}
