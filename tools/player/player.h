// A player with a device of their own, for tests that play the game.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "save/value.h"
#include "tools/driver/driver.h"
#include "tools/player/scratch_folder.h"

namespace player {

/// `player->tap("start_mc")` works the game through its driver, and launches it if it is not
/// running. The packages are the build's: a test program depends on the package_* targets that it
/// needs. Whatever cannot be done throws driver::DriverError.
class Player {
  ScratchFolder home_;  // Declared before `options`, which names it.

 public:
  Player();

  // These take effect at the next launch. The wall clock carries on from one run to the next.
  platform::Settings settings;
  platform::headless::HeadlessOptions options;

  driver::Driver& operator*();
  driver::Driver* operator->() { return &**this; }

  /// Ends the game with no notice.
  void kill();
  /// Kills the game and launches it again, at its logo.
  void restart();
  /// The same, but the app's private files are gone; shared storage stays.
  void reinstall();

  /// Lets time pass until the condition holds.
  void waitUntil(const std::function<bool()>& condition,
                 runtime::Duration limit = std::chrono::seconds(60));

  // Each of these goes by touch, from start-up or from any screen on the way to its own.

  /// Waits for the language page or the hub.
  void finishStartUp();
  /// Also closes the gift intro.
  void toHub();
  void toTitle();
  /// The map then takes taps.
  void toMap();
  /// Scrolls to the slot and taps it; the loading screen then shows.
  void chooseLevel(int level);
  /// Goes on until the level shows its title.
  void toLevel(int level);

  /// The save file as it is on the disk; an empty record if there is none that can be read.
  save::Record saved() const;
  save::Record backedUp() const;
  /// Writes a save file of these keys for the next launch. It is that of a returning player unless
  /// the keys say otherwise: `tcoin` 0, and the language page and the profile page passed.
  void seedSave(const save::Record& keys = {});
  platform::Path savePath() const;
  platform::Path backupPath() const;

  /// Takes all that has left the app since the last call, and gives the events of one kind.
  template <class Event>
  std::vector<Event> take() {
    std::vector<Event> found;
    for (const auto& event : (**this).events()) {
      if (const auto* one = std::get_if<Event>(&event)) found.push_back(*one);
    }
    return found;
  }
  /// The same, for the addresses that were opened.
  std::vector<std::string> openedUrls();

 private:
  std::unique_ptr<driver::Driver> driver_;
};

}  // namespace player
