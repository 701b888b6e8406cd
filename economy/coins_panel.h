// The panel on which coins are earned, and the step that follows every gain made there.
#pragma once

#include "economy/context.h"
#include "economy/daily_gift.h"
#include "economy/move_refill.h"
#include "economy/rewarded_video.h"

namespace economy {

/// Why the coins panel was opened.
enum class EarnState {
  JUST_EARN_COINS = 0,          ///< The panel stays open after a gain.
  MOVE_PUZZLE_EARN_COINS = 12,  ///< The first gain closes it and pays for the moves.
};

class CoinsPanel {
 public:
  static constexpr int WATCH_VIDEO_COINS = 5;

  CoinsPanel(const Context& context, DailyGift& gift, RewardedVideo& video, MoveRefill& refill);

  /// Opens the panel.
  void earnCoins(EarnState state = EarnState::JUST_EARN_COINS);
  void showCoinsPanel(bool shown);
  /// Hides the panel and resumes nothing, as over the hub, where nothing was paused.
  void putAway();
  bool isOpen() const { return mcEarnCoins_.visible; }

  /// Pays for a video that was watched to its end.
  void WatchVideoSuccess();
  /// The resume step: stores and shows the balance, and goes on with what the coins were for.
  void checkYouHaveEnoughCoins();

 private:
  void addEarnCoinPanel();
  void earnCoinsActivity(const Clip& clicked);
  void checkALLOffers();
  void updateCoins();
  void doPromoCodeAction();

  const Context& context_;
  DailyGift& gift_;
  RewardedVideo& video_;
  MoveRefill& refill_;
  Clip& mcEarnCoins_;
  EarnState selectedState_ = EarnState::JUST_EARN_COINS;
};

}  // namespace economy
