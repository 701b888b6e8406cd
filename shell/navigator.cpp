/*
 * Shows a screen by moving the shell to its labelled frame.
 */
#include "shell/navigator.h"

#include "runtime/stage.h"

namespace shell {

Navigator::Navigator(runtime::Clip& shell) : shell_(shell) {
  const auto unlock = [this] { shell_.unlockInput(); };
  shell.stage().pointer().watch(shell, {.onRelease = unlock, .onLeave = unlock});
}

void Navigator::go(std::string_view screen) {
  // Locks before the jump, so the new screen never sees the old touch; release or leave unlocks.
  ignoreRestOfTouch();
  shell_.gotoAndStop(screen);
}

void Navigator::ignoreRestOfTouch() {
  if (shell_.stage().pointer().pressed()) shell_.lockInput(shell_);
}

}  // namespace shell
