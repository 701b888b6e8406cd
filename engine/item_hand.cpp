/*
 * Turns presses on the inventory's slots into the three actions its owner supplies. A press either
 * opens a close-up or lifts the slot into a drag; the release then reports the item and where it
 * was dropped. globalMc_ is set from lift to put-back, and upFun1() is the single way to end a
 * hold.
 */
#include "engine/item_hand.h"

#include <utility>

#include "runtime/stage.h"

namespace engine {

ItemHand::ItemHand(Level& level, Inventory& inventory, Actions actions)
    : level_(level), inventory_(inventory), actions_(std::move(actions)) {
  for (Clip* slot : inventory.slots()) {
    slot->on(On::kPress, [this, slot] { downFun(*slot); });
    slot->on(On::kOver, [this, slot] { actions_.name(armed_ ? slot->frame() : 0); });
    slot->on(On::kOut, [this] { actions_.name(0); });
  }
  level.gameMc.stage().pointer().watch(
      *inventory.slots().front(),
      {.onRelease = [this] { upFun(); }, .onLeave = [this] { upFun1(); }});
}

void ItemHand::setArmed(bool armed) {
  armed_ = armed;
  // Disarming in mid-drag puts the slot back without a drop.
  if (!armed) upFun1();
}

void ItemHand::downFun(Clip& slot) {
  if (!armed_ || globalMc_) return;
  // The pointer may have rested here while the slot changed its item.
  actions_.name(slot.frame());
  if (const ViewRule* view = level_.table.viewExamining(slot.frame())) {
    return actions_.examine(slot.frame(), *view);
  }
  globalMc_ = &slot;
  CFrameL_ = slot.frame();
  slot.lifted = true;
  slot.stage().pointer().startDrag(slot);
}

void ItemHand::upFun() {
  if (!globalMc_) return;
  // An animation that ended meanwhile may have moved the items on, or locked the level.
  const bool counts =
      globalMc_->visible && globalMc_->frame() == CFrameL_ && !level_.gameMc.locked();
  // Measured before upFun1() sends the slot home, or the drop would be tried at the slot's own
  // place.
  const platform::Rect where = globalMc_->stageBounds();
  upFun1();
  actions_.name(0);
  if (counts) actions_.drop(CFrameL_, where);
}

void ItemHand::upFun1() {
  // Cleared first, so a repeated call finds nothing held and returns.
  Clip* slot = std::exchange(globalMc_, nullptr);
  if (!slot) return;
  slot->stage().pointer().stopDrag();
  slot->lifted = false;
  inventory_.sendHome(*slot);
}

}  // namespace engine
