#include "shell/hub_screen.h"

namespace shell {

using runtime::On;

HubScreen::HubScreen(const Context& context, LeaveAppQuestion& question, MoreGamesOffer& moreGames)
    : context_(context), question_(question), moreGames_(moreGames) {
  context.navigator.currLabel = screens::kHub;
  context.navigator.tutPage = screens::kHub;
  context.onButton("a1", On::kRelease, [this] { onFFun(); });
  context.onButton("playbtn", On::kRelease, [this] { playbtnE4(); });
  context.shell["newReleaseButton"].on(On::kClick, [this] { ReleasedGame(); });
  context.shell["OutMc"].visible = true;
}

void HubScreen::onFFun() {
  context_.navigator.go(context_.save.ProfileEnter ? screens::kTitle : screens::kProfile);
}

void HubScreen::playbtnE4() {
  moreGames_.cancel();
  context_.navigator.go(screens::kTutorial);
}

void HubScreen::ReleasedGame() { question_.askFun1(context_.settings.store.newReleasePage); }

}  // namespace shell
