#include "json.h"

#include "utf8.h"

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  out += '"';
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t size = LetterSize(text, pos);
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (size > 1) {
      out += text.substr(pos, size);
    } else if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else if (byte >= 0x80) {
      out += "\\ufffd";  // a byte that is no letter of UTF-8 on its own
    } else {
      out += static_cast<char>(byte);
    }
    pos += size;
  }
  out += '"';
}

void TJsonObject::Key(std::string_view key) {
  if (text_.size() > 1) text_ += ',';
  AppendJsonString(text_, key);
  text_ += ':';
}

TJsonObject& TJsonObject::Add(std::string_view key, std::string_view text) {
  Key(key);
  AppendJsonString(text_, text);
  return *this;
}

TJsonObject& TJsonObject::Number(std::string_view key, std::int64_t number) {
  Key(key);
  text_ += std::to_string(number);
  return *this;
}

TJsonObject& TJsonObject::Flag(std::string_view key, bool value) {
  Key(key);
  text_ += value ? "true" : "false";
  return *this;
}

TJsonObject& TJsonObject::Texts(std::string_view key, const std::vector<std::string>& texts) {
  Key(key);
  text_ += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) text_ += ',';
    AppendJsonString(text_, texts[i]);
  }
  text_ += ']';
  return *this;
}

TJsonObject& TJsonObject::Json(std::string_view key, std::string_view json) {
  Key(key);
  text_ += json;
  return *this;
}

std::string TJsonObject::Take() {
  std::string done;
  done.swap(text_);
  done += '}';
  // Appended rather than assigned: assigning "{" here draws a false -Wrestrict from GCC 12.
  text_.push_back('{');
  return done;
}
