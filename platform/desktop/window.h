// SDL, initialised, and the game's one window.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/c_handle.h"

namespace platform::desktop {

class Window {
 public:
  /// Throws std::runtime_error where there is no display.
  explicit Window(const std::string& title);

  SDL_Window* handle() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }

 private:
  struct Library {
    Library();
    ~Library();
  };

  Library library_;
  CHandle<SDL_Window, SDL_DestroyWindow> window_;
  CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace platform::desktop
