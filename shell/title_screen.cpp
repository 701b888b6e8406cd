/*
 * Fills the title's texts from the save and connects its buttons. Those that only open a screen
 * share leaveFor, which cancels the offer of more games before it navigates, so that the offer
 * does not outlast the title.
 */
#include "shell/title_screen.h"

#include <string>

namespace shell {
namespace {

using runtime::On;

struct Way {
  std::string_view button;
  std::string_view screen;
};
constexpr Way kWays[] = {
    {"profile_mc", screens::kProfile},
    {"achieveMent", screens::kAchievements},
    {"Bonus", screens::kBonus},
    {"start_mc", screens::kMap},
};

}  // namespace

TitleScreen::TitleScreen(const Context& context, PlayerName& name, MoreGamesOffer& moreGames)
    : context_(context), moreGames_(moreGames) {
  runtime::Clip& shell = context.shell;
  context.langChange();
  context.navigator.currLabel = screens::kTitle;
  name.allowStandIn();
  shell["nameboard.name_txt"].setText(name.nameStr());
  shell["LevelCountClip._txt"].setText(std::to_string(context.save.gCount1.get()));
  updateCoins(context);

  for (const Way& way : kWays) {
    // The handler keeps its own copy of the pair, whose views point at constants, so it can run
    // long after the loop.
    context.onButton(way.button, On::kClick, [this, way] { leaveFor(way.screen); });
  }
  context.onButton("setting_mc", On::kClick, [this] {
    // Cleared before go(), so that whatever the change of screen runs finds it false.
    context_.navigator.settinEnterr = false;
    leaveFor(screens::kSettings);
  });
  context.onButton("moreGames", On::kClick, [this] { moreGames_.onclickmoreGames(); });
  shell["HubLinkButton"].on(On::kPress, [this] { leaveFor(screens::kHub); });
  context.onButton("earnbtn", On::kClick, [this] {
    // Earning coins does not pass through leaveFor, so the offer is cancelled here.
    moreGames_.cancel();
    context_.economy.coins.earnCoins();
  });
  shell["show_lead"].on(On::kClick, [this] { context_.economy.gameServices.showLeaderBoard(); });
  context.economy.titleEntered();
}

void TitleScreen::updateCoins(const Context& context) {
  context.shell["earnbtn.txtCoins"].setText(std::to_string(context.save.totalCoins.get()));
}

void TitleScreen::leaveFor(std::string_view screen) {
  moreGames_.cancel();
  context_.navigator.go(screen);
}

}  // namespace shell
