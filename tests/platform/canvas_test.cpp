// The desktop canvas and the headless one must draw the same picture.
#include <gtest/gtest.h>

#include "platform/c_handle.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/headless/cairo_canvas.h"

namespace platform {
namespace {

// Draws one scene through the Canvas interface on two implementations and probes the same pixels
// in both results. drawScene() works in stage units, while expectScene() reads screen pixels, of
// which there are two to a unit. The probes therefore lie at twice the coordinates of the squares.
// Both tests go through the same pair of functions, so a new case needs a draw in one and a probe
// in the other.
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// The colour is already multiplied by its alpha: full red at alpha 0x80 is stored as 0x80, not as
// 0xFF.
constexpr std::uint32_t kHalfRed = 0x80800000;

void drawScene(Canvas& canvas) {
  const auto square = [&](std::uint32_t colour) {
    // The last value is true when the alpha is full, which holds for blue and white but not for
    // the half red.
    return canvas.createTexture({20, 20, std::vector(400, colour), colour >> 24 == 0xFF});
  };
  const auto at = [](double x, double y) {
    // Halves the 20 by 20 texture to 10 units, which is 20 pixels on the screen.
    return Matrix::translation({x, y}) * Matrix::scaling(0.5, 0.5);
  };
  const auto blue = square(kBlue);
  const auto white = square(kWhite);
  const auto red = square(kHalfRed);
  canvas.beginFrame(true, {kStage});
  canvas.draw(*blue, Matrix::scaling(20, 20), 1, kStage);
  // The edge falls on pixel 20.4 and has to snap to 20, so that pixel 20 is fully white and pixel
  // 40 is blue again.
  canvas.draw(*white, at(10.2, 10), 1, kStage);
  canvas.draw(*white, at(30, 10), 0.5, kStage);
  canvas.draw(*red, at(50, 10), 1, kStage);
  canvas.draw(*red, at(70, 10), 0.5, kStage);
  canvas.draw(*white, at(90, 10), 1, {0, 0, 95, 480});
  // Turns about the top left corner, which gives a diamond around pixel (240, 34) that reaches
  // some 14 pixels each way. The probe at 232 would miss an unturned square, and the one at (252,
  // 22) would hit it.
  canvas.draw(*white, at(120, 10) * Matrix::rotation(45), 1, kStage);
  canvas.draw(*white, at(150, 10) * Matrix::scaling(-1, 1), 1, kStage);
  // A width of zero leaves a matrix without an inverse. It must draw nothing and not disturb the
  // frame.
  canvas.draw(*white, at(170, 10) * Matrix::scaling(0, 1), 1, kStage);
  canvas.endFrame();
}

void expectScene(const std::uint32_t* pixels) {
  const struct {
    const char* what;
    int x, y;
    std::uint32_t colour;
  } probes[] = {
      {"cleared", 900, 30, 0x000000},
      {"before a snapped edge", 19, 30, kBlue},
      {"on a snapped edge", 20, 30, kWhite},
      {"after a snapped edge", 40, 30, kBlue},
      {"faded", 70, 30, 0x8080FF},
      {"translucent", 110, 30, 0x80007F},
      {"translucent and faded", 150, 30, 0x4000BF},
      {"inside the clip", 189, 30, kWhite},
      {"outside the clip", 190, 30, kBlue},
      {"inside a turned square", 232, 34, kWhite},
      {"beside a turned square", 252, 22, kBlue},
      {"mirrored", 290, 30, kWhite},
      {"flattened", 341, 30, kBlue},
  };
  for (const auto& probe : probes) {
    // Counts on rows that follow each other without padding.
    const std::uint32_t pixel = pixels[probe.y * headless::CairoCanvas::kWidth + probe.x];
    // Only the three colour bytes are compared, since the top byte has no meaning in the desktop
    // surface. A difference of 3 leaves room for rounding: white at 0.5 over blue may give 0x7F or
    // 0x80.
    for (const int shift : {0, 8, 16}) {
      EXPECT_NEAR(pixel >> shift & 0xFF, probe.colour >> shift & 0xFF, 3) << probe.what;
    }
  }
}

TEST(Canvas, Headless) {
  headless::CairoCanvas canvas;
  drawScene(canvas);
  expectScene(canvas.screen().pixels.data());
}

TEST(Canvas, DesktopWithoutAGraphicsCard) {
  // Declared before the renderer and the canvas, so that it is destroyed after both. The renderer
  // draws straight into its pixels.
  const CHandle<SDL_Surface, SDL_FreeSurface> screen(
      SDL_CreateRGBSurfaceWithFormat(0, headless::CairoCanvas::kWidth,
                                     headless::CairoCanvas::kHeight, 32, SDL_PIXELFORMAT_XRGB8888));
  const CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateSoftwareRenderer(screen.get()));
  desktop::SdlCanvas canvas(renderer.get());
  drawScene(canvas);
  // Reads the surface directly, so endFrame() must have carried out every draw that SDL still held
  // back.
  expectScene(static_cast<const std::uint32_t*>(screen->pixels));
}

}  // namespace
}  // namespace platform
