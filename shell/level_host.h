// Starts a level, hands it over once it is loaded, answers it while it runs, and unloads it.
#pragma once

#include <memory>

#include "engine/host.h"
#include "engine/level_root_mc.h"
#include "shell/completion.h"
#include "shell/context.h"

namespace shell {

class LevelHost : public engine::Host {
 public:
  LevelHost(const Context& context, Completion& completion)
      : context_(context), completion_(completion) {}

  /// The number of the level that is loading, running or was played last; 0 before the first.
  int ssst() const { return ssst_; }
  /// The root in `MC`, or null while no level is loaded.
  engine::LevelRootMc* level() const { return MainRefMc_.get(); }

  /// Goes from the level map to the loading screen.
  void GameLoadfun(int number);
  /// The hand-over. Throws runtime::PackageError, leaving `MC` empty, if the level is not sound.
  void loadComple(std::unique_ptr<runtime::Clip> root);
  /// Writes the save file, with the record of the level if one is loaded.
  void storeProgress();

  void responseFun() override { context_.economy.analytics.Stats_Leve_Loading(ssst_); }
  save::Record Game(int number) override { return context_.save.Game(number); }
  void storeData1(save::Record data) override;

  void shared_object(int number, int timeValue) override;
  void ClearShar() override;
  void MainMenu() override;
  void playNextLevel() override;

  engine::SoundSwitches soundSwitches() const override { return context_.sound.switches(); }
  void setSoundSwitches(engine::SoundSwitches switches) override;

  int totalCoins() const override { return context_.save.totalCoins; }
  void earnCoins() override { context_.economy.coins.earnCoins(); }
  void deductMovevideoPuzzleCoins(std::function<void(bool granted)> answer) override;

  void walkthroughFun() override { context_.economy.links.walkthroughFun(ssst_); }
  void NativerUrl(const std::string& page) override { context_.economy.links.NativerUrl(page); }
  void openFeedbackPage() override;
  void rateusFun() override { context_.economy.links.rateusFun(); }

 private:
  void fill(engine::CommonCode& bridge);

  const Context& context_;
  Completion& completion_;
  int ssst_ = 0;
  runtime::Ref<engine::LevelRootMc> MainRefMc_;
};

}  // namespace shell
