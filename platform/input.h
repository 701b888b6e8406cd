// What the player and their device do to the app. Positions are in stage units.
#pragma once

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct FingerDown {
  Point position;
};
/// A mouse also reports this while its button is up.
struct FingerMove {
  Point position;
};
struct FingerUp {
  Point position;
};
/// The pointer has left the window.
struct LeaveStage {};
struct TextTyped {
  std::string text;  ///< UTF-8.
};
struct Backspace {};
struct BackKey {};
struct Activate {};
struct Deactivate {};
/// The window is being closed. A Deactivate comes first unless the app is already inactive.
struct Close {};
/// What was drawn is lost or has the wrong size.
struct RedrawNeeded {};

using InputEvent = std::variant<FingerDown, FingerMove, FingerUp, LeaveStage, TextTyped, Backspace,
                                BackKey, Activate, Deactivate, Close, RedrawNeeded>;

class Input {
 public:
  virtual ~Input() = default;

  /// Sleeps until something happens or `timeout` has passed, and returns all pending events.
  virtual std::vector<InputEvent> wait(std::chrono::milliseconds timeout) = 0;

  /// Turns TextTyped events on. An input method shows its candidates beside `field`.
  virtual void startTextInput(const Rect& field) = 0;
  virtual void stopTextInput() = 0;

  /// Whether the mouse pointer, where there is one, is a hand or an arrow.
  virtual void showHand(bool hand) = 0;
};

}  // namespace platform
