#include "questioncount.h"

#include <algorithm>
#include <string>

namespace {

[[noreturn]] void ThrowInvalid(std::string_view text) {
  throw EConvertError("\"" + std::string(text) + "\" is an invalid integer");
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) ThrowInvalid(text);
  // Accumulated as a magnitude in 64 bits and checked after every digit, so that no number of
  // leading zeros or digits can overflow.
  const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : std::int64_t{INT32_MAX};
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') ThrowInvalid(text);
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) ThrowInvalid(text);
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> QuestionsFromInput(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::max(MinQuestions, StrToInt(text));
}
