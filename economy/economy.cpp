/*
 * Builds the coin and reward services, joins them with callbacks and passes screen changes on to
 * them. The callbacks let the gift and the video reach the coins panel, which itself needs
 * references to both.
 */
#include "economy/economy.h"

#include <utility>

#include "economy/achievements_screen.h"

namespace economy {

// Members are built in the order of their declaration. `context_` comes first because the others
// keep references to this copy, not to the argument. `coins` comes last, so the callbacks that use
// it must not run before the constructor is done.
Economy::Economy(const Context& context)
    : context_(context),
      analytics(context.platform()),
      links(context_, analytics),
      network(context_),
      gameServices(context_),
      promotion(context_, analytics),
      updateCheck(context_),
      banner(context_),
      achievements(context_, banner),
      video(context_, {.coins = [this] { coins.WatchVideoSuccess(); },
                       .moves = [this] { payVideoForMoves(); }}),
      moveRefill(context_, video, [this] { coins.earnCoins(EarnState::MOVE_PUZZLE_EARN_COINS); }),
      gift(context_, analytics,
           {.open = [this] { coins.earnCoins(); },
            .close = [this] { coins.putAway(); },
            .coinsGained = [this] { coins.checkYouHaveEnoughCoins(); }}),
      coins(context_, gift, video, moveRefill) {}

void Economy::payVideoForMoves() {
  // A reward that comes after its level was left is kept as coins.
  moveRefill.requested() ? moveRefill.videoAdssuccess() : coins.WatchVideoSuccess();
}

void Economy::hubEntered() {
  video.hubEntered();
  moveRefill.Mlod1();
  network.checkNetworkAvailable();
  gift.hubEntered();
  promotion.hubEntered();
}

void Economy::titleEntered() {
  updateCheck.titleEntered();
  network.checkNetworkAvailable();
}

void Economy::achievementsEntered(Action closeFun1) {
  auto& screen = context_.shell.get<AchievementsScreen>("AchievementsScreen");
  screen.open(context_, links, std::move(closeFun1));
}

}  // namespace economy
