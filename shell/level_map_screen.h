// The level map: fifty slots along a road that scrolls sideways.
#pragma once

#include <optional>

#include "runtime/touch_scroll.h"
#include "shell/context.h"
#include "shell/level_host.h"
#include "shell/more_games_offer.h"
#include "shell/screen.h"

namespace shell {

class LevelMapScreen : public Screen {
 public:
  LevelMapScreen(const Context& context, LevelHost& host, MoreGamesOffer& moreGames);

  void onLeave() override { scroll_.reset(); }
  /// Shows the balance on the map, which must be the current screen.
  static void updateCoins(const Context& context);

 private:
  void wireButtons(MoreGamesOffer& moreGames);
  void buildSlots();
  void tapSlot(int level, const runtime::Clip& slot);
  bool soundIsOn() const;
  void showSoundSwitch();

  const Context& context_;
  LevelHost& host_;
  runtime::Clip& map_;
  std::optional<runtime::TouchScroll> scroll_;
  bool startFin_ = false;  // Taps on slots are accepted.
};

}  // namespace shell
