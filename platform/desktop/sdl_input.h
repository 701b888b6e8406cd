// Turns SDL's events into the game's: Escape is the back key, and the focus is the foreground.
#pragma once

#include <SDL.h>

#include "platform/c_handle.h"
#include "platform/input.h"

namespace platform::desktop {

class SdlInput : public Input {
 public:
  explicit SdlInput(SDL_Window* window);

  std::vector<InputEvent> wait(std::chrono::milliseconds timeout) override;
  void startTextInput(const Rect& field) override;
  void stopTextInput() override;
  void showHand(bool hand) override;

 private:
  void translate(const SDL_Event& event);
  void translateButton(const SDL_MouseButtonEvent& event);
  void translateWindowEvent(const SDL_WindowEvent& event);
  void setActive(bool active);
  Matrix stageToWindow() const;
  Point onStage(int x, int y) const;

  SDL_Window* window_;
  CHandle<SDL_Cursor, SDL_FreeCursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
  std::vector<InputEvent> pending_;
  bool active_ = true;
};

}  // namespace platform::desktop
