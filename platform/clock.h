// The passing of time.
#pragma once

#include <chrono>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Time since the app started. It never goes back.
  virtual std::chrono::milliseconds sinceStart() const = 0;
  /// The wall clock, since the Unix epoch. The player can set it to anything.
  virtual std::chrono::milliseconds unixTime() const = 0;
};

}  // namespace platform
