// The daily gift: the draw, the payment and the wait.
#include "economy/gift_rules.h"
#include "tests/economy/economy_test.h"

namespace tests {
namespace {

class DailyGift : public EconomyTest {
 protected:
  // Joins hours, minutes and seconds, so that one comparison covers the digits and the separators,
  // as in "23 :|59 :|58".
  std::string countdown() { return text("Ttxt1") + "|" + text("Ttxt2") + "|" + text("Ttxt3"); }

  /// Opens the coins panel in a new run, `elapsed` after a gift paid.
  void returnAfter(std::chrono::seconds elapsed) {
    player.kill();
    openCoinsFromTitle();
    // The first run only measures how long it takes to reach the panel. Adding that to the start
    // time makes `elapsed` count up to the moment when the countdown is read, not to the launch.
    const auto startUp = player->device().clock.sinceStart();
    player.kill();
    const auto paidAt = player.options.unixTimeAtStart + startUp - elapsed;
    player.seedSave({{"isGiftBoxAvaiable", false}, {"GsaveTime", std::int64_t{paidAt.count()}}});
    openCoinsFromTitle();
  }
};

TEST(GiftRules, EachAmountHasItsShareOfTheDraws) {
  std::map<std::pair<int, int>, int> draws;
  // Goes through every possible draw, so the shares are exact and no chance is involved. 70 + 19 +
  // 9 + 2 gives 100 draws, and an unexpected amount would add a key and fail the comparison.
  for (int draw = 1; draw <= economy::kHighestGiftDraw; ++draw) {
    const economy::Gift gift = economy::giftForDraw(draw);
    ++draws[{gift.GetId, gift.randNo1}];
  }
  EXPECT_EQ(draws, (decltype(draws){{{1, 75}, 70}, {{2, 80}, 19}, {{3, 100}, 9}, {{4, 125}, 2}}));
}

TEST_F(DailyGift, TheHubOffersItOnceAndTheFirstPickPaysWhatItShows) {
  player.seedSave();
  player.finishStartUp();
  player->tap("claim1");
  player->tap("gbox3");
  // The second box must stay shut once the first is picked, so no amount may appear on it.
  player->tap("gbox1");
  player->wait(1s);
  EXPECT_FALSE(player->shows("gbox1.coinNo"));
  const std::string shown = text("gbox3.coinNo");
  player->wait(1s);
  EXPECT_TRUE(player->shows("coinMc"));
  // Two seconds after the pick the coins are on their way but not yet stored. They are paid by 2.4
  // seconds, the same time that takeGift waits.
  EXPECT_EQ(storedCoins(), 0);

  player->wait(400ms);
  EXPECT_EQ("+" + std::to_string(storedCoins()), shown);
  EXPECT_THAT(player.take<AnalyticsEvent>(),
              ElementsAre(AnalyticsEvent{"Tarnwick1-dailygiftOpen", "Gift0", "Gift", 75}));
  EXPECT_FALSE(player->shows("mcEarnCoins"));

  player.restart();
  player.finishStartUp();
  EXPECT_FALSE(player->shows("GiftIntro"));
}

TEST_F(DailyGift, TheHubsGiftEndsNoPauseWhenItPays) {
  player.seedSave();
  player.finishStartUp();
  player->tap("claim1");
  player->tap("gbox3");
  player->wait(1s);
  // The app leaves the foreground between the pick and the payment. The coins must still arrive,
  // and the pause popup must still be there after them.
  player->deactivate();
  player->wait(2s);
  EXPECT_GE(storedCoins(), 75);
  EXPECT_TRUE(player->shows("popupMc"));
}

TEST_F(DailyGift, ClosingItUnpickedKeepsItButTheHubDoesNotAskAgain) {
  player.seedSave();
  player.finishStartUp();
  player->tap("claim1");
  player->tap("GiftPanel.btnClose");
  // Leaves the hub and comes back to it. The offer must not appear again, but the gift can still
  // be taken from the coins panel.
  player->tap("a1");
  player->tap("HubLinkButton");
  EXPECT_FALSE(player->shows("GiftIntro"));
  openCoinsFromTitle();
  takeGift();
  EXPECT_GE(storedCoins(), 75);
}

TEST_F(DailyGift, ReopeningItAfterAPickPaysOnce) {
  // Closes the panel once right after the pick and once later in the reveal, in both cases before
  // the payment at 2.4 seconds.
  for (const auto pause : {100ms, 1200ms}) {
    player.kill();
    player.seedSave();
    openCoinsFromTitle();
    player->tap("mcGiftBox");
    player->tap("gbox1");
    player->wait(pause);
    player->tap("GiftPanel.btnClose");
    player->tap("mcEarnCoins.btnClose");
    player->tap("earnbtn");
    takeGift();
    player->wait(10s);
    // Two payments would come to at least 75 + 75 = 150, which is none of the four amounts.
    EXPECT_THAT(storedCoins(), testing::AnyOf(75, 80, 100, 125));
  }
}

TEST_F(DailyGift, AKillAtAnyMomentLeavesEitherTheGiftOrItsCoins) {
  player.seedSave();
  openCoinsFromTitle();
  player->tap("mcGiftBox");
  player->tap("gbox4");
  // Steps past the payment 20 ms at a time and reads the disk after each step. The flag and the
  // balance have to change together: a save with only one of them would lose the gift or offer it
  // twice.
  for (auto waited = 0ms; waited < 3s; waited += 20ms) {
    player->wait(20ms);
    const bool taken = player.saved().get("isGiftBoxAvaiable") == save::Value(false);
    ASSERT_EQ(storedCoins() > 0, taken);
  }
  const int paid = storedCoins();
  player.restart();
  openCoinsFromTitle();
  EXPECT_EQ(text("mcEarnCoins.txtCoins"), std::to_string(paid));
  EXPECT_TRUE(player->shows("GiftTimer"));
}

TEST_F(DailyGift, TheWaitCountsDownAndRefusesATap) {
  openCoinsFromTitle();
  takeGift();
  player->wait(1s);
  // A part that is zero is shown as a bare "00" without its separator.
  EXPECT_EQ(countdown(), "24 :|00|00");
  player->wait(2s);
  EXPECT_EQ(countdown(), "23 :|59 :|58");
  player->tap("mcGiftBox");
  EXPECT_FALSE(player->shows("GiftPanel"));
  player->tap("mcGiftNotFound.btnClose");
  EXPECT_TRUE(player->reaches("mcGiftBox"));
}

TEST_F(DailyGift, TheWaitFollowsTheWallClockAcrossRuns) {
  player.seedSave();
  // The wait is 86400 seconds. After 3725 of them 82675 are left, which is 22:57:55, and the
  // second case is the reverse. A payment that lies five hours ahead, as after the clock was set
  // back, shows 24 hours and not 29.
  const std::pair<std::chrono::seconds, const char*> cases[] = {
      {3725s, "22 :|57 :|55"}, {82675s, "01 :|02 :|05"}, {-5h, "24 :|00|00"}, {86397s, "00|00|03"}};
  for (const auto& [elapsed, shown] : cases) {
    returnAfter(elapsed);
    EXPECT_EQ(countdown(), shown);
  }
  // The last case had three seconds left, so the gift returns while the panel is open.
  player->wait(3s);
  EXPECT_FALSE(player->shows("GiftTimer"));
  takeGift();
  EXPECT_GE(storedCoins(), 75);

  // At exactly 24 hours the wait is over, and the save says so too.
  returnAfter(86400s);
  EXPECT_FALSE(player->shows("GiftTimer"));
  EXPECT_EQ(player.saved().get("isGiftBoxAvaiable"), save::Value(true));
}

}  // namespace
}  // namespace tests
