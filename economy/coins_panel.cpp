/*
 * Runs the panel on which the player gains coins from the gift, a video or a promo code page.
 * Opening it pauses the level, and closing it resumes. Gains made elsewhere come back through
 * checkYouHaveEnoughCoins, which stores and shows the balance and, if the panel was opened for
 * moves, closes it and tries to pay for them.
 */
#include "economy/coins_panel.h"

namespace economy {

CoinsPanel::CoinsPanel(const Context& context, DailyGift& gift, RewardedVideo& video,
                       MoveRefill& refill)
    : context_(context),
      gift_(gift),
      video_(video),
      refill_(refill),
      mcEarnCoins_(context.shell["mcEarnCoins"]) {
  addEarnCoinPanel();
}

void CoinsPanel::addEarnCoinPanel() {
  mcEarnCoins_.on(On::kClick,
                  [this](const runtime::Touch& touch) { earnCoinsActivity(touch.target); });
}

void CoinsPanel::earnCoins(EarnState state) {
  // Kept beyond the closing of the panel, since checkYouHaveEnoughCoins reads it after a gain that
  // comes later.
  selectedState_ = state;
  showCoinsPanel(true);
  checkALLOffers();
  updateCoins();
}

void CoinsPanel::showCoinsPanel(bool shown) {
  if (shown) {
    context_.show(mcEarnCoins_);
    context_.host.userIdele1();
    gift_.panelOpened();
  } else if (isOpen()) {
    // A gift that pays after the panel was closed must not end a pause that began since.
    putAway();
    context_.host.continueFun();
  }
}

void CoinsPanel::putAway() {
  mcEarnCoins_.visible = false;
  gift_.stopCountdown();
}

void CoinsPanel::checkALLOffers() {
  gift_.showAvailability();
  mcEarnCoins_["mcFBShare"].gotoAndStop(context_.save.isFacebookAvaiable ? 1 : 2);
}

void CoinsPanel::earnCoinsActivity(const Clip& clicked) {
  context_.host.btnSoundFun();
  // Clips are compared by address, so a touch counts when its target is the named instance itself.
  const auto is = [&](std::string_view name) { return &clicked == mcEarnCoins_.find(name); };
  if (is("mcGiftBox")) {
    gift_.doGiftBoxAction();
  } else if (is("mcWatchVideo")) {
    video_.displayIncentivizedAd();
  } else if (is("btnGetPromoCode")) {
    doPromoCodeAction();
  } else if (is("btnClose")) {
    showCoinsPanel(false);
    // Closing takes the resume step even without a gain. If the panel was opened for moves and
    // they have become payable, they are paid for now. The second close inside that step does
    // nothing, because the panel is already hidden.
    checkYouHaveEnoughCoins();
  }
}

void CoinsPanel::doPromoCodeAction() {
  context_.platform().links.open(context_.settings.pages.promoCode);
}

void CoinsPanel::WatchVideoSuccess() {
  // The coins are added first, as the resume step writes the save.
  context_.save.totalCoins += WATCH_VIDEO_COINS;
  checkYouHaveEnoughCoins();
}

void CoinsPanel::updateCoins() {
  mcEarnCoins_["txtCoins"].setText(context_.balance());
  context_.file.storeData1();
}

void CoinsPanel::checkYouHaveEnoughCoins() {
  updateCoins();
  context_.host.showBalance();
  if (selectedState_ != EarnState::MOVE_PUZZLE_EARN_COINS) return;
  // The panel goes before the payment, so the pause has ended by the time the moves are paid for.
  showCoinsPanel(false);
  if (refill_.payable()) refill_.deductCoins2();
}

}  // namespace economy
