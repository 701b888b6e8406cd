// One stretch of play, from the set-up view to the completion, and the ways between its views.
#pragma once

#include <string>

#include "engine/inventory.h"
#include "engine/item_hand.h"
#include "engine/play_bar.h"
#include "engine/scene.h"

namespace engine {

/// Made on the view "game". Its parts hold on to clips that every view of play shows, so end() must
/// be called when the timeline leaves them; after that it may only be destroyed.
class Play {
 public:
  explicit Play(Level& level);

  /// Starts the clock and the input, and shows the view to resume.
  void startgame();
  void enter(const ViewRule& view);
  /// Any click in the level, by the name of what was clicked.
  void zoomFun(const std::string& name);

  /// Stops the clock and the input; rearm() and unpause() undo it, unless the game is over.
  void removel();
  void rearm();
  void unpause();
  void end();

  Inventory& inventory() { return inventory_; }
  PlayBar& bar() { return bar_; }
  Scene& scene() { return scene_; }

 private:
  void examine(int item, const ViewRule& view);
  /// Uses up the examined items whose work is done.
  void innerWindowFunc();
  const ViewRule& shownView() const;
  std::string backFrame() const;

  Level& level_;
  Inventory inventory_;
  PlayBar bar_;
  Scene scene_;
  ItemHand hand_;
  std::string lastFrame_;  // Where the examine view was opened from.
  bool armed_ = false;
  bool over_ = false;
};

}  // namespace engine
