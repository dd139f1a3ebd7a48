#include "support/scripted_random.h"

#include <cstdio>
#include <cstdlib>

namespace testing_support {

std::size_t ScriptedRandom::Below(std::size_t n) {
  bounds.push_back(n);
  if (values_.empty()) {
    ++unscripted;
    return 0;
  }
  const std::size_t value = values_.front();
  values_.pop_front();
  if (value >= n) {
    std::fprintf(stderr, "scripted value %zu is not below %zu\n", value, n);
    std::abort();
  }
  return value;
}

}  // namespace testing_support
