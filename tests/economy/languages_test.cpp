// Every panel of the coins and the services shows the player's language, and its texts fit.
#include "platform/language.h"
#include "tests/economy/economy_test.h"

namespace tests {
namespace {

// The parameter is the language's index in LanguageArray. One test walks through all the panels,
// because opening one often depends on what the step before it did.
class Panels : public EconomyTest, public testing::WithParamInterface<int> {
 protected:
  /// Checks the panel, and then taps one of its buttons.
  void check(const std::string& panel, const std::string& button = "") {
    const runtime::Clip& clip = *player->thing(panel).clip;
    // The driver lists the texts of the whole stage, so those outside the panel are skipped. A
    // localized text has one frame for each language, and its frame number must equal the index.
    for (const runtime::Clip* text : driver::textsOn(clip.stage())) {
      if (!clip.contains(*text)) continue;
      EXPECT_FALSE(player->overflows(*text)) << panel << ": " << text->text();
      if (text->symbol().localized) {
        EXPECT_EQ(text->frame(), GetParam()) << panel << ": " << text->text();
      }
    }
    if (!button.empty()) player->tap(panel + "." + button);
  }
};

TEST_P(Panels, AreReadable) {
  LoopbackServer server;
  server.serve("/Tarnwick.xml", {"<Versions><New id='2'/></Versions>"});
  player.settings.servers.version = server.url();
  // The language is stored twice, by name and by number, and the two have to agree.
  player.seedSave({{"languge", std::string(platform::LanguageArray[GetParam()])},
                   {"str3", std::to_string(GetParam())}});
  player.finishStartUp();
  check("GiftIntro", "claim1");
  check("mcEarnCoins", "GiftPanel.gbox1");
  // Lets the picked gift pay out, so that the later tap on the gift box brings up mcGiftNotFound.
  player->wait(3s);
  player.toTitle();
  player->wait(0ms);
  check("UpdateCheckPopup", "closeBtn");

  // The server names version 2, which brought the update popup. Running as version 2 brings the
  // reward panel instead.
  player.settings.version = "2";
  player.restart();
  player.toTitle();
  player->wait(0ms);
  check("rewardPanel", "claim");
  player->tap("earnbtn");
  player->tap("mcGiftBox");
  check("mcEarnCoins", "mcGiftNotFound.btnClose");
  player->tap("mcWatchVideo");
  check("HouseVideo", "closeVideo");
  player->wait(0ms);
  player->tap("mcEarnCoins.btnClose");
  player->tap("show_lead");
  check("Leaderboard", "closeLeaderboard");
  player->device().gameServices.setSignInAllowed(false);
  player->tap("show_lead");
  check("loginpopup", "clbtn");
  player->tap("achieveMent");
  check("AchievementsScreen", "close_btn");

  player.kill();
  // Starts from a save that keeps nothing but the language. The old value is read before the new
  // save is written.
  player.seedSave({{"languge", player.saved().get("languge")}});
  player.toLevel(1);
  host().deductMovevideoPuzzleCoins([](bool) {});
  // Without five coins this button turns the panel to its second frame, which has its own texts.
  // That is why the same panel is checked twice.
  check("mcMovePuzzle", "btnConfirm1");
  check("mcMovePuzzle", "btnClose");
  host().shared_object(1, 50);
  check("achievemsg");
  player->device().device.setNetworkReachable(false);
  player->wait(0ms);
  check("internetPopup");
}

// Range leaves out its end, hence the + 1. Index 0 is not tested. The language names become test
// names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, Panels, testing::Range(1, platform::kLanguageCount + 1),
                         [](const auto& test) {
                           return std::string(platform::LanguageArray[test.param]);
                         });

}  // namespace
}  // namespace tests
