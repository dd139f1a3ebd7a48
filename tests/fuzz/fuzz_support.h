// Shared by the fuzz targets: the check that stops a run on a broken invariant, the guard that
// turns an escaping exception into a failure, and the splitting of one input into several parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

[[noreturn]] inline void FuzzFail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
  std::abort();
}

// Aborts (a crash for libFuzzer, a failed test for the replay program) when `cond` is false.
#define FUZZ_CHECK(cond) ((cond) ? void() : FuzzFail(#cond, __FILE__, __LINE__))

// The engine raises no errors: anything that escapes `body` is a failure.
template <typename Body>
void NothingThrown(const char* what, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s threw: %s\n", what, e.what());
    std::abort();
  } catch (...) {
    std::fprintf(stderr, "%s threw something that is not a std::exception\n", what);
    std::abort();
  }
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// `bytes` cut at every `separator`, into at most `maxParts` parts (the last keeps the rest).
inline std::vector<std::string_view> SplitParts(std::string_view bytes, char separator,
                                                std::size_t maxParts) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < maxParts) {
    const std::size_t cut = bytes.find(separator);
    if (cut == std::string_view::npos) break;
    parts.push_back(bytes.substr(0, cut));
    bytes.remove_prefix(cut + 1);
  }
  parts.push_back(bytes);
  return parts;
}

// Reads small numbers off the front of an input; past the end it gives zeros.
class TInputNumbers {
 public:
  explicit TInputNumbers(std::string_view& bytes) : bytes_(bytes) {}

  template <typename T>
  T Take() {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      unsigned char byte = 0;
      if (!bytes_.empty()) {
        byte = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
      }
      value = static_cast<T>(static_cast<std::uint64_t>(value) << 8 | byte);
    }
    return value;
  }

 private:
  std::string_view& bytes_;
};
