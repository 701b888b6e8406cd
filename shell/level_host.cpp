/*
 * Carries a level from the tap on the map to its unloading. GameLoadfun notes the number and shows
 * the loading screen, loadComple puts the loaded root into `MC`, and MainMenu saves and returns to
 * the map. ssst_ ties these steps together, as records are stored under it.
 */
#include "shell/level_host.h"

#include <utility>

#include "engine/game_mc.h"

namespace shell {

void LevelHost::GameLoadfun(int number) {
  context_.sound.btnSoundFun();
  // Set before go(), because the loading screen reads ssst() as soon as it is built.
  ssst_ = number;
  context_.save.arrIsAlreadyEntered.appendIfMissing(number);
  context_.navigator.go(screens::kLevel);
  context_.file.storeData1();
}

void LevelHost::loadComple(std::unique_ptr<runtime::Clip> root) {
  runtime::Clip& holder = context_.shell["MC"];
  try {
    // Taken before root is moved from; the move hands over ownership only, so the reference stays
    // valid.
    auto& loaded = root->as<engine::LevelRootMc>();
    holder.add(std::move(root));
    MainRefMc_ = &loaded;
    fill(loaded.objCommon);
    loaded.getAccess(*this, {}, context_.save.languge, ssst_);
  } catch (const runtime::PackageError&) {
    holder.removeChildren();
    throw;
  }
}

void LevelHost::fill(engine::CommonCode& bridge) {
  const save::SaveObject& save = context_.save;
  bridge.rootAccess = this;
  bridge.languge = save.languge;
  bridge.dontshow_hintvar = save.dontshow_hintvar;
  bridge.dontshow_videovar = save.dontshow_videovar;
  bridge.dontshow_skipvar = save.dontshow_skipvar;
}

void LevelHost::storeProgress() {
  if (level()) return storeData1(level()->gameMc().record());
  context_.file.storeData1();
}

void LevelHost::storeData1(save::Record data) { context_.file.storeData1(ssst_, std::move(data)); }

void LevelHost::shared_object(int number, int timeValue) {
  completion_.shared_object(number, timeValue, level()->gameMc().completionHolder());
}

void LevelHost::ClearShar() { level()->gameMc().clean(); }

void LevelHost::MainMenu() {
  context_.sound.stopAll();
  // A completed level is stored with an empty record, while an unfinished one is stopped first and
  // then stored as it stands.
  if (level() && level()->gameMc().completed()) {
    storeData1({});
  } else if (level()) {
    level()->gameMc().removel();
    storeProgress();
  }
  context_.economy.moveRefill.levelUnloaded();
  // `MC` goes with its frame, and the level with it.
  context_.navigator.go(screens::kMap);
}

void LevelHost::playNextLevel() {
  // MainMenu saves under the old ssst_, so it must run first: from level 7, the record goes to 7
  // and then 8 loads.
  MainMenu();
  GameLoadfun(ssst_ + 1);
}

void LevelHost::setSoundSwitches(engine::SoundSwitches switches) {
  context_.sound.setForThisRun(switches);
}

void LevelHost::deductMovevideoPuzzleCoins(std::function<void(bool granted)> answer) {
  context_.economy.moveRefill.deductMovevideoPuzzleCoins(std::move(answer));
}

void LevelHost::openFeedbackPage() {
  context_.platform.links.open(context_.settings.pages.feedback);
}

}  // namespace shell
