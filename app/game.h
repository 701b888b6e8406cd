// The whole game on some platform. A main loop, or the driver, gives it input and time.
#pragma once

#include <optional>

#include "app/stand_ins/stand_ins.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "runtime/renderer.h"
#include "runtime/stage.h"

namespace app {

class Game {
 public:
  /// Starts the shell. Throws runtime::PackageError if its package cannot be loaded.
  Game(platform::Platform& platform, platform::Settings settings);

  void handle(const platform::InputEvent& event);
  /// Runs the timers and the frame that are due.
  void update() { stage_.update(); }
  /// Draws if the picture has changed and the app is in the foreground. Tells whether it did.
  bool render();

  /// One turn of a main loop: sleeps until there is input or something is due, and deals with it.
  void turn();

  runtime::Stage& stage() { return stage_; }
  runtime::Renderer& renderer() { return renderer_; }

 private:
  runtime::Duration timeToSleep() const;

  platform::Platform& platform_;
  const platform::Settings settings_;
  runtime::Stage stage_;
  stand_ins::StandIns standIns_{stage_};
  runtime::Renderer renderer_;
  bool active_ = true;
  bool drawInBackground_ = false;
  bool hadInput_ = false;
};

}  // namespace app
