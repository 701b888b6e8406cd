// The view being shown: its clips, its help and its Eye, built from the flags at every entry.
#pragma once

#include <map>
#include <memory>

#include "engine/eye_collector.h"
#include "engine/help_buttons.h"
#include "engine/inventory.h"
#include "engine/scene_clip.h"

namespace engine {

class Scene : private Surroundings {
 public:
  Scene(Level& level, Inventory& inventory, runtime::Action onPlayOver);

  /// The timeline has just come to the view.
  void enter(const ViewRule& view);
  void clear();

  /// Applies the first DropRule that fits an item released at `where` on the stage.
  void drop(int item, const platform::Rect& where);
  /// Brings back the bar and the inventory that a puzzle view has hidden.
  void revealBar();

 private:
  void refreshHint(bool stepHidesIt) override { help_.refreshHint(stepHidesIt); }
  void openWayBack() override;
  void stopPlay() override { onPlayOver_(); }

  void showInterface(bool bar, bool scrollbar);
  void hideClosedWays();
  void settleClips(const ViewRule& view);
  bool tryDrop(const DropRule& rule, int item, const platform::Rect& where);
  void skipPuzzle();

  Level& level_;
  Inventory& inventory_;
  runtime::Action onPlayOver_;
  EyeCollector eye_;
  HelpButtons help_;
  std::map<std::string, std::weak_ptr<SceneClip>> active_;
};

}  // namespace engine
