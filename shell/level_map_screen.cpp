/*
 * Builds the map anew from the save on each visit. A slot's frame shows the state of its level and
 * also decides whether a tap on it counts. startFin_ opens the slots after a short wait and closes
 * them at the first accepted tap, so further taps cannot start a second level.
 */
#include "shell/level_map_screen.h"

#include <string>

namespace shell {
namespace {

using runtime::On;

constexpr double MASK_WIDTH = 800;
/// So that the touch which opened the map cannot start a level.
constexpr runtime::Duration kTapsAcceptedAfter{200};
constexpr runtime::Duration kStartDelay{3};

enum MapFrame { kIdle = 1, kLive };
// The frames count up from 1, so kCompleted is 4; the order must match the frames of the slot
// clips.
enum SlotFrame { kLocked = 1, kOpen, kEntered, kCompleted };
enum PathMarkFrame { kDark = 1, kLit };
enum MuteFrame { kSoundOn = 1, kSoundOff };

SlotFrame lookOf(int level, const save::SaveObject& save) {
  // The furthest state wins: a level that is in both completed and arrIsAlreadyEntered gives
  // kCompleted.
  if (save.completed.contains(level)) return kCompleted;
  if (save.arrIsAlreadyEntered.contains(level)) return kEntered;
  return save.isWaitingTimeArr.contains(level) ? kOpen : kLocked;
}

}  // namespace

LevelMapScreen::LevelMapScreen(const Context& context, LevelHost& host, MoreGamesOffer& moreGames)
    : context_(context), host_(host), map_(context.shell["TGame1"]) {
  // Both the achievements screen and the tutorial return to the map when they are opened from
  // here.
  context.navigator.currLabel = screens::kMap;
  context.navigator.tutPage = screens::kMap;
  context.langChange();

  map_.gotoAndStop(kLive);
  // The timer belongs to the map's clip, so it cannot outlast the clip and touch a screen that has
  // been freed.
  map_.after(kTapsAcceptedAfter, [this] { startFin_ = true; });
  updateCoins(context);
  showSoundSwitch();
  wireButtons(moreGames);
  buildSlots();
  scroll_.emplace(map_["mapWindow.dragger"], runtime::TouchScroll::Axis::kHorizontal, MASK_WIDTH);

  context.save.gCount1 = context.save.completed.countUpTo(save::kLevelsOnMap);
  context.file.storeData1();
}

void LevelMapScreen::updateCoins(const Context& context) {
  context.shell["TGame1.earnbtn.txtCoins"].setText(std::to_string(context.save.totalCoins.get()));
}

void LevelMapScreen::wireButtons(MoreGamesOffer& moreGames) {
  Navigator& navigator = context_.navigator;
  // `navigator` is itself a reference, so [&] binds to the lasting object and not to a local of
  // this call.
  context_.onButton("TGame1.Homebtn", On::kClick, [&] { navigator.go(screens::kTitle); });
  context_.onButton("TGame1.acieveMc", On::kClick, [&] { navigator.go(screens::kAchievements); });
  context_.onButton("TGame1.moreGames", On::kClick, [&] { moreGames.offerAtOnce(); });
  context_.onButton("TGame1.earnbtn", On::kClick, [this] { context_.economy.coins.earnCoins(); });
  context_.onButton("TGame1.btnMute", On::kClick, [this] {
    context_.sound.switchBoth(!soundIsOn());
    showSoundSwitch();
  });
  map_["playbtn"].on(On::kRelease, [&] { navigator.go(screens::kTutorial); });
  map_["setting_mc"].on(On::kRelease, [&] {
    navigator.settinEnterr = true;
    navigator.go(screens::kSettings);
  });
}

void LevelMapScreen::buildSlots() {
  const runtime::Clip& road = map_["mapWindow.dragger.mcContainer"];
  for (int level = 1; level <= save::kLevelsOnMap; ++level) {
    const SlotFrame look = lookOf(level, context_.save);
    runtime::Clip& slot = road["a" + std::to_string(level)];
    slot.gotoAndStop(look);
    slot.on(On::kRelease, [this, level, &slot] { tapSlot(level, slot); });
    // A path mark leads on to the next slot, so the last slot has none: fifty slots, forty-nine
    // marks.
    if (level < save::kLevelsOnMap) {
      road["L" + std::to_string(level)].gotoAndStop(look == kCompleted ? kLit : kDark);
    }
  }
}

void LevelMapScreen::tapSlot(int level, const runtime::Clip& slot) {
  // A release that ends a scroll is no tap, hence the check of moved().
  if (!startFin_ || scroll_->moved() || slot.frame() == kLocked) return;
  startFin_ = false;
  map_.gotoAndStop(kIdle);
  map_.after(kStartDelay, [this, level] { host_.GameLoadfun(level); });
}

bool LevelMapScreen::soundIsOn() const {
  const auto switches = context_.sound.switches();
  // One switch is enough to count as on. With effects on and music off, the button shows kSoundOn
  // and a tap turns both off.
  return switches.effctsound || switches.bgsoundon;
}

void LevelMapScreen::showSoundSwitch() {
  map_["btnMute"].gotoAndStop(soundIsOn() ? kSoundOn : kSoundOff);
}

}  // namespace shell
