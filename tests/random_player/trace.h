// What a player has done, as commands of the driver (docs/driver.md).
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <ostream>
#include <string>

#include "platform/input.h"

namespace tests::random_player {

class Trace {
 public:
  /// Every line also goes to `echo` at once, if there is one, so that it survives a crash.
  explicit Trace(std::ostream* echo) : echo_(echo) {}

  void input(const platform::InputEvent& event);
  void wait(std::chrono::milliseconds duration);
  /// For what the driver has no command for.
  void remark(const std::string& text) { add("# " + text); }

  std::string lastLines();
  /// How many touches, keys and changes of activation there have been.
  std::int64_t inputs() const { return inputs_; }

 private:
  void add(std::string line);
  void endWait();

  std::ostream* echo_;
  std::deque<std::string> lines_;
  std::int64_t inputs_ = 0;
  /// Waits in a row make one line.
  std::chrono::milliseconds waited_{0};
  bool waiting_ = false;
};

}  // namespace tests::random_player
