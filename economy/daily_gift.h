// The daily gift: the hub's invitation, the pick among four boxes, and the payment.
#pragma once

#include "economy/analytics.h"
#include "economy/context.h"
#include "economy/gift_box_clip.h"
#include "economy/gift_countdown.h"
#include "economy/gift_rules.h"

namespace economy {

class DailyGift {
 public:
  /// What the gift needs of the coins panel that it lies in.
  struct Panel {
    Action open;
    Action close;
    Action coinsGained;
  };

  DailyGift(const Context& context, Analytics& analytics, Panel panel);

  /// Offers the gift at the first hub entry of a run.
  void hubEntered();
  void panelOpened();
  void stopCountdown() { countdown_.stop(); }
  void showAvailability() { countdown_.showAvailability(); }

  /// A tap on the gift box: opens the gift, or says that it is not ready.
  void doGiftBoxAction();

 private:
  void onclickGiftCollect();
  void openGift();
  /// Wires the gift panel.
  void GetGift();
  /// The player picks a box.
  void GiftPanelFun(int ggNo);
  /// The picked box is open.
  void boxcoiFin(int ggNo);
  void getCoinFromGiftBox(int amount);
  /// The gift is over.
  void FinboxFun();
  /// Closes the gift panel.
  void closeFun1y1();
  GiftBoxClip& box(int number) const;

  const Context& context_;
  Analytics& analytics_;
  Panel panel_;
  GiftCountdown countdown_;
  Clip& GiftPanel_;
  Clip& coinMc_;
  Clip& mcGiftNotFound_;
  Gift gift_;
  bool finAction_ = false;   // A box has been picked, and has not paid yet.
  bool claimEnter_ = false;  // Opened from the hub, so the coins panel closes with the gift.
  bool gameEEnter_ = false;  // The hub has been entered in this run.
};

}  // namespace economy
