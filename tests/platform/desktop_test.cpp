// The desktop platform on SDL's display-less driver, without a sound card.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/desktop_platform.h"
#include "tools/player/scratch_folder.h"

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;

// Puts made-up events into SDL's queue and checks what the desktop platform reports for them, and
// where it looks for the user's folders. The push functions only fill the queue, and nothing is
// translated until Input::wait() is called. Taking the event by value lets callers build it in
// place, as SDL copies it into its queue. The environment variables steer both tests and have to
// be set before the code that reads them.
void push(SDL_Event event) { SDL_PushEvent(&event); }

void pushWindowEvent(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

void pushPress(Uint8 button, int x, int y) {
  push({.button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
}

// SDL marks the presses that it sends while a key is held down as repeats.
void pushEscape(bool repeat) {
  push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
}

// Reduces each event to its place in the variant, so that a sequence can be compared without
// regard to positions and other contents.
std::vector<std::size_t> kinds(const std::vector<InputEvent>& events) {
  std::vector<std::size_t> indices;
  indices.reserve(events.size());
  for (const InputEvent& event : events) indices.push_back(event.index());
  return indices;
}

TEST(Desktop, TranslatesEventsInAStretchedWindow) {
  // SDL picks its drivers when it starts, so both variables must be set before the platform is
  // constructed.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "none", 1);
  DesktopPlatform desktop("Test", {});
  // Without a sound card the music must be passed over quietly, even though these bytes could not
  // be decoded.
  desktop.services().audio.playMusic("music", "no sound card, and no Ogg either", 1);
  Input& input = desktop.services().input;
  SDL_Window* window = nullptr;
  // The platform does not hand out its window, so it is found through the events of its creation.
  // The loop also empties the queue, which keeps those events out of the checks below.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) window = SDL_GetWindowFromID(event.window.windowID);
  }
  SDL_SetWindowSize(window, 400, 960);
  EXPECT_EQ(kinds(input.wait(0ms)), kinds({RedrawNeeded{}}));

  pushPress(SDL_BUTTON_RIGHT, 1, 1);
  pushPress(SDL_BUTTON_LEFT, 100, 100);
  pushEscape(false);
  pushEscape(true);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  push({.type = SDL_QUIT});

  const auto events = input.wait(0ms);
  // Eight events go in and six come out. The right button, the repeated Escape and the first gain
  // of focus, in a window that is active already, report nothing. Quitting reports two:
  // Deactivate, then Close.
  ASSERT_EQ(kinds(events),
            kinds({FingerDown{}, BackKey{}, Deactivate{}, Activate{}, Deactivate{}, Close{}}));
  // Each axis is scaled by itself: 100 of 400 across is 200 of 800, and 100 of 960 down is 50 of
  // 480.
  EXPECT_EQ(std::get<FingerDown>(events[0]).position, (Point{200, 50}));
}

TEST(Desktop, FindsTheUsersFolders) {
  const player::ScratchFolder home;
  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_DATA_HOME", "", 1);
  // Sends the search for user-dirs.dirs to .config below HOME, where the test writes it later.
  unsetenv("XDG_CONFIG_HOME");
  // With no user-dirs.dirs yet, both folders are the defaults below HOME.
  EXPECT_EQ(userDirectories({}).privateDir, home.path() / ".local/share/tarnwick");
  EXPECT_EQ(userDirectories({}).sharedDir, home.path() / "Documents/Tarnwick");

  setenv("XDG_DATA_HOME", "/data", 1);
  player::writeFile(home.path() / ".config/user-dirs.dirs",
                    "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  // The same calls now give other answers, so neither the environment nor the file may be
  // remembered from the first time. The $HOME inside the file has to be replaced by the real
  // folder.
  EXPECT_EQ(userDirectories({}).privateDir, "/data/tarnwick");
  EXPECT_EQ(userDirectories({}).sharedDir, home.path() / "Dokumente/Tarnwick");
}

}  // namespace
}  // namespace platform::desktop
