// Preloaded into a program, this reports when its first frame has been shown, and ends it there.
#include <dlfcn.h>

#include <cstdlib>

#include "tools/benchmark/figures.h"

namespace {

template <class Result, class... Arguments>
[[noreturn]] void showAndEnd(const char* function, Arguments... arguments) {
  reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, function))(arguments...);
  benchmark::report("first_frame", benchmark::nowMs());
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) { showAndEnd<void>(__func__, renderer); }

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  showAndEnd<int>(__func__, window, rects, count);
}
