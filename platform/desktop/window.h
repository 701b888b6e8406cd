// SDL, initialised, and the game's one window with its canvas.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/c_handle.h"
#include "platform/canvas.h"

namespace platform::desktop {

class Window {
 public:
  /// Throws std::runtime_error where there is no display.
  explicit Window(const std::string& title);

  SDL_Window* handle() const { return window_.get(); }
  Canvas& canvas() const { return *canvas_; }

 private:
  struct Library {
    Library();
    ~Library();
  };

  Library library_;
  CHandle<SDL_Window, SDL_DestroyWindow> window_;
  CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;  // Null where the processor draws.
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace platform::desktop
