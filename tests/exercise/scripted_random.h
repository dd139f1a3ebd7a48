// A random source that gives a fixed sequence of numbers and records every bound it was asked for.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <vector>

#include "exercise.h"

class TScriptedRandom : public TRandomSource {
 public:
  explicit TScriptedRandom(std::vector<std::size_t> script)
      : script_(script.begin(), script.end()) {}

  std::size_t Below(std::size_t n) override {
    bounds.push_back(n);
    if (script_.empty()) {
      ADD_FAILURE() << "more draws than scripted (bound " << n << ")";
      return 0;
    }
    const std::size_t value = script_.front();
    script_.pop_front();
    EXPECT_LT(value, n) << "scripted value outside the bound";
    return value;
  }
  void Seed(std::uint64_t) override {}

  std::size_t Left() const { return script_.size(); }
  std::vector<std::size_t> bounds;

 private:
  std::deque<std::size_t> script_;
};
