// The small JSON writer of the web page's commands: every answer the page gets from the C++ code
// is one JSON object, built here and read with JSON.parse, so that the page needs no eval.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Appends `text` to `out` as a JSON string: quotes, backslashes and control characters escaped,
// and every byte that does not begin a well-formed UTF-8 letter written as U+FFFD, so that the
// page always receives valid UTF-8 whatever a teacher's file holds.
void AppendJsonString(std::string& out, std::string_view text);

// One JSON object, its members in the order they are added.
class TJsonObject {
 public:
  TJsonObject& Add(std::string_view key, std::string_view text);
  TJsonObject& Add(std::string_view key, const char* text) {
    return Add(key, std::string_view(text));
  }
  TJsonObject& Number(std::string_view key, std::int64_t number);
  TJsonObject& Flag(std::string_view key, bool value);
  TJsonObject& Texts(std::string_view key, const std::vector<std::string>& texts);
  // `json` must already be JSON (an object or array built with this writer).
  TJsonObject& Json(std::string_view key, std::string_view json);

  // The object's text; the object is empty afterwards.
  std::string Take();

 private:
  void Key(std::string_view key);
  std::string text_ = "{";
};
