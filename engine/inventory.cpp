/*
 * Draws the held items as a scrolling column and flies a newly taken one into it. Changes go to
 * the level's state first; refresh() then copies the state's item list onto the fixed set of
 * slots, hiding those that are empty, examined or still awaiting their picture. The slider reports
 * a position from 0 to 1, which update() turns into a container offset, and settle() rounds that
 * offset to whole rows when the handle is dropped or the number of wells changes.
 */
#include "engine/inventory.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/stage.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using platform::Point;

constexpr double kSlotSide = 62;
constexpr double kSlotPitch = 69;
constexpr Point kFirstSlot{37, 31};
constexpr double kWindowHeight = 410;
constexpr int kWellsInWindow = 6;
constexpr auto kFlightTime = 500ms;
constexpr auto kPopInTime = 200ms;
constexpr auto kScrollTime = 500ms;
constexpr double kScaleOnArrival = 0.5;
constexpr double kIdleScrollbarAlpha = 0.25;
// The lens on the slot of an item that opens in close-up, inside the slot's lower right corner.
constexpr Point kLookCloserMark{19.5, 19.5};
// With a row's top at the window's top, the window holds that row and the next ones whole.
static_assert(kFirstSlot.y - kSlotSide / 2 + (kWellsInWindow - 1) * kSlotPitch + kSlotSide <=
              kWindowHeight);

// Index 0 lies at y 31 and index 2 at 31 + 2 * 69 = 169. These are centres, so a slot reaches 31
// further up and down.
Point placeOf(std::ptrdiff_t index) {
  return kFirstSlot + Point{0, kSlotPitch * static_cast<double>(index)};
}

/// The offset nearest `scrolled` at which no slot is cut by the window: a row's top at the window's
/// top, or the content's end at its bottom.
double restNear(double scrolled, double overflow) {
  // With 100 scrolled and an overflow of 135, the row is 69 and the next 135: 31 is less than 35,
  // so it rests at 69. With an overflow of 110 the next is 110, only 10 away, and wins.
  const double row = std::floor(scrolled / kSlotPitch) * kSlotPitch;
  const double next = std::min(row + kSlotPitch, overflow);
  return scrolled - row <= next - scrolled ? row : next;
}

Point travelIn(const Clip& scrollbar) {
  return {0, scrollbar["mcTrack"].bounds().height - scrollbar["mcTrack.mcDrag"].bounds().height};
}

}  // namespace

// The initialisers lean on the order of the members: the wells are looked up in the container, and
// the slider needs the scrollbar to exist.
Inventory::Inventory(Level& level)
    : level_(level),
      mcContainer_(level.gameMc["mcContent.mcContainer"]),
      wells_(mcContainer_["inventoryUI"]),
      mcScrollbar_(level.gameMc.add("Scrollbar", "mcScrollbar")),
      slider_(mcScrollbar_["mcTrack"], mcScrollbar_["mcTrack.mcDrag"], travelIn(mcScrollbar_),
              [this](double position) { update(position); }) {
  slider_.setOnDrop([this] { settle(); });
  for (int number = 1; number <= LevelState::kSlots; ++number) {
    Clip& slot = mcContainer_.add("tweenMc1", "i" + std::to_string(number));
    slot.touchMode = runtime::TouchMode::kSelf;
    slot.touchArea = platform::Rect{-kSlotSide / 2, -kSlotSide / 2, kSlotSide, kSlotSide};
    slot.add("LookCloserMark", "lookCloser").pose.position = kLookCloserMark;
    slots_.push_back(&slot);
    sendHome(slot);
  }
  level_.state.restore();
  refresh();
}

void Inventory::clickFunction(int item, const std::vector<int>& usedUp) {
  // The flag outlasts the item, so an item that was taken and used up since is still refused here.
  if (level_.state.isSet(takenFlag(item))) return;
  for (const int spent : usedUp) level_.state.rearrange(spent);
  level_.state.SetFrame(item);
  level_.achieve(takenFlag(item));

  // While the item is in this set refresh() keeps its slot hidden, so it does not show in the
  // panel before the picture lands.
  flying_.insert(item);
  slider_.setPosition(0);
  refresh();
  update(0);
  // update(0) has just started a scroll to the top. It is cut short and the container put there at
  // once, so the first slot is in place for the arrival.
  mcContainer_.stopTween();
  mcContainer_.pose.position = {};

  Clip& picture = level_.gameMc.add("tweenMc1");
  picture.gotoAndStop(item);
  picture.touchMode = runtime::TouchMode::kNone;
  picture.pose.position = level_.gameMc.fromStage(picture.stage().pointer().position());
  // Input stays locked through the flight and the pop-in; OncompleteFunction() ends the lock. The
  // container is the holder, so the lock also ends with it.
  level_.enablefalse(mcContainer_);
  const runtime::TweenTarget entry{.position = picture.positionOf(level_.gameMc["pobjMc"]),
                                   .scale = kScaleOnArrival};
  // The picture is a child of the GameMc and can outlive the container. The lease tells whether
  // the panel still stands before this object is touched.
  picture.tween(kFlightTime, entry, [this, &picture, item, inPlay = mcContainer_.lease()] {
    picture.remove();
    if (!inPlay.expired()) OncompleteFunction(item);
  });
}

void Inventory::OncompleteFunction(int item) {
  flying_.erase(item);
  refresh();
  // The arriving item is taken to be in the first slot, the one that the scroll to the top has
  // brought into view.
  Clip& slot = *slots_.front();
  slot.pose.scaleX = slot.pose.scaleY = 0;
  slot.tween(kPopInTime, {.scale = 1}, [this] { level_.enabletrue(); });
}

void Inventory::visiblefalse(int item) {
  level_.state.rearrange(item);
  refresh();
}

void Inventory::setExamined(int item) {
  if (std::exchange(examined_, item) != item) refresh();
}

void Inventory::sendHome(Clip& slot) const {
  slot.pose.position = placeOf(std::ranges::find(slots_, &slot) - slots_.begin());
}

void Inventory::refresh() {
  const std::vector<int> items = level_.state.items();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const bool holds = i < items.size();
    if (holds) slots_[i]->gotoAndStop(items[i]);
    (*slots_[i])["lookCloser"].visible = holds && level_.table.viewExamining(items[i]);
    slots_[i]->visible = holds && items[i] != examined_ && !flying_.contains(items[i]);
  }
  // Six wells at least, even with no items. The wells are rebuilt only when their number changes,
  // so a mere change of items leaves the scroll position alone.
  const auto needed = std::max<std::ptrdiff_t>(kWellsInWindow, std::ssize(items));
  if (needed == std::ssize(wells_.children())) return;
  wells_.removeChildren();
  for (std::ptrdiff_t i = 0; i < needed; ++i) wells_.add("invUI").pose.position = placeOf(i);
  settle();
}

// Eight wells end at 31 + 7 * 69 + 31 = 545, which is 135 beyond the window. Six end at 407, which
// gives 0.
double Inventory::overflow() const {
  const double height = placeOf(std::ssize(wells_.children()) - 1).y + kSlotSide / 2;
  return std::max(0.0, height - kWindowHeight);
}

void Inventory::settle() {
  // Without overflow there is nothing to round, and the division below would be by zero.
  if (const double overflow = this->overflow(); overflow > 0) {
    const double scrolled = std::round(overflow * slider_.position());
    slider_.setPosition(restNear(scrolled, overflow) / overflow);
  }
  update(slider_.position());
}

void Inventory::update(double position) {
  const double overflow = this->overflow();
  const double scrolled = std::round(overflow * position);
  mcContainer_.tween(kScrollTime,
                     {.position = Point{0, -scrolled}, .ease = runtime::Ease::kExpoOut});

  // Content that fits leaves the handle nowhere to go, so it returns to the top and the track is
  // dimmed.
  if (overflow == 0) slider_.setPosition(0);
  mcScrollbar_["mcTrack"].pose.alpha = overflow == 0 ? kIdleScrollbarAlpha : 1;
  mcScrollbar_["moreAbove"].visible = scrolled > 0;
  mcScrollbar_["moreBelow"].visible = scrolled < overflow;
}

}  // namespace engine
