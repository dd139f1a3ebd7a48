// A guard for calls that could hang: while one runs, a thread of its own watches the clock, and a
// call that does not return in time ends the test program at once with a failure that names it,
// rather than leaving it to the test runner's time-out.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::milliseconds limit = std::chrono::seconds(2));
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Runs `call`, named `what` in the failure; ends the program with exit code 1 when it runs
  // longer than the limit.
  template <typename Call>
  decltype(auto) Run(const std::string& what, Call&& call) {
    Arm(what);
    struct Disarm {
      Watchdog& dog;
      ~Disarm() { dog.Disarm(); }
    } disarm{*this};
    return call();
  }

 private:
  void Arm(const std::string& what);
  void Disarm();
  void Watch();

  const std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string what_;
  unsigned long long call_ = 0;  // counts the calls, so that a wait knows whether its call ended
  bool armed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace testing_support
