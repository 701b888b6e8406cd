/*
 * Leads to the store page through the leave-app question. achieveFin26 in the save decides whether
 * the title's button shows the banner first.
 */
#include "shell/more_games_offer.h"

namespace shell {
namespace {

constexpr runtime::Duration kReadingTime{1000};

}  // namespace

MoreGamesOffer::MoreGamesOffer(const Context& context, LeaveAppQuestion& question,
                               const LevelHost& host)
    : context_(context), question_(question), host_(host) {}

void MoreGamesOffer::onclickmoreGames() {
  report();
  if (context_.save.achieveFin26) return ask();
  // Saved before the banner starts, so cutting the banner short does not lose the achievement.
  reachAchievement();
  context_.economy.banner.announce(economy::Achievement::kMoreGames, kReadingTime, [this] {
    report();
    ask();
  });
}

void MoreGamesOffer::offerAtOnce() {
  reachAchievement();
  ask();
}

void MoreGamesOffer::report() {
  context_.economy.analytics.Stats_MoreGameClicked(host_.ssst(), "store");
}

void MoreGamesOffer::reachAchievement() {
  context_.save.achieveFin26 = true;
  context_.file.storeData1();
}

}  // namespace shell
