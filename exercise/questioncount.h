// The question-count setting: the text typed into its input box becomes a number of questions.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// A text that is not a whole number in the range of a signed 32-bit integer.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fewest questions an exercise may have.
inline constexpr std::int32_t MinQuestions = 5;

// The value of a decimal integer: an optional "+" or "-", then one or more ASCII digits, nothing
// else (no blanks, no hexadecimal). Anything else, or a value outside -2147483648..2147483647,
// throws EConvertError with the message `"<text>" is an invalid integer`.
std::int32_t StrToInt(std::string_view text);

// The number of questions for the text confirmed in the input box: nothing for an empty text,
// otherwise the value, raised to MinQuestions when it is smaller. Throws EConvertError as StrToInt.
std::optional<std::int32_t> QuestionsFromInput(std::string_view text);
