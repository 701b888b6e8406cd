/*
 * Deactivation shows the popup, pauses and saves a loaded level, and stops the frames. Activation
 * only starts the frames again; the level itself waits for continueFun().
 */
#include "shell/lifecycle.h"

#include "engine/game_mc.h"
#include "runtime/stage.h"

namespace shell {

void Lifecycle::listen() {
  runtime::Stage& stage = context_.shell.stage();
  activation_ = stage.onActivate.add([this] { Activate(); });
  deactivation_ = stage.onDeactivate.add([this] { deActivate(); });
  context_.shell["popupMc.continu"].on(runtime::On::kClick, [this] { continueFun(); });
}

void Lifecycle::deActivate() {
  context_.showPopup("popupMc");
  if (auto* level = host_.level(); level && level->gameMc().inPlay()) level->gameMc().removel();
  userIdele1();
  context_.shell.stage().setFrameRate(0);
}

void Lifecycle::Activate() { context_.shell.stage().setFrameRate(runtime::Stage::kFrameRate); }

void Lifecycle::continueFun() {
  context_.hide("popupMc");
  context_.sound.btnSoundFun();
  if (!host_.level()) return;
  // The level is rearmed even under an open panel; only soundreset() is held back then.
  UrateusFun();
  if (!covered_()) soundreset();
}

void Lifecycle::userIdele1() {
  context_.sound.stopAll();
  if (!host_.level()) return;
  host_.level()->objCommon.pausevar = true;
  host_.storeProgress();
}

// This and soundreset() need a loaded level, which continueFun() has checked before it calls them.
void Lifecycle::UrateusFun() { host_.level()->gameMc().rearm(); }

void Lifecycle::soundreset() { host_.level()->gameMc().unpause(); }

}  // namespace shell
