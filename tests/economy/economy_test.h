// What the tests of the coins and the services share.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/level_root_mc.h"
#include "tests/loopback/loopback_server.h"
#include "tools/player/player.h"

namespace tests {

using namespace player;

using namespace std::chrono_literals;
using platform::AnalyticsEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class EconomyTest : public testing::Test {
 protected:
  /// The balance on the disk: what a kill at this moment would leave.
  int storedCoins() const { return player.saved().get("tcoin").toInt().value_or(-1); }
  std::string text(std::string_view name) { return player->thing(name).text(); }

  void openCoinsFromTitle() {
    player.toTitle();
    player->tap("earnbtn");
  }

  /// From the open coins panel to the moment the gift has paid.
  void takeGift() {
    player->tap("mcGiftBox");
    player->tap("gbox2");
    player->wait(2400ms);
  }

  void watchWholeVideo(std::string_view button) {
    player->tap(button);
    ASSERT_TRUE(player->shows("HouseVideo"));
    player.waitUntil([this] { return !player->shows("HouseVideo"); }, 6s);
  }

  void closeVideoEarly(std::string_view button) {
    player->tap(button);
    player->wait(4s);
    player->tap("closeVideo");
    player->wait(2s);
  }

  void playLevel1() {
    player.toLevel(1);
    player->tap("playbtn1");
    player->tap("btnnext");
    player.waitUntil([this] { return player->reaches("coinT"); });
  }

  /// The shell as the loaded level sees it. Through it a test plays the part of other levels.
  engine::Host& host() {
    return *player->thing("MC").clip->children().at(0)->as<engine::LevelRootMc>().parentContainer;
  }

  Player player;
};

/// Answers from which no feed and no banner may be taken, made from a good one.
inline std::vector<Reply> badAnswers(const std::string& good) {
  return {{.body = good, .status = 500},
          {.body = good, .delivery = Reply::Delivery::kCutOff},
          {.body = good.substr(0, good.size() - 4)},
          {.body = std::string(100'000, '<')},
          {.body = good + std::string(5 << 20, ' '), .delivery = Reply::Delivery::kUnannounced}};
}

}  // namespace tests
