/*
 * Enters a finished level into the save and passes the news on to achievements, analytics and the
 * leaderboard. The fields are all set before storeData1() writes them, and the backup is scheduled
 * after that, so it copies a file that already has the level.
 */
#include "shell/completion.h"

namespace shell {
namespace {

constexpr int kLevelsBetweenRatePrompts = 5;
constexpr runtime::Duration kBackupDelay{100};

}  // namespace

void Completion::shared_object(int level, int timeValue, runtime::Clip* mccs) {
  save::SaveObject& save = context_.save;
  More_object(level, timeValue, mccs);
  save.completed.add(level);
  // Levels 5, 10 and so on up to 45 bring up the prompt; 50, the last on the map, does not.
  if (level % kLevelsBetweenRatePrompts == 0 && level != save::kLevelsOnMap) {
    context_.showPopup("rateMe", Over::kPopups);
  }
  save.gCount1 = save.completed.countUpTo(save::kLevelsOnMap);
  Calc_total_levels();
  context_.economy.analytics.Stats_Leve_Completed(level);
  context_.file.storeData1();
  context_.economy.gameServices.submitScore();
  context_.shell.after(kBackupDelay, [this] { backup_.AutoBackup(); });
}

void Completion::Calc_total_levels() {
  context_.save.levels_completed_totally = context_.save.completed.countUpTo(save::kLevelsOnMap);
}

void Completion::More_object(int level, int timeValue, runtime::Clip* mccs) {
  context_.economy.achievements.achievementsFun(level, timeValue);
  if (!mccs) return;
  // Finishing level 50 enters 51, one past the map.
  context_.save.isWaitingTimeArr.appendIfMissing(level + 1);
  // The shell's package makes the badge, and the level's panel then takes it over.
  runtime::Clip& badge = mccs->add(context_.shell.make("MoreGames"));
  badge.setName("More");
  badge["achivetxt3"].touchMode = runtime::TouchMode::kNone;
}

}  // namespace shell
