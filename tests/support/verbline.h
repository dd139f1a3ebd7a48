// Lines of "verbes.txt" written column by column, as the tests hand them to the readers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

// The columns of `text`: every byte but a UTF-8 continuation byte is one, so a UTF-8 letter
// counts once and so does a Latin-1 letter from À to ÿ (one byte each).
std::size_t Columns(std::string_view text);

// `text` padded with blanks to `width` columns; a longer text is kept whole.
std::string Pad(std::string_view text, std::size_t width);

// The first `width` columns of `text`: a longer text cut as a list written by hand cuts it.
std::string Cut(std::string_view text, std::size_t width);

// One line of "verbes.txt", without a line end: 1-20 infinitive, 21 usage, 22 reflexive case,
// 26 prefix kind, 27 class, 31-50 German, 51-75 French, 76- metaphony forms. Each flag is one
// character (possibly a two-byte letter); an empty one is a blank.
std::string VerbLine(std::string_view verb, std::string_view usage, std::string_view reflexive,
                     std::string_view prefix, std::string_view conjugation,
                     std::string_view german = "", std::string_view french = "",
                     std::string_view metaphony = "");

}  // namespace testing_support
