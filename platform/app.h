// The running app as a whole.
#pragma once

namespace platform {

class App {
 public:
  virtual ~App() = default;

  /// Asks the main loop to end once the current event has been handled.
  virtual void quit() = 0;
  virtual bool quitting() const = 0;
};

}  // namespace platform
