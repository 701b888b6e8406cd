// What leaves the app: links and analytics events. And the popup that follows the network.
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/stand_ins/analytics_log.h"
#include "tests/economy/economy_test.h"

namespace tests {
namespace {

using Links = EconomyTest;
using Analytics = EconomyTest;
using Network = EconomyTest;

TEST_F(Links, AWalkthroughAsksFirstAndAPuzzlesPageDoesNot) {
  player.settings.servers.walkthrough = "https://help.example";
  playLevel1();
  player->tap("WalkThroughMc");
  EXPECT_THAT(text("askpanel.txt1.txt1"), testing::HasSubstr("walkthrough"));
  // Refusing must open nothing, and the button must ask again the next time.
  player->tap("askpanel.no");
  EXPECT_THAT(player.openedUrls(), IsEmpty());
  player->tap("WalkThroughMc");
  player->tap("askpanel.yes");
  // An address that the level itself asks for opens without a question. Both addresses get the
  // same prefix from the settings.
  host().NativerUrl("vk-l1p2");
  EXPECT_THAT(player.openedUrls(), ElementsAre("https://help.example/pellmark/game/vk-1",
                                               "https://help.example/pellmark/game/vk-l1p2"));
  // Only the walkthrough of level 1 is recorded; opening the puzzle's page adds no entry.
  EXPECT_EQ(player.saved().get("arrWalkthroughEnabled"), save::Value(save::List{1}));
}

TEST_F(Links, TheRateButtonsAndThePromoCodeOpenTheirPagesAtOnce) {
  player.toHub();
  player->tap("achieveMent1");
  openCoinsFromTitle();
  // These buttons lie on different panels, so the order matters: the coins panel has to close
  // before the settings can be opened.
  for (const char* name : {"mcFBShare", "btnGetPromoCode", "mcEarnCoins.btnClose", "setting_mc",
                           "rate_mc", "close_btn"}) {
    player->tap(name);
  }
  player.toLevel(1);
  // Levels 5 and 45 both ask for a rating. The first request is closed and must open no page; the
  // second is accepted, and its popup must go away.
  host().shared_object(5, 50);
  player->tap("btnclose");
  host().shared_object(45, 50);
  player->tap("rateNow");
  EXPECT_FALSE(player->shows("rateMe"));
  const std::string store = player.settings.store.page;
  EXPECT_THAT(player.openedUrls(),
              ElementsAre(store, player.settings.pages.promoCode, store, store));
}

TEST_F(Analytics, EachEventLeavesWithItsExactTexts) {
  playLevel1();
  player->tap("WalkThroughMc");
  player->tap("askpanel.no");
  // Level 12 is reported while level 1 is loaded, so the event must take its texts and its value
  // from the report.
  host().shared_object(12, 50);
  player->tap("mcGamePlayUI.btnHome");
  player.toTitle();
  player->tap("moreGames");
  player->wait(2s);
  player->tap("askpanel.no");
  player->back();
  // The picture's frame tells which game is on offer. Frames count from 1 and the list from 0. It
  // is read before the tap, while the picture is sure to be there.
  const auto& game = player.settings.exitGames.at(player->thing("picture1").clip->frame() - 1);
  player->tap("picture1");

  const AnalyticsEvent store{"Tarnwick1-MoreGameClicked", "store1", "LevelNum1", 1};
  // The list is exact and in order, so a missing, doubled or additional event fails the test.
  EXPECT_THAT(
      player.take<AnalyticsEvent>(),
      ElementsAre(AnalyticsEvent{"Tarnwick1-Levelloading", "Level1", "LevelNum1", 1},
                  AnalyticsEvent{"Tarnwick1-WalkthroughClicked", "Level1", "LevelNum1", 1},
                  AnalyticsEvent{"Tarnwick1-LevelComplete", "Level12", "LevelNum12", 12}, store,
                  store, AnalyticsEvent{store.category, "exit-" + game.tag + "1", "LevelNum1", 1}));
}

TEST_F(Analytics, TheLogDropsItsOldestLinesWhole) {
  using app::stand_ins::AnalyticsLog;
  constexpr int kEvents = 40;
  for (int number = 1; number <= kEvents; ++number) {
    // The quote and the newline have to be escaped, or one event would spread over two lines that
    // do not parse. The 3000 letters make the forty events come to more than 120,000 bytes.
    player->device().services.analytics->send({"\"\n", std::string(3000, 'x'), "", number});
  }
  const std::string log =
      readFile(player.options.directories.privateDir / AnalyticsLog::kFileName).value();
  EXPECT_LE(log.size(), AnalyticsLog::kMaxBytes);
  std::vector<int> values;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // A line that was cut in the middle would make parse throw, so reading every line proves that
    // only whole ones were dropped.
    values.push_back(nlohmann::json::parse(line).at("value"));
  }
  // Trimming must not empty the log: at least 16 events remain, and the newest is the last of
  // them.
  ASSERT_GT(values.size(), 15u);
  EXPECT_EQ(values.back(), kEvents);
}

TEST_F(Network, ThePopupFollowsIt) {
  player.seedSave();
  player.toHub();
  player->device().device.setNetworkReachable(false);
  player->wait(0ms);
  player->tap("a1");
  player->tap("internetPopup.btnClose");
  EXPECT_FALSE(player->shows("internetPopup"));
  // Closing the popup does not silence it for good. Coming back to the hub while the network is
  // still off shows it again, and when the network returns it goes away without a tap.
  player->tap("HubLinkButton");
  EXPECT_TRUE(player->shows("internetPopup"));
  player->device().device.setNetworkReachable(true);
  player->wait(0ms);
  EXPECT_FALSE(player->shows("internetPopup"));
}

}  // namespace
}  // namespace tests
