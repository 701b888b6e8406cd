#include "platform/desktop/window.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/surface_canvas.h"
#include "platform/geometry.h"

namespace platform::desktop {
namespace {

constexpr double kPreferredScale = 2;
constexpr double kSmallestScale = 0.5;
constexpr int kTitleBarPixels = 40;

[[noreturn]] void fail(const std::string& reason) {
  throw std::runtime_error("cannot open a window: " + reason);
}

double largestScaleThatFits() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kPreferredScale;
  const double fit = std::min(room.w / kStageWidth, (room.h - kTitleBarPixels) / kStageHeight);
  return std::clamp(fit, kSmallestScale, kPreferredScale);
}

/// Without one, OpenGL is emulated and repaints the whole window for every tick of the clock.
/// Naming a renderer in SDL_RENDER_DRIVER counts as having one.
bool hasGraphicsCard() {
  std::error_code ignored;
  return SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr ||
         std::string_view(SDL_GetCurrentVideoDriver()) != "x11" ||
         std::ranges::any_of(
             std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
             [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

int pixels(double stageUnits, double scale) { return static_cast<int>(stageUnits * scale); }

}  // namespace

Window::Library::Library() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL turns the first finger into the mouse, so that one path serves both and no tap counts
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const std::string& title) {
  // Without a display SDL falls back on a window that nobody can see or close.
  const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  if (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) fail("there is no display");

  const double scale = largestScaleThatFits();
  window_.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       pixels(kStageWidth, scale), pixels(kStageHeight, scale),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) fail(SDL_GetError());
  if (!hasGraphicsCard() && SurfaceCanvas::suits(handle())) {
    canvas_ = std::make_unique<SurfaceCanvas>(handle());
  } else {
    // Making the renderer may make the window anew, so it is shown only afterwards.
    renderer_.reset(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) fail(SDL_GetError());
    canvas_ = std::make_unique<SdlCanvas>(renderer_.get());
  }
  SDL_SetWindowMinimumSize(handle(), pixels(kStageWidth, kSmallestScale),
                           pixels(kStageHeight, kSmallestScale));
  SDL_ShowWindow(handle());
}

}  // namespace platform::desktop
