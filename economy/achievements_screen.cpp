/*
 * Fills the achievements list from the save, marks the rows that are reached and pays a fixed
 * number of coins for each claim. Opening runs in two passes: the first works out progress and
 * sets the reached flags, the second reads those flags to dress the rows and wire their claims. A
 * claim changes the save, stores it and then dresses its row again through the same code.
 */
#include "economy/achievements_screen.h"

#include <array>
#include <utility>

namespace economy {
namespace {

constexpr int kRows = 8;
constexpr int kRewardCoins = 5;
constexpr double MASK_HEIGHT = 350;
constexpr double kOpeningScrollShare = 0.25;
constexpr runtime::Duration kOpeningScrollTime{800};
constexpr double kDimmed = 0.5;
/// The frames of a progress clip, and of the overall one for each achievement.
constexpr int kFullFrame = 100;
constexpr int kOverallFramesEach = 13;

struct Progress {
  int counter;  // The number in the name of the row's counter text.
  int steps;
  int framesEach = kFullFrame;
};

std::array<Progress, kRows> progressOf(const save::SaveObject& save) {
  // The position in this array is the row number that indexes the saved flags, while `counter`
  // only names a text clip, so the two part ways at row 7, whose counter is 8. A row is reached
  // once steps times frames gets to 100: five skip steps of 20 give 100, three hint steps of 34
  // give 102. The last two rows have 0 steps and stay unreached here.
  return {{{1, save.achieveFin1},
           {2, save.skipPuzz1, 20},
           {3, save.hintPuzz1, 34},
           {4, save.timeAchieve},
           {5, save.achieveFin25},
           {6, save.achieveFin26},
           {8, 0},
           {9, 0}}};
}

}  // namespace

void AchievementsScreen::open(const Context& context, Links& links, Action closeFun1) {
  context_ = &context;
  Clip& list = (*this)["mcContent"];
  scroll_.emplace(list, runtime::TouchScroll::Axis::kVertical, MASK_HEIGHT);
  // A quarter of what lies below the mask is scrolled in. A list whose bottom is at 750 has 400
  // hidden, so it moves up by 100.
  const double way = (list.bounds().bottom() - MASK_HEIGHT) * kOpeningScrollShare;
  list.tween(kOpeningScrollTime, {.position = list.pose.position - platform::Point{0, way},
                                  .ease = runtime::Ease::kExpoOut});
  // A release that ends a drag of the list must not open a store page.
  links.wireStoreButtons(list["mcContainer"], [this] { return !scroll_->moved(); });

  (*this)["txtCoins"].setText(context.balance());
  (*this)["close_btn"].on(On::kRelease, std::move(closeFun1));

  const int reached = showProgress();
  (*this)["_txt7"].setText(std::to_string(reached));
  (*this)["a1"].gotoAndStop(reached * kOverallFramesEach);
  // Must follow showProgress, which sets the `isAchieve` flags read here.
  for (int row = 1; row <= kRows; ++row) showClaimState(row);
  context.file.storeData1();
}

Clip& AchievementsScreen::part(const std::string& prefix, int number) const {
  return (*this)["mcContent.mcContainer." + prefix + std::to_string(number)];
}

int AchievementsScreen::showProgress() {
  int reached = 0;
  int row = 0;
  for (const auto& [counter, steps, framesEach] : progressOf(context_->save)) {
    part("a", ++row).gotoAndStop(steps * framesEach);
    part("_txt", counter).setText(std::to_string(steps));
    // An unreached row is passed over without clearing its flag, so an achievement once marked
    // stays marked.
    if (steps * framesEach < kFullFrame) continue;
    context_->save.isAchieve[row] = true;
    ++reached;
  }
  return reached;
}

void AchievementsScreen::showClaimState(int row) {
  const bool reached = context_->save.isAchieve[row];
  const bool claimed = context_->save.isAchieveGet[row];
  part("fmc", row).visible = !reached && !claimed;
  part("ac", row)["c1"].pose.alpha = reached ? 1 : kDimmed;
  if (claimed) {
    for (const char* prefix : {"claim", "ac", "inst", "a"}) part(prefix, row).pose.alpha = kDimmed;
  }
  // A claimed row is wired as well; onclickRFF6 turns its taps away.
  if (reached) part("claim", row).on(On::kRelease, [this, row] { onclickRFF6(row); });
}

void AchievementsScreen::onclickRFF6(int row) {
  save::SaveObject& save = context_->save;
  // Drags of the list end here too, and the claimed flag keeps a second tap from paying again.
  if (scroll_->moved() || save.isAchieveGet[row]) return;
  save.isAchieveGet[row] = true;
  save.totalCoins += kRewardCoins;
  // The flag and the coins are both set by now, so one write holds the whole claim.
  context_->file.storeData1();
  (*this)["txtCoins"].setText(context_->balance());
  showClaimState(row);
}

}  // namespace economy
