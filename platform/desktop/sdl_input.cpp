/*
 * Collects SDL's events in pending_ as the game's own and hands them over in batches. wait()
 * sleeps until the first event or the timeout, then drains the queue through translate(), which
 * passes buttons and window events to their own functions. Mouse positions become stage
 * coordinates by the window's size at that moment. active_ remembers the last state told, so that
 * Activate and Deactivate alternate.
 */
#include "platform/desktop/sdl_input.h"

#include <algorithm>
#include <utility>

#include "platform/device_pixels.h"

namespace platform::desktop {
namespace {

using std::chrono::milliseconds;

/// A change of the network raises no event, so the main loop must come round now and then.
constexpr milliseconds kLongestSleep{2000};

}  // namespace

// hand_ is created before this body runs, so SDL's video must be up by then.
SdlInput::SdlInput(SDL_Window* window) : window_(window) {
  SDL_StopTextInput();  // SDL starts with it on.
}

std::vector<InputEvent> SdlInput::wait(milliseconds timeout) {
  const milliseconds sleep = std::clamp(timeout, milliseconds::zero(), kLongestSleep);
  SDL_Event event;
  // Only the first call may sleep; SDL_PollEvent() then takes what else is queued without waiting.
  for (bool more = SDL_WaitEventTimeout(&event, static_cast<int>(sleep.count())); more;
       more = SDL_PollEvent(&event)) {
    translate(event);
  }
  return std::exchange(pending_, {});
}

void SdlInput::startTextInput(const Rect& field) {
  const Rect area = stageToWindow().apply(field);
  const SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(area.y),
                        static_cast<int>(area.width), static_cast<int>(area.height)};
  SDL_SetTextInputRect(&pixels);
  SDL_StartTextInput();
}

void SdlInput::stopTextInput() { SDL_StopTextInput(); }

void SdlInput::showHand(bool hand) {
  // hand_ is null if the cursor could not be created; the default one then stands in.
  SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void SdlInput::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      translateButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      pending_.emplace_back(FingerMove{onStage(event.motion.x, event.motion.y)});
      break;
    case SDL_TEXTINPUT:
      pending_.emplace_back(TextTyped{event.text.text});
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      const bool back = key == SDLK_ESCAPE || key == SDLK_AC_BACK;
      // Holding Escape gives one BackKey, while a held backspace key sends another Backspace with
      // each repeat.
      if (back && !event.key.repeat) pending_.emplace_back(BackKey{});
      if (key == SDLK_BACKSPACE) pending_.emplace_back(Backspace{});
      break;
    }
    case SDL_WINDOWEVENT:
      translateWindowEvent(event.window);
      break;
    case SDL_RENDER_TARGETS_RESET:  // The frame kept to draw over is lost.
      pending_.emplace_back(RedrawNeeded{});
      break;
    case SDL_QUIT:  // Also an interrupt or a request to terminate.
      // Deactivate goes out ahead of Close, unless the focus was lost already.
      setActive(false);
      pending_.emplace_back(Close{});
      break;
    default:
      break;
  }
}

void SdlInput::translateButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Point position = onStage(event.x, event.y);
  if (event.state == SDL_PRESSED) {
    pending_.emplace_back(FingerDown{position});
  } else {
    pending_.emplace_back(FingerUp{position});
  }
}

void SdlInput::translateWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      setActive(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      setActive(false);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      pending_.emplace_back(LeaveStage{});
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      pending_.emplace_back(RedrawNeeded{});
      break;
    default:
      break;
  }
}

void SdlInput::setActive(bool active) {
  // active_ starts as true, so a first focus gained raises nothing, and neither does a repeated
  // state.
  if (std::exchange(active_, active) == active) return;
  pending_.push_back(active ? InputEvent(Activate{}) : InputEvent(Deactivate{}));
}

// SDL gives mouse positions in window units, which on a high-density screen can be fewer than the
// pixels drawn, so the renderer's output size would not do here.
Matrix SdlInput::stageToWindow() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return stageToDevice(width, height);
}

Point SdlInput::onStage(int x, int y) const {
  return stageToWindow().inverted().apply(Point{static_cast<double>(x), static_cast<double>(y)});
}

}  // namespace platform::desktop
