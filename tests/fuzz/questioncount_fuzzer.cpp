// The conversion of the question-count text, against a reference built on std::from_chars: every
// text is either a decimal 32-bit integer with its exact value, or refused with the message
// "<text>" is an invalid integer. Nothing else may escape.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "questioncount.h"

namespace {

std::optional<std::int32_t> ReferenceValue(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  if (text.size() > 10) return std::nullopt;
  std::int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  FUZZ_CHECK(error == std::errc() && end == text.data() + text.size());
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  const std::optional<std::int32_t> expected = ReferenceValue(text);
  // what() is a C string: a NUL in the text ends the message there.
  // Built by appending: "\"" + std::string(text) draws a false -Wrestrict warning from GCC 12 at
  // -O3.
  std::string message(1, '"');
  message += text;
  message += "\" is an invalid integer";
  const std::string_view refusal = std::string_view(message).substr(0, message.find('\0'));

  try {
    const std::int32_t value = StrToInt(text);
    FUZZ_CHECK(expected.has_value() && value == *expected);
  } catch (const EConvertError& e) {
    FUZZ_CHECK(!expected.has_value());
    FUZZ_CHECK(std::string_view(e.what()) == refusal);
  }

  try {
    const std::optional<std::int32_t> questions = QuestionsFromInput(text);
    if (text.empty()) {
      FUZZ_CHECK(!questions.has_value());
    } else {
      FUZZ_CHECK(expected.has_value() && questions.has_value());
      FUZZ_CHECK(*questions == (*expected < MinQuestions ? MinQuestions : *expected));
    }
  } catch (const EConvertError& e) {
    FUZZ_CHECK(!text.empty() && !expected.has_value());
    FUZZ_CHECK(std::string_view(e.what()) == refusal);
  }
  return 0;
}
