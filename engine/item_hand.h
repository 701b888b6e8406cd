// What the finger does with the inventory's slots: naming, dragging, dropping and examining items.
#pragma once

#include <functional>

#include "engine/inventory.h"

namespace engine {

class ItemHand {
 public:
  struct Actions {
    std::function<void(int item)> name;  ///< 0 for none.
    std::function<void(int item, const ViewRule& view)> examine;
    std::function<void(int item, const platform::Rect& where)> drop;
  };

  ItemHand(Level& level, Inventory& inventory, Actions actions);

  /// While it is not armed the slots do not answer, and no item is held.
  void setArmed(bool armed);

 private:
  void downFun(Clip& slot);
  void upFun();
  /// Puts the held slot back without trying any rule.
  void upFun1();

  Level& level_;
  Inventory& inventory_;
  Actions actions_;
  bool armed_ = false;
  Clip* globalMc_ = nullptr;  // The slot that is held.
  int CFrameL_ = 0;           // Its item.
};

}  // namespace engine
