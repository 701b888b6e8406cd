// One level on a stage of its own, with a host that only keeps its saved game.
#pragma once

#include <functional>

#include "engine/game_mc.h"
#include "engine/host.h"
#include "tools/fuzz/rig.h"

namespace fuzz {

class LevelSession : engine::Host {
 public:
  /// Hands the level over with that saved game, and presses Load on its title.
  LevelSession(Rig& rig, const std::shared_ptr<const runtime::Package>& package, int number,
               save::Record game);

  engine::GameMc& gameMc() const { return *gameMc_; }
  /// Taps and drags across the view and the inventory, and lets some time pass.
  void fumble();
  /// What the level has stored last.
  const save::Record& game() const { return game_; }

 private:
  save::Record Game(int) override { return game_; }
  void storeData1(save::Record data) override { game_ = std::move(data); }
  engine::SoundSwitches soundSwitches() const override { return {false, false}; }
  int totalCoins() const override { return 0; }
  void responseFun() override {}
  void shared_object(int, int) override {}
  void ClearShar() override {}
  void MainMenu() override {}
  void playNextLevel() override {}
  void setSoundSwitches(engine::SoundSwitches) override {}
  void earnCoins() override {}
  void deductMovevideoPuzzleCoins(std::function<void(bool)>) override {}
  void walkthroughFun() override {}
  void NativerUrl(const std::string&) override {}
  void openFeedbackPage() override {}
  void rateusFun() override {}

  Rig& rig_;
  save::Record game_;
  runtime::Stage stage_;
  engine::GameMc* gameMc_;
};

}  // namespace fuzz
