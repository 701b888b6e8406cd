// The panel of held items: its slots, its scrolling, and the flight of a taken item into it.
#pragma once

#include <set>
#include <vector>

#include "engine/level.h"
#include "runtime/slider.h"

namespace engine {

/// The slots only show what the level's state holds.
class Inventory {
 public:
  explicit Inventory(Level& level);

  /// Takes an item, and with it uses `usedUp` up. The state has it all at once; the flight is only
  /// for the eye. An item that has been taken before is not given again.
  void clickFunction(int item, const std::vector<int>& usedUp = {});
  /// Uses an item up, if it is held. The caller stores the game.
  void visiblefalse(int item);
  /// Hides the slot of the item whose close-up is showing; 0 for none.
  void setExamined(int item);

  /// `i1` to `i49`. A slot's frame is its item.
  const std::vector<Clip*>& slots() const { return slots_; }
  void sendHome(Clip& slot) const;
  Clip& scrollbar() const { return mcScrollbar_; }

 private:
  void refresh();
  void OncompleteFunction(int item);
  /// Scrolls to a position from 0 to 1, and shows on which side more items lie.
  void update(double position);
  /// Scrolls to the place nearest the handle where every slot in the window is whole.
  void settle();
  /// How far the content reaches beyond the window.
  double overflow() const;

  Level& level_;
  Clip& mcContainer_;
  Clip& wells_;
  Clip& mcScrollbar_;
  runtime::Slider slider_;
  std::vector<Clip*> slots_;
  std::set<int> flying_;
  int examined_ = 0;
};

}  // namespace engine
