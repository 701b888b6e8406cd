// A level's main timeline. Its labelled frames are the views; it hands each to whoever sets it up.
#pragma once

#include <memory>
#include <optional>

#include "engine/level.h"
#include "runtime/package_loader.h"
#include "save/value.h"

namespace engine {

class Play;

class GameMc : public Clip {
 public:
  /// Reads and checks the package's tables, or throws runtime::PackageError.
  void boot(CommonCode& objCommon);
  /// Brings up the title, with the level's saved game.
  void handOver(int levelNumber, const save::Record& record);

  // For the shell.

  /// False on the title, the instructions, the intro and the completion view.
  bool inPlay() const { return play_ != nullptr; }
  bool completed() const { return label() == "cong"; }
  /// Stops all sound, the clock and the input.
  void removel();
  /// Starts the clock and the input again.
  void rearm();
  /// Lets the clock count and the music play, unless the level's own pause overlay still shows.
  void unpause();
  save::Record record() const { return level_->state.record(); }
  /// Replaces the record by an empty one, and stores that.
  void clean() { level_->clean(); }
  /// `mccs` of the completion panel, or null.
  Clip* completionHolder() const { return find("congUI.mcGameCong.mccs"); }
  void updatecoins();

  // For the level's own clips. These throw runtime::PackageError when asked too early.

  Level& level();
  Play& currentPlay();

 private:
  void onAdded() override { stop(); }
  void onFrame(int frame) override;
  void setUpPlay();
  void endPlay();
  void promoload(const IntroRule& intro);

  std::optional<Level> level_;
  std::shared_ptr<Play> play_;
  std::optional<runtime::PackageLoader> promo_;
  int levelNumber_ = 0;
};

}  // namespace engine
