#include "shell/more_games_offer.h"

namespace shell {
namespace {

constexpr int kAchievementNumber = 6;
constexpr platform::Point kSlide{0, 300};
constexpr runtime::Duration kSlideTime{500};
constexpr runtime::Duration kReadingTime{1000};

}  // namespace

MoreGamesOffer::MoreGamesOffer(const Context& context, LeaveAppQuestion& question,
                               const LevelHost& host)
    : context_(context),
      question_(question),
      host_(host),
      banner_(context.shell["achievemsg"]),
      bannerRest_(banner_.pose.position) {}

void MoreGamesOffer::onclickmoreGames() {
  report();
  if (context_.save.achieveFin26) return ask();
  reachAchievement();
  banner_["mc"].gotoAndStop(kAchievementNumber);
  context_.showPopup("achievemsg");
  banner_.tween(kSlideTime, {.position = bannerRest_ + kSlide}, [this] {
    jkM_ = banner_.after(kReadingTime, [this] {
      putBannerAway();
      report();
      ask();
    });
  });
}

void MoreGamesOffer::offerAtOnce() {
  reachAchievement();
  ask();
}

void MoreGamesOffer::cancel() {
  if (!jkM_.pending()) return;
  jkM_.cancel();
  putBannerAway();
}

void MoreGamesOffer::report() {
  context_.economy.analytics.Stats_MoreGameClicked(host_.ssst(), "store");
}

void MoreGamesOffer::reachAchievement() {
  context_.save.achieveFin26 = true;
  context_.file.storeData1();
}

void MoreGamesOffer::putBannerAway() {
  banner_.visible = false;
  banner_.pose.position = bannerRest_;
}

}  // namespace shell
