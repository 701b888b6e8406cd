// tarnwick: the game in a desktop window.
#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "app/settings.h"
#include "platform/desktop/desktop_platform.h"

namespace {

void play(const app::Options& options) {
  const platform::Path folder = app::programDirectory();
  const app::Settings settings = app::loadSettings(folder / "settings.toml", options.settings);
  const platform::Path packages = folder / "packages";
  platform::desktop::DesktopPlatform desktop(
      "Tarnwick", options.home ? platform::Directories::under(*options.home, packages)
                               : platform::desktop::userDirectories(packages));
  app::Game game(desktop.services(), settings);
  while (!desktop.services().app.quitting()) {
    try {
      game.turn();
    } catch (const runtime::PackageError& error) {
      // A level from the server that lacks something must not take the player's session with it.
      std::cerr << "tarnwick: " << error.what() << "\n";
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    play(app::parseOptions(app::Program::kGame, {argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "tarnwick: " << error.what() << "\n";
    return 1;
  }
}
