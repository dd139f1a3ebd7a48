// The page's way into the C++ code: plain C functions that take UTF-8 bytes (a pointer and a
// length, written by the page into the module's memory) and give a JSON object, which stays in
// the module's memory until the next call; tarvelon_result_size gives its length in bytes.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "session.h"

namespace {

std::unique_ptr<TWebSession> session;
std::string result;

const char* Answer(std::string json) {
  result = std::move(json);
  return result.c_str();
}

std::string_view Bytes(const char* data, std::size_t size) {
  return size == 0 ? std::string_view() : std::string_view(data, size);
}

// The settings' check marks, one bit each.
TWebSettings Settings(int bits) {
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::size_t tarvelon_result_size() {
  return result.size();
}

EMSCRIPTEN_KEEPALIVE const char* tarvelon_start(const char* verbs, std::size_t verbsSize,
                                                const char* irregulars, std::size_t irregularsSize,
                                                std::uint32_t seedHigh, std::uint32_t seedLow) {
  const std::uint64_t seed = (std::uint64_t{seedHigh} << 32) | seedLow;
  session = std::make_unique<TWebSession>(Bytes(verbs, verbsSize),
                                          Bytes(irregulars, irregularsSize), seed);
  return Answer(session->Start());
}

EMSCRIPTEN_KEEPALIVE const char* tarvelon_press(const char* typed, std::size_t size, int settings) {
  return Answer(session->Press(Bytes(typed, size), Settings(settings)));
}

EMSCRIPTEN_KEEPALIVE const char* tarvelon_new_exercise() {
  return Answer(session->NewExercise());
}

EMSCRIPTEN_KEEPALIVE const char* tarvelon_set_questions(const char* text, std::size_t size) {
  return Answer(session->SetQuestions(Bytes(text, size)));
}

EMSCRIPTEN_KEEPALIVE const char* tarvelon_conjugate(const char* typed, std::size_t size) {
  return Answer(session->Conjugate(Bytes(typed, size)));
}

EMSCRIPTEN_KEEPALIVE const char* tarvelon_help() {
  return Answer(session->Help());
}

EMSCRIPTEN_KEEPALIVE const char* tarvelon_about() {
  return Answer(session->About());
}

EMSCRIPTEN_KEEPALIVE const char* tarvelon_unreadable(const char* name, std::size_t size) {
  return Answer(session->Unreadable(Bytes(name, size)));
}

// `irregularsName` null: no irregular-forms file was chosen.
EMSCRIPTEN_KEEPALIVE const char* tarvelon_load_list(
    const char* verbsName, std::size_t verbsNameSize, const char* verbs, std::size_t verbsSize,
    const char* irregularsName, std::size_t irregularsNameSize, const char* irregulars,
    std::size_t irregularsSize) {
  std::optional<TChosenFile> chosen;
  if (irregularsName != nullptr) {
    chosen =
        TChosenFile{Bytes(irregularsName, irregularsNameSize), Bytes(irregulars, irregularsSize)};
  }
  return Answer(session->LoadList(
      TChosenFile{Bytes(verbsName, verbsNameSize), Bytes(verbs, verbsSize)}, chosen));
}

}  // extern "C"
