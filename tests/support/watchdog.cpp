/*
 * Runs one watching thread that sleeps until a call is armed, then waits for its end or the limit.
 * All state is guarded by one mutex, and each change is followed by a notification.
 */
#include "support/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace testing_support {

Watchdog::Watchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Watchdog::Arm(const std::string& what) {
  {
    std::lock_guard lock(mutex_);
    what_ = what;
    ++call_;
    armed_ = true;
  }
  changed_.notify_all();
}

void Watchdog::Disarm() {
  {
    std::lock_guard lock(mutex_);
    armed_ = false;
  }
  changed_.notify_all();
}

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!armed_) {
      changed_.wait(lock, [this] { return armed_ || stopping_; });
      continue;
    }
    const unsigned long long call = call_;
    // If one call ends and another starts before this thread wakes, `armed_` is true again; the
    // changed number still ends the wait, and the new call gets its full limit.
    const bool ended =
        changed_.wait_for(lock, limit_, [&] { return stopping_ || !armed_ || call_ != call; });
    if (!ended) {
      std::fprintf(stderr, "FAIL: did not return within %lld ms: %s\n",
                   static_cast<long long>(limit_.count()), what_.c_str());
      std::fflush(stderr);
      // Ends without destructors, since the hanging call cannot be unwound.
      std::_Exit(1);
    }
  }
}

}  // namespace testing_support
