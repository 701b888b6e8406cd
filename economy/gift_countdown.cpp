/*
 * Measures the wait for the next gift and shows it on the gift box and its timer. The saved start
 * time is what counts: each opening of the panel works out the remainder from it, and a timer then
 * takes off one second at a time. When nothing is left, the gift becomes available and the save is
 * written.
 */
#include "economy/gift_countdown.h"

#include <algorithm>

#include "economy/gift_rules.h"

namespace economy {
namespace {

using namespace std::chrono;

constexpr seconds GTotalWaitingT{save::kGiftWaitSeconds};
constexpr int kAvailableFrame = 1;
constexpr int kWaitingFrame = 2;

}  // namespace

GiftCountdown::GiftCountdown(const Context& context)
    : context_(context),
      mcGiftBox_(context.shell["mcEarnCoins.mcGiftBox"]),
      GiftTimer_(context.shell["mcEarnCoins.GiftTimer"]) {}

void GiftCountdown::beginWait() {
  save::SaveObject& save = context_.save;
  save.isGiftBoxAvaiable = false;
  save.GofferTimeFinish = true;
  save.GsaveTime = context_.platform().clock.unixTime().count();
  save.GtaotalRtime = save::kGiftWaitSeconds;
  showAvailability();
  // What the first tick will show, so that the timer does not begin with an earlier wait's end.
  showRemainder(save::kGiftWaitSeconds - 1);
  // showAvailability has just made the timer visible, so `shown` depends on what it lies in. If
  // the panel is closed, no ticking starts, and Gifttimer catches up from the saved start at the
  // next opening.
  if (GiftTimer_.shown()) startTicking();
}

void GiftCountdown::Gifttimer() {
  save::SaveObject& save = context_.save;
  if (save.isGiftBoxAvaiable || !save.GofferTimeFinish) return;
  const milliseconds now = context_.platform().clock.unixTime();
  // A wait without a start time begins now, and is stored at once so that a restart does not begin
  // it again.
  if (save.GsaveTime <= 0) {
    save.GsaveTime = now.count();
    context_.file.storeData1();
  }
  // A clock that was set back counts as no time passed.
  const seconds elapsed =
      std::clamp(floor<seconds>(now - milliseconds(save.GsaveTime.get())), 0s, GTotalWaitingT);
  save.GtaotalRtime = static_cast<int>((GTotalWaitingT - elapsed).count());
  startTicking();
  // The first tick comes at once, so the texts are right without a second's delay, and a wait that
  // ran out while the panel was closed ends here.
  GstimerT();
}

void GiftCountdown::startTicking() {
  // Cancelling the earlier timer keeps two from counting down together.
  stop();
  ticking_ = GiftTimer_.every(1s, [this] { GstimerT(); });
}

void GiftCountdown::GstimerT() {
  const int remainder = std::max(context_.save.GtaotalRtime - 1, 0);
  context_.save.GtaotalRtime = remainder;
  showRemainder(remainder);
  if (remainder == 0) endWait();
}

void GiftCountdown::showRemainder(int remainder) {
  const auto [hours, minutes, rest] = GconvertToHHMMSS2(seconds(remainder));
  GiftTimer_["Ttxt1"].setText(hours);
  GiftTimer_["Ttxt2"].setText(minutes);
  GiftTimer_["Ttxt3"].setText(rest);
}

void GiftCountdown::endWait() {
  stop();
  context_.save.isGiftBoxAvaiable = true;
  context_.save.GofferTimeFinish = false;
  context_.file.storeData1();
  showAvailability();
}

void GiftCountdown::showAvailability() {
  const bool available = context_.save.isGiftBoxAvaiable;
  mcGiftBox_.gotoAndStop(available ? kAvailableFrame : kWaitingFrame);
  GiftTimer_.visible = !available;
}

}  // namespace economy
