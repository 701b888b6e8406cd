// Pausing when the app loses the foreground or a panel covers the level, and resuming.
#pragma once

#include <functional>
#include <utility>

#include "shell/context.h"
#include "shell/level_host.h"

namespace shell {

class Lifecycle {
 public:
  Lifecycle(const Context& context, LevelHost& host) : context_(context), host_(host) {}

  /// From now on the shell reacts to the app's activation and deactivation.
  void listen();
  /// continueFun() leaves the level paused as long as this is true, as while the coins panel shows.
  void keepPausedWhile(std::function<bool()> covered) { covered_ = std::move(covered); }

  void deActivate();
  /// The pause popup stays until the player continues.
  void Activate();
  void continueFun();
  /// Pauses a loaded level without the popup.
  void userIdele1();

 private:
  /// Gives a paused level its clock and its input back.
  void UrateusFun();
  /// Lets the clock count again, and restarts the music.
  void soundreset();

  const Context& context_;
  LevelHost& host_;
  std::function<bool()> covered_ = [] { return false; };
  platform::Subscription activation_;
  platform::Subscription deactivation_;
};

}  // namespace shell
