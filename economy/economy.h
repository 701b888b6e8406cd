// Owns the coins, the rewards and the services, and ties them to each other.
#pragma once

#include "economy/achievements.h"
#include "economy/analytics.h"
#include "economy/coins_panel.h"
#include "economy/game_services.h"
#include "economy/links.h"
#include "economy/network_watch.h"
#include "economy/promotion.h"
#include "economy/update_check.h"

namespace economy {

/// Made once the shell's clip has its instances. Its listeners and timers belong to those, so it
/// must live as long as that clip.
class Economy {
  const Context context_;

 public:
  explicit Economy(const Context& context);
  Economy(const Economy&) = delete;
  Economy& operator=(const Economy&) = delete;

  void hubEntered();
  void titleEntered();
  /// `closeFun1` leaves the screen.
  void achievementsEntered(Action closeFun1);

  Analytics analytics;
  Links links;
  NetworkWatch network;
  GameServices gameServices;
  Promotion promotion;
  UpdateCheck updateCheck;
  AchievementBanner banner;
  Achievements achievements;
  RewardedVideo video;
  MoveRefill moveRefill;
  DailyGift gift;
  CoinsPanel coins;

 private:
  void payVideoForMoves();
};

}  // namespace economy
