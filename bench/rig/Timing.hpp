#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace bench {

inline double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  const auto time = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  return std::chrono::duration<double, std::milli>(time).count();
}

double MillisecondsOf(clockid_t clock, const auto& work) {
  const double start = Milliseconds(clock);
  work();
  return Milliseconds(clock) - start;
}

// The best of many tries. Other work on the machine can only add to a time, so this is the least disturbed.
struct Best {
  void Offer(double tried) { milliseconds = std::min(milliseconds, tried); }

  double milliseconds = std::numeric_limits<double>::infinity();
};

}  // namespace bench
