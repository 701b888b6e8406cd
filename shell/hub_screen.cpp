/*
 * Sets up the hub's buttons and notes the hub as the current page. The tutorial and rate buttons
 * cancel the pending offer of more games before they act.
 */
#include "shell/hub_screen.h"

namespace shell {

using runtime::On;

HubScreen::HubScreen(const Context& context, MoreGamesOffer& moreGames)
    : context_(context), moreGames_(moreGames) {
  context.navigator.currLabel = screens::kHub;
  // LanguageScreen reads tutPage when it closes: with the hub noted here, it goes on to the
  // settings.
  context.navigator.tutPage = screens::kHub;
  context.onButton("a1", On::kRelease, [this] { onFFun(); });
  context.onButton("playbtn", On::kRelease, [this] { playbtnE4(); });
  context.shell["newReleaseButton"].on(On::kClick,
                                       [this] { context_.economy.promotion.ReleasedGame(); });
  context.onButton("achieveMent1", On::kRelease, [this] { onclickachieveFun111(); });
  context.economy.hubEntered();
}

void HubScreen::onFFun() {
  // The profile page comes up until ProfileEnter is set, and the title after that.
  context_.navigator.go(context_.save.ProfileEnter ? screens::kTitle : screens::kProfile);
}

void HubScreen::playbtnE4() {
  moreGames_.cancel();
  context_.navigator.go(screens::kTutorial);
}

void HubScreen::onclickachieveFun111() {
  moreGames_.cancel();
  context_.economy.links.rateusFun();
}

}  // namespace shell
