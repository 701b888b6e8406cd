#include "economy/achievements.h"

#include <optional>

namespace economy {
namespace {

using namespace std::chrono_literals;

constexpr platform::Point kSlide{0, 300};
constexpr runtime::Duration kSlideTime = 500ms;
constexpr runtime::Duration kBannerStay = 2s;
constexpr std::chrono::seconds kQuickPlay = 1h;
constexpr int kFirstLevelOfSeries = 6;

}  // namespace

Achievements::Achievements(const Context& context)
    : context_(context),
      achievemsg_(context.shell["achievemsg"]),
      restingPlace_(achievemsg_.pose.position) {}

void Achievements::achievementsFun(int level, int timeValue) {
  save::SaveObject& save = context_.save;
  std::optional<Achievement> newest;
  const auto reach = [&](Achievement achievement, save::Flag& reached) {
    if (!reached) newest = achievement;
    reached = true;
  };
  // A series is the levels from 6 to `last`. It counts only for a player who has used no `aids`.
  const auto countSeries = [&](int last, int aids, save::Number<int>& counter) {
    if (level < kFirstLevelOfSeries || level > last) return false;
    int completed = 0;
    for (int other = kFirstLevelOfSeries; aids == 0 && other <= last; ++other) {
      if (other == level || save.completed.contains(other)) ++completed;
    }
    counter = completed;
    return completed > last - kFirstLevelOfSeries;
  };

  using enum Achievement;
  if (level == 10 && timeValue < kQuickPlay.count()) reach(kLevel10InAnHour, save.timeAchieve);
  if (level == 1) reach(kLevel1, save.achieveFin1);
  if (level == 25) reach(kLevel25, save.achieveFin25);
  if (countSeries(10, save.skipPuzz, save.skipPuzz1)) reach(kLevels6To10, save.achieveFin28);
  if (countSeries(8, save.hintPuzz, save.hintPuzz1)) reach(kLevels6To8, save.achieveFin29);
  if (newest) announce(*newest);
}

void Achievements::announce(Achievement achievement) {
  hiding_.cancel();
  achievemsg_["mc"].gotoAndStop(static_cast<int>(achievement));
  context_.show(achievemsg_);
  achievemsg_.tween(kSlideTime, {.position = restingPlace_ + kSlide},
                    [this] { OncompleteFunction34(); });
}

void Achievements::OncompleteFunction34() {
  hiding_ = achievemsg_.after(kBannerStay, [this] {
    achievemsg_.visible = false;
    achievemsg_.pose.position = restingPlace_;
  });
}

}  // namespace economy
