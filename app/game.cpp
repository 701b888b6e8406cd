/*
 * Joins the stage, the renderer and the platform into a loop that sleeps when there is nothing to
 * do. A turn draws, waits for input or the next due time, hands the events to the stage, polls the
 * platform and then runs what is due. Flags set while handling events tell the next turn whether
 * to draw and whether to refresh the pointer.
 */
#include "app/game.h"

#include <utility>

#include "app/class_table.h"

namespace app {
namespace {

using runtime::Duration;

constexpr Duration kSleepWhileLoading{4};
constexpr Duration kLongestSleep{60'000};

}  // namespace

// The stage's class table refers to `settings_`, so that member must stay declared before
// `stage_`: it is then built first and destroyed last.
Game::Game(platform::Platform& platform, platform::Settings settings)
    : platform_(platform),
      settings_(std::move(settings)),
      stage_(platform, classTable(settings_)),
      renderer_(platform.canvas) {
  const auto path = platform.files.appDir() / "shell";
  try {
    stage_.root().add(stage_.makeRoot(runtime::Package::open(path)));
  } catch (const runtime::PackageError& error) {
    // Adds the path, which the caller could not otherwise tell, and keeps the type that callers
    // catch.
    throw runtime::PackageError(path.string() + ": " + error.what());
  }
}

void Game::handle(const platform::InputEvent& event) {
  if (std::holds_alternative<platform::Activate>(event)) active_ = true;
  if (std::holds_alternative<platform::Deactivate>(event)) active_ = false;
  if (std::holds_alternative<platform::RedrawNeeded>(event)) renderer_.invalidate();
  // The pause popup is drawn once, and a window that is uncovered must not stay blank.
  drawInBackground_ = drawInBackground_ || !std::holds_alternative<platform::FingerMove>(event);
  if (std::holds_alternative<platform::BackKey>(event) && standIns_.takeBackKey()) return;
  hadInput_ = true;
  stage_.handle(event);
}

// The background flag is cleared on each call, even when the app is active, so one event pays for
// one draw in the background at most.
bool Game::render() {
  // Start-up goes on behind other windows: the frame rate drops only once the shell can pause.
  const bool wanted = std::exchange(drawInBackground_, false) || active_ || stage_.frameRate() > 0;
  return wanted && renderer_.render(stage_);
}

void Game::turn() {
  const bool drew = render();
  // The exchange stands first so that the flag is reset even when something was drawn.
  if (std::exchange(hadInput_, false) || drew) platform_.input.showHand(stage_.pointer().invited());
  for (const platform::InputEvent& event : platform_.input.wait(timeToSleep())) {
    // Once an event has made the app quit, the rest of the batch is dropped.
    if (!platform_.app.quitting()) handle(event);
  }
  if (platform_.app.quitting()) return;
  platform_.poll();
  update();
}

Duration Game::timeToSleep() const {
  const Duration longest = platform_.busy() ? kSleepWhileLoading : kLongestSleep;
  const auto due = stage_.nextDue();
  // Something due in 30 ms gives a sleep of 30 ms, or of 4 ms while the platform is busy;
  // something overdue gives 0 rather than a negative wait.
  return due ? std::clamp(*due - platform_.clock.sinceStart(), Duration(0), longest) : longest;
}

}  // namespace app
