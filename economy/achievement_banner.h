// The banner that slides down over any screen to announce an achievement.
#pragma once

#include "economy/context.h"

namespace economy {

/// Numbered as the rows of the achievements screen and the frames of the banner.
enum class Achievement {
  kLevel1 = 1,
  kLevels6To10,
  kLevels6To8,
  kLevel10InAnHour,
  kLevel25,
  kMoreGames,
};

class AchievementBanner {
 public:
  explicit AchievementBanner(const Context& context);

  /// Slides the banner down, lets it stand for `stay`, puts it away and calls `onGone`. An
  /// announcement under way gives way to this one.
  void announce(Achievement achievement, runtime::Duration stay, Action onGone = {});
  /// Puts away a banner that is standing; its `onGone` is never called. One that slides goes on.
  void cutShort();

 private:
  /// The slide has ended.
  void OncompleteFunction34(runtime::Duration stay, Action onGone);
  void putAway();

  const Context& context_;
  Clip& achievemsg_;
  const platform::Point restingPlace_;
  runtime::Timer jkM_;  // Runs while the banner stands.
};

}  // namespace economy
