// The title: the game's main menu.
#pragma once

#include "shell/context.h"
#include "shell/more_games_offer.h"
#include "shell/player_name.h"
#include "shell/screen.h"

namespace shell {

class TitleScreen : public Screen {
 public:
  TitleScreen(const Context& context, PlayerName& name, MoreGamesOffer& moreGames);

  /// The coins button shows the balance.
  static void updateCoins(const Context& context);

 private:
  void leaveFor(std::string_view screen);

  const Context& context_;
  MoreGamesOffer& moreGames_;
};

}  // namespace shell
