/*
 * Drives a level by the label of its current frame. boot() reads and checks the tables, handOver()
 * then fills the state from the save, and from there onFrame() sets up whichever screen has been
 * reached. Play lives in play_ from the "game" frame until completion, and calls from outside fall
 * back to the level, or do nothing, when there is no play.
 */
#include "engine/game_mc.h"

#include "engine/level_check.h"
#include "engine/level_screens.h"
#include "engine/play.h"

namespace engine {

void GameMc::boot(CommonCode& objCommon) {
  const auto tables = package().read(kLevelFile);
  if (!tables) throw runtime::PackageError("the package has no level tables");
  LevelTable table = readLevelTable(*tables);
  // Checked before level_ is filled, so tables that make this throw leave no level behind.
  checkLevel(table, package().library());
  level_.emplace(*this, std::move(table), objCommon);
}

void GameMc::handOver(int levelNumber, const save::Record& record) {
  levelNumber_ = levelNumber;
  level().state.sharedfun(record);
  on(On::kClick, [this](const runtime::Touch& touch) {
    if (play_) play_->zoomFun(touch.target.name());
  });
  gotoAndStop("empty");
}

void GameMc::onFrame(int /*frame*/) {
  // Until boot() has succeeded there is no level, and frames pass without effect.
  if (!level_) return;
  const auto& intro = level_->table.intro;
  if (label() == "empty") {
    gotoAndStop("start");
  } else if (label() == "start") {
    setUpTitle(*level_);
  } else if (label() == "inst") {
    setUpInstructions(*level_);
  } else if (label() == "game") {
    setUpPlay();
  } else if (completed()) {
    endPlay();
    setUpCompletion(*level_, levelNumber_);
  } else if (play_ && level_->view()) {
    play_->enter(*level_->view());
  } else if (intro && label() == intro->view) {
    promoload(*intro);
  }
}

void GameMc::setUpPlay() {
  if (const auto& intro = level_->table.intro; intro && !level_->state.isSet(intro->flag)) {
    // Set before the intro is shown: when it ends and returns to "game", this test fails and play
    // begins.
    level_->state.set(intro->flag);
    return gotoAndStop(intro->view);
  }
  if (play_) throw runtime::PackageError("play has begun already");
  level_->stopAllSounds();
  (*this)["zoomUI"].add("gameZoom", "mcGameZoom");
  play_ = std::make_shared<Play>(*level_);
  play_->startgame();
}

void GameMc::endPlay() {
  // Completion can be reached with no play running, and after the move below play_ is empty, so a
  // repeated call ends here.
  if (!play_) return;
  play_->end();
  // One of its own handlers may be what has led here, so it is freed a moment later.
  after({}, [ended = std::move(play_)] {});
}

void GameMc::promoload(const IntroRule& intro) {
  promo_.emplace(stage());
  // On an error the level goes straight to "game"; the intro's flag is already set, so play starts
  // without it.
  promo_->loadFromApp(intro.package,
                      {.onComplete =
                           [this, &intro](std::unique_ptr<Clip> root) {
                             if (alive()) (*this)[intro.package].add(std::move(root));
                           },
                       .onError = [this](const std::string&) { gotoAndStop("game"); }});
}

void GameMc::removel() {
  if (play_) return play_->removel();
  if (level_) level_->stopAllSounds();
}

void GameMc::rearm() {
  if (play_) play_->rearm();
}

// Before play begins, only the pause flag on the bridge needs clearing.
void GameMc::unpause() { play_ ? play_->unpause() : level().objCommon.funpausegame(); }

void GameMc::updatecoins() {
  if (play_) play_->bar().updatecoins();
}

Level& GameMc::level() {
  if (!level_) throw runtime::PackageError("the level has not been handed over");
  return *level_;
}

Play& GameMc::currentPlay() {
  if (!play_) throw runtime::PackageError("the level is not in play");
  return *play_;
}

}  // namespace engine
