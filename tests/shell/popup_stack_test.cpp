// The exit panel and the pause popup come over each popup of the shell, and leave it as it was.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "tests/shell/level_server.h"

namespace {

using namespace std::chrono_literals;
using player::Player;

// Full names with the panel in front, so that a button of the same name elsewhere can't be taken
// for one of these.
constexpr const char* kExitPanelsButtons[] = {"exit_panel.exit_btn", "exit_panel.enter_inside",
                                              "exit_panel.BK_NOW", "exit_panel.picture1"};

/// A player with a level 5 to complete and a version server to ask.
struct Rig {
  // Puts the servers and the version in the settings before a test starts the app. 1.4 is the
  // version that offers are compared with.
  Rig() {
    levels.publish(5);
    player.settings.servers.version = versions.url();
    player.settings.version = "1.4";
  }

  void offerVersion(const std::string& version) {
    versions.serve("/Tarnwick.xml", {.body = "<Versions><New id='" + version + "'/></Versions>"});
  }
  void toBackupScreen() {
    player.toTitle();
    player->tap("setting_mc");
    player->tap("SaveMe");
  }
  void openCoins() {
    player.toTitle();
    player->tap("earnbtn");
  }
  // Leaving the app and coming back is what brings up the pause popup.
  void pause() {
    player->deactivate();
    player->activate();
  }
  bool reachesExitPanel() {
    return std::ranges::all_of(kExitPanelsButtons,
                               [this](auto name) { return player->reaches(name); });
  }
  // Not the opposite of reachesExitPanel: if only some of the buttons were within reach, both
  // would be false. Each check thus demands a panel that is wholly on top or wholly covered.
  bool reachesNoneOfExitPanel() {
    return std::ranges::none_of(kExitPanelsButtons,
                                [this](auto name) { return player->reaches(name); });
  }

  Player player;
  tests::LevelServer levels{player};
  tests::LoopbackServer versions;
};

struct Case {
  const char* popup;
  /// One of its buttons, which a finger reaches while the popup is on top.
  const char* button;
  // Brings a newly built rig to the point where the popup is open and on top.
  std::function<void(Rig&)> open;
};

// GoogleTest finds this by its name and uses it to print the parameter in messages.
void PrintTo(const Case& popup, std::ostream* out) { *out << popup.popup; }

// One entry for each popup, with the steps that open it. Each test gets a new rig, so an entry
// can't rely on a save, a backup or a setting left by another.
const Case kPopups[] = {
    {"RS_POP", "RS_CLOSE",
     [](Rig& rig) {
       rig.toBackupScreen();
       // RS_POP needs a backup to restore. Making one leads back to the title, so the Backup
       // screen has to be opened a second time.
       rig.player->tap("BKS");
       rig.player->wait(1s);
       rig.toBackupScreen();
       rig.player->tap("RS");
       rig.player->wait(1s);
     }},
    {"nofile", "nofile.btnClose",
     [](Rig& rig) {
       // The same way in as for RS_POP, but without a backup first, which gives nofile instead.
       rig.toBackupScreen();
       rig.player->tap("RS");
       rig.player->wait(1s);
     }},
    {"askpanel", "askpanel.yes",
     [](Rig& rig) {
       rig.player.toHub();
       rig.player->tap("newReleaseButton");
     }},
    {"mcEarnCoins", "mcEarnCoins.btnClose", [](Rig& rig) { rig.openCoins(); }},
    {"GiftPanel", "gbox1",
     [](Rig& rig) {
       rig.openCoins();
       rig.player->tap("mcGiftBox");
     }},
    {"mcGiftNotFound", "mcGiftNotFound.btnClose",
     [](Rig& rig) {
       rig.openCoins();
       rig.player->tap("mcGiftBox");
       // Takes the gift. Once that has played out, a second tap on the gift box finds nothing to
       // give.
       rig.player->tap("gbox2");
       rig.player->wait(2400ms);
       rig.player->tap("mcGiftBox");
     }},
    {"GiftIntro", "claim1",
     [](Rig& rig) {
       rig.player.seedSave();
       rig.player.finishStartUp();
     }},
    {"rateMe", "rateNow",
     [](Rig& rig) {
       rig.player.toLevel(5);
       tests::playSmallLevel(rig.player);
     }},
    {"UpdateCheckPopup", "goStoreBtn",
     [](Rig& rig) {
       // Newer than the rig's 1.4, so an update is offered.
       rig.offerVersion("1.5");
       rig.player.toTitle();
       rig.player->wait(0ms);
     }},
    {"rewardPanel", "claim",
     [](Rig& rig) {
       // The same version as the installed one. Together with the stored click on the update, this
       // leads to the reward rather than to another offer.
       rig.offerVersion("1.4");
       rig.player.seedSave({{"IsUpdateClicked", true}});
       rig.player.toTitle();
       rig.player->wait(0ms);
     }},
    {"loginpopup", "loginBtn",
     [](Rig& rig) {
       rig.player->device().gameServices.setSignInAllowed(false);
       rig.player.toTitle();
       rig.player->tap("show_lead");
     }},
    {"internetPopup", "internetPopup.btnClose",
     [](Rig& rig) {
       rig.player.toHub();
       // The network is cut only after the hub is reached, so the popup comes from the loss itself
       // and not from start-up.
       rig.player->device().device.setNetworkReachable(false);
       rig.player->wait(0ms);
     }},
};

class PopupStack : public testing::TestWithParam<Case>, protected Rig {};

TEST_P(PopupStack, TheExitPanelAndThePausePopupComeOverItAndLeaveIt) {
  const Case& popup = GetParam();
  popup.open(*this);
  // An assertion, because nothing after it has a meaning if the popup did not open.
  ASSERT_TRUE(player->reaches(popup.button));

  player->back();
  EXPECT_TRUE(reachesExitPanel());
  EXPECT_FALSE(player->reaches(popup.button));
  // The pause comes over the exit panel, which itself covers the popup, so three layers are open
  // here. They are then taken off one by one.
  pause();
  EXPECT_TRUE(player->reaches("continu"));
  EXPECT_TRUE(reachesNoneOfExitPanel());
  player->tap("continu");
  EXPECT_TRUE(reachesExitPanel());
  player->tap("enter_inside");
  EXPECT_TRUE(player->reaches(popup.button));

  // Now the pause lies directly on the popup, without the exit panel between them.
  pause();
  EXPECT_FALSE(player->reaches(popup.button));
  player->tap("continu");
  EXPECT_TRUE(player->shows(popup.popup));
  EXPECT_TRUE(player->reaches(popup.button));
  // Some of the buttons involved quit the app. None of them may have been set off by a tap meant
  // for another layer.
  EXPECT_FALSE(player->device().app.quitting());
}

// GoogleTest wants names that are unique and made of letters, digits and underscores. The popups'
// names meet this, and a new entry has to as well.
INSTANTIATE_TEST_SUITE_P(Shell, PopupStack, testing::ValuesIn(kPopups),
                         [](const auto& info) { return std::string(info.param.popup); });

class PanelsOnTop : public testing::Test, protected Rig {};

TEST_F(PanelsOnTop, EachComesOverTheOther) {
  player.toHub();
  pause();
  player->back();
  EXPECT_TRUE(reachesExitPanel());
  EXPECT_FALSE(player->reaches("continu"));
  // The pause popup is already open beneath the exit panel. Pausing again has to raise it, not
  // open a second one.
  pause();
  EXPECT_TRUE(player->reaches("continu"));
  EXPECT_TRUE(reachesNoneOfExitPanel());
  player->tap("continu");
  EXPECT_TRUE(reachesExitPanel());
  // Closes the exit panel. The hub is then within reach at once, because the single continu above
  // has already closed the pause popup for good.
  player->back();
  EXPECT_TRUE(player->reaches("a1"));
  EXPECT_FALSE(player->shows("popupMc"));
}

TEST_F(PanelsOnTop, APopupThatOpensByItselfComesBeneathThem) {
  toBackupScreen();
  player->tap("BKS");
  player->wait(1s);
  toBackupScreen();
  player->tap("RS");
  // Pauses while the restore is still running, so that its popup opens under the pause.
  pause();
  player->wait(1s);
  // Shown but out of reach: the popup did open, in the layer below.
  EXPECT_TRUE(player->shows("RS_POP"));
  EXPECT_FALSE(player->reaches("RS_CLOSE"));
  player->tap("continu");
  EXPECT_TRUE(player->reaches("RS_CLOSE"));

  player.restart();
  player.toLevel(5);
  // The steps of playSmallLevel, without its wait for the completion view, so that back can be
  // pressed while the chest is still breaking.
  tests::startNewGame(player);
  tests::takeHammer(player);
  player->tap("zoom1");
  player->drag("i1", "chest");
  player->back();
  // The level goes on beneath the exit panel, completes there and asks for its rating without
  // coming to the top.
  player.waitUntil([this] { return player->shows("rateMe"); });
  EXPECT_TRUE(reachesExitPanel());
  player->tap("enter_inside");
  EXPECT_TRUE(player->reaches("rateNow"));
}

}  // namespace
