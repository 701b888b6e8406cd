// The yardstick: an SDL window of the game's size that draws one full-screen texture.
#include <SDL.h>

#include <cstdint>

#include "platform/c_handle.h"
#include "tools/benchmark/figures.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 960;
constexpr int kFrames = 300;

// The handles are released in reverse order, texture first and window last, and all before main
// calls SDL_Quit.
bool measure() {
  using platform::CHandle;
  const CHandle<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                       kHeight, SDL_WINDOW_HIDDEN));
  const CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateRenderer(window.get(), -1, 0));
  const CHandle<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTexture(
      renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight));
  // A failed window or renderer makes the texture fail too, so this one check covers all three.
  if (!texture) return false;
  SDL_ShowWindow(window.get());
  const std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, 0xFF2A5A60);
  // The pixels are uploaded once, before the timing, so a frame costs only the copy and the
  // present.
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kWidth * sizeof(std::uint32_t));

  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    SDL_PumpEvents();
    const double start = benchmark::nowMs();
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    times.push_back(benchmark::nowMs() - start);
  }
  // The median keeps a few slow frames from shifting the result.
  benchmark::report("frame", benchmark::median(times));
  benchmark::report("peak", benchmark::memoryMiB("VmHWM:"));
  return true;
}

}  // namespace

int main() {
  const bool measured = SDL_Init(SDL_INIT_VIDEO) == 0 && measure();
  // The error has to be read before SDL_Quit shuts the library down.
  if (!measured) std::cerr << "tarnwick-bare-window: " << SDL_GetError() << "\n";
  SDL_Quit();
  return measured ? 0 : 1;
}
