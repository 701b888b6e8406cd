// The rules of the achievements.
#pragma once

#include "economy/achievement_banner.h"
#include "economy/context.h"

namespace economy {

class Achievements {
 public:
  Achievements(const Context& context, AchievementBanner& banner)
      : context_(context), banner_(banner) {}

  /// Tests the rules for a level that has just been completed, after `timeValue` seconds of play.
  /// The caller stores what they reach, together with the completion.
  void achievementsFun(int level, int timeValue);

 private:
  const Context& context_;
  AchievementBanner& banner_;
};

}  // namespace economy
