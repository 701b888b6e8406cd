// The hub: the first screen after start-up, with the game's tile.
#pragma once

#include "shell/context.h"
#include "shell/more_games_offer.h"
#include "shell/screen.h"

namespace shell {

class HubScreen : public Screen {
 public:
  HubScreen(const Context& context, MoreGamesOffer& moreGames);

  void onLeave() override { context_.hide("OutMc"); }

 private:
  /// The game's tile.
  void onFFun();
  /// The tutorial button.
  void playbtnE4();
  /// The rate button.
  void onclickachieveFun111();

  const Context& context_;
  MoreGamesOffer& moreGames_;
};

}  // namespace shell
