// A random source that answers from a script, for drawing questions in a known order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "exercise.h"

namespace testing_support {

// Gives the scripted numbers in turn and records every bound asked for and every seed given.
// A draw past the end of the script, or a scripted number that is not below its bound, stops the
// test program at once with a message that says which draw it was: a loop that draws again until
// it likes the result would otherwise run until the test times out.
class ScriptedRandom final : public TRandomSource {
 public:
  explicit ScriptedRandom(std::initializer_list<std::size_t> values = {}) { script(values); }
  explicit ScriptedRandom(const std::vector<std::size_t>& values) { script(values); }

  std::size_t Below(std::size_t n) override;
  void Seed(std::uint64_t seed) override { seeds.push_back(seed); }

  // Appends numbers to the script.
  void script(std::initializer_list<std::size_t> values) {
    values_.insert(values_.end(), values.begin(), values.end());
  }
  void script(const std::vector<std::size_t>& values) {
    values_.insert(values_.end(), values.begin(), values.end());
  }
  // The scripted numbers not drawn yet.
  std::size_t left() const { return values_.size(); }

  std::vector<std::size_t> bounds;  // of every draw so far, in order
  std::vector<std::uint64_t> seeds;

 private:
  std::deque<std::size_t> values_;
};

}  // namespace testing_support
