// Chance. The same seed gives the same draws with every compiler and library.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  /// From 0 up to, but not including, 1.
  double fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
  /// A whole number from `low` to `high`, both included.
  int between(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
