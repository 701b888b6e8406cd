// One visit to a screen: made when its frame is entered, and freed some time after it is left.
#pragma once

namespace shell {

/// A screen's constructor wires the clips of its frame. It is never freed from inside an event, so
/// a handler may change the screen; but by then its clips are gone, so its timers belong to them.
class Screen {
 public:
  Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen() = default;

  /// Ends whatever does not end with the clips, such as a load. They still exist during the call.
  virtual void onLeave() {}
};

}  // namespace shell
