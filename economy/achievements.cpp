/*
 * Decides which achievements a just completed level brings, marks them in the save object and has
 * the banner announce one of them. Some rules look at a single level, one of them with a time
 * limit, and two count a run of levels finished without aids. Nothing here writes the save to
 * disk.
 */
#include "economy/achievements.h"

#include <optional>

namespace economy {
namespace {

using namespace std::chrono_literals;

constexpr runtime::Duration kBannerStay = 2s;
constexpr std::chrono::seconds kQuickPlay = 1h;
constexpr int kFirstLevelOfSeries = 6;

}  // namespace

void Achievements::achievementsFun(int level, int timeValue) {
  save::SaveObject& save = context_.save;
  std::optional<Achievement> newest;
  const auto reach = [&](Achievement achievement, save::Flag& reached) {
    // A flag that is already set is no news, so replaying a level announces nothing. When one call
    // reaches several, the last rule to fire is the one announced.
    if (!reached) newest = achievement;
    reached = true;
  };
  // A series is the levels from 6 to `last`. It counts only for a player who has used no `aids`.
  const auto countSeries = [&](int last, int aids, save::Number<int>& counter) {
    if (level < kFirstLevelOfSeries || level > last) return false;
    int completed = 0;
    for (int other = kFirstLevelOfSeries; aids == 0 && other <= last; ++other) {
      // The level just finished may not be in `completed` yet, so it is counted by its number.
      if (other == level || save.completed.contains(other)) ++completed;
    }
    counter = completed;
    // With `last` 10 the count must exceed 4, so all five levels are needed. Any aid skips the
    // loop and leaves the counter at 0.
    return completed > last - kFirstLevelOfSeries;
  };

  using enum Achievement;
  if (level == 10 && timeValue < kQuickPlay.count()) reach(kLevel10InAnHour, save.timeAchieve);
  if (level == 1) reach(kLevel1, save.achieveFin1);
  if (level == 25) reach(kLevel25, save.achieveFin25);
  if (countSeries(10, save.skipPuzz, save.skipPuzz1)) reach(kLevels6To10, save.achieveFin28);
  if (countSeries(8, save.hintPuzz, save.hintPuzz1)) reach(kLevels6To8, save.achieveFin29);
  if (newest) banner_.announce(*newest, kBannerStay);
}

}  // namespace economy
