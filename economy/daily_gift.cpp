/*
 * Runs the daily gift from the invitation in the hub to the payment. A draw fixes the gift before
 * the player picks, so the box chosen only decides where the coins appear. The pick plays the
 * box's opening, which calls back to show the amount, and timers then fly the coin, pay and close
 * the gift. The saved availability flag and the pending pick together guard against a second draw.
 */
#include "economy/daily_gift.h"

#include <utility>

namespace economy {
namespace {

constexpr int kBoxes = 4;
constexpr runtime::Duration kAmountShown{1000};
constexpr runtime::Duration kCoinFlight{500};

}  // namespace

DailyGift::DailyGift(const Context& context, Analytics& analytics, Panel panel)
    : context_(context),
      analytics_(analytics),
      panel_(std::move(panel)),
      countdown_(context),
      GiftPanel_(context.shell["mcEarnCoins.GiftPanel"]),
      coinMc_(context.shell["mcEarnCoins.coinMc"]),
      mcGiftNotFound_(context.shell["mcEarnCoins.mcGiftNotFound"]) {
  hideOnClick(mcGiftNotFound_, "btnClose");
  GetGift();
}

void DailyGift::GetGift() {
  GiftPanel_["btnClose"].on(On::kClick, [this] { closeFun1y1(); });
  for (int number = 1; number <= kBoxes; ++number) {
    box(number).on(On::kRelease, [this, number] { GiftPanelFun(number); });
  }
}

GiftBoxClip& DailyGift::box(int number) const {
  return GiftPanel_.get<GiftBoxClip>("gbox" + std::to_string(number));
}

void DailyGift::hubEntered() {
  // The first entry uses up the offer even if no gift is ready, so one that becomes ready later in
  // the run is not offered in the hub.
  if (std::exchange(gameEEnter_, true) || !context_.save.isGiftBoxAvaiable) return;
  Clip& intro = context_.shell["GiftIntro"];
  context_.show(intro);
  intro["close_btn"].on(On::kRelease, [&intro] { intro.visible = false; });
  intro["claim1"].on(On::kRelease, [this, &intro] {
    intro.visible = false;
    onclickGiftCollect();
  });
}

void DailyGift::onclickGiftCollect() {
  // Opening the coins panel hides the gift panel through panelOpened, so it has to come before the
  // gift is shown.
  panel_.open();
  claimEnter_ = true;
  doGiftBoxAction();
}

void DailyGift::panelOpened() {
  coinMc_.visible = GiftPanel_.visible = mcGiftNotFound_.visible = false;
  countdown_.Gifttimer();
}

void DailyGift::doGiftBoxAction() {
  if (context_.save.isGiftBoxAvaiable) {
    openGift();
  } else {
    mcGiftNotFound_.visible = true;
  }
}

void DailyGift::openGift() {
  GiftPanel_.visible = true;
  // A pick outlives the closing of the panel. A new draw now would pay the day's gift twice.
  if (finAction_) return;
  // Without a pick, closing and reopening the panel draws afresh. Nothing has been paid by then,
  // so the new draw just replaces the old one.
  gift_ = giftForDraw(context_.platform().random.between(1, kHighestGiftDraw));
  for (int number = 1; number <= kBoxes; ++number) box(number).close();
}

void DailyGift::GiftPanelFun(int ggNo) {
  // Further picks are ignored until FinboxFun clears the flag after the payment.
  if (std::exchange(finAction_, true)) return;
  box(ggNo).open([this, ggNo] { boxcoiFin(ggNo); });
}

void DailyGift::boxcoiFin(int ggNo) {
  box(ggNo)["coinNo"].gotoAndStop(gift_.GetId);
  coinMc_.pose.position =
      coinMc_.positionOf(context_.shell["mcEarnCoins.h" + std::to_string(ggNo)]);
  coinMc_.after(kAmountShown, [this] {
    coinMc_.visible = true;
    coinMc_.gotoAndPlay(2);
  });
  // Both delays count from now: the coin starts at 1000 ms and the payment follows at 1500 ms.
  // Paying must come before FinboxFun, which allows new draws; by then beginWait has made the gift
  // unavailable.
  coinMc_.after(kAmountShown + kCoinFlight, [this] {
    getCoinFromGiftBox(gift_.randNo1);
    FinboxFun();
  });
}

void DailyGift::getCoinFromGiftBox(int amount) {
  // The wait and the coins reach the disk in one write, so a kill cannot part them.
  countdown_.beginWait();
  context_.save.totalCoins += amount;
  // This callback is what writes the save, so the wait and the coins must both be set before it.
  panel_.coinsGained();
  analytics_.dailygiftOpen(context_.host.ssst());
}

void DailyGift::FinboxFun() {
  finAction_ = false;
  coinMc_.visible = false;
  closeFun1y1();
}

void DailyGift::closeFun1y1() {
  GiftPanel_.visible = false;
  // Clearing the flag makes the coins panel close once. If the player closes the gift early, the
  // later call from FinboxFun leaves a panel opened since then alone.
  if (std::exchange(claimEnter_, false)) panel_.close();
}

}  // namespace economy
