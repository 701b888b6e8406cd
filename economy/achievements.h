// The rules of the achievements, and the banner that announces one.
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

class Achievements {
 public:
  explicit Achievements(const Context& context);

  /// Tests the rules for a level that has just been completed, after `timeValue` seconds of play.
  /// The caller stores what they reach, together with the completion.
  void achievementsFun(int level, int timeValue);

 private:
  /// Slides the banner down, and takes it away after a while.
  void announce(Achievement achievement);
  void OncompleteFunction34();

  const Context& context_;
  Clip& achievemsg_;
  const platform::Point restingPlace_;
  runtime::Timer hiding_;
};

}  // namespace economy
