// The ways between the screens, and what each of them shows and saves.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "tools/player/player.h"

namespace {

using namespace std::chrono_literals;
using platform::Point;
using platform::headless::SoundPlayed;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture starts a fresh player for each test. Calls with a dot go to the harness, which holds
// the save and the settings and can kill or restart the game. Calls with an arrow go to the
// running game and its screens.
class Screens : public testing::Test {
 protected:
  int frameOf(const char* name) { return player->thing(name).clip->frame(); }
  std::string textOf(const char* name) { return player->thing(name).text(); }

  player::Player player;
};

// The rows form one continuous walk: each button is tapped on the screen where the row before it
// ended, so a row cannot be moved or dropped alone. The same button must lead to different places.
// For example, skipbtn goes to gameselection, settingpanel or gameselection1, depending on where
// the tutorial was opened.
TEST_F(Screens, EachReturnsToWhereItWasOpened) {
  // Neither tutorial, nor language page, nor settings may forget where the player came from.
  const std::pair<const char*, const char*> walk[] = {
      {"playbtn", "hintPPage"},
      {"skipbtn", "gameselection"},
      {"a1", "profilepanel"},
      {"close_btn", "title1"},
      {"setting_mc", "settingpanel"},
      {"tutorial", "hintPPage"},
      {"skipbtn", "settingpanel"},
      {"close_btn", "title1"},
      {"start_mc", "gameselection1"},
      {"setting_mc", "settingpanel"},
      {"languageBtn", "lang"},
      {"Titlecontinue", "settingpanel"},
      {"close_btn", "gameselection1"},
      {"playbtn", "hintPPage"},
      {"skipbtn", "gameselection1"},
      {"setting_mc", "settingpanel"},
      {"SaveMe", "Backup"},
      {"MapLinkButton", "gameselection1"},
      {"Homebtn", "title1"},
      {"setting_mc", "settingpanel"},
      {"SaveMe", "Backup"},
      {"ret", "title1"},
      {"HubLinkButton", "gameselection"},
  };
  player.toHub();
  for (const auto& [button, screen] : walk) {
    player->tap(button);
    // A wrong screen stops the walk here, since the remaining taps would land on screens they were
    // not written for.
    ASSERT_EQ(player->screen(), screen) << button;
    EXPECT_EQ(player->shows("OutMc"), player->screen() == "gameselection") << button;
  }
}

// The finger goes down on the link and lifts at a point that opens the profile on the hub. The tap
// at the same point afterwards proves that the point does respond there, so the first check cannot
// pass merely because nothing lies under the finger.
TEST_F(Screens, TheFingerThatChangedTheScreenDoesNothingOnTheNextOne) {
  player.toTitle();
  player->down(player->touchPoint("HubLinkButton"));
  player->up({260, 240});
  EXPECT_EQ(player->screen(), "gameselection");
  player->tap(Point{260, 240});
  EXPECT_EQ(player->screen(), "profilepanel");
}

// Nobody taps skipbtn: the tutorial must still be open after 28 seconds and be back on the map it
// came from by 29.
TEST_F(Screens, TheTutorialEndsByItself) {
  player.toMap();
  player->tap("playbtn");
  player->wait(28s);
  EXPECT_EQ(player->screen(), "hintPPage");
  player->wait(1s);
  EXPECT_EQ(player->screen(), "gameselection1");
}

TEST_F(Screens, TheNameIsTenCharactersOfAnyScriptAndSavedAsItIsTyped) {
  player.toHub();
  player->tap("a1");
  // With no name typed yet, this button must leave the panel open.
  player->tap("ok_btn");
  EXPECT_EQ(player->screen(), "profilepanel");
  // Three characters of three scripts leave 10 - 3 = 7.
  player->type("Яö李");
  EXPECT_EQ(textOf("_txt1"), "7");
  // Eleven characters are typed where seven fit, so the first seven are kept and the last four
  // dropped.
  player->type("ありがとうございました");
  EXPECT_EQ(textOf("_txt1"), "0");
  EXPECT_EQ(player.saved().get("nameStr"), "Яö李ありがとうござ");
  // Both values are in the save before any button has confirmed the name.
  EXPECT_EQ(player.saved().get("ProfileEnter"), true);

  player->tap("delet_btn");
  EXPECT_EQ(textOf("_txt1"), "10");
  player->tap("close_btn");
  // With the name deleted, Player is shown in its place, and closing the panel must also end the
  // text input.
  EXPECT_EQ(textOf("name_txt"), "Player");
  EXPECT_FALSE(player->device().input.typing());
  player.toMap();
  EXPECT_EQ(player.saved().get("nameStr"), "");
}

TEST_F(Screens, TheNameCountsCharactersAsAReaderSeesThem) {
  const struct {
    const char* name;
    // An accent is still taken after the tenth letter, because it joins that letter instead of
    // adding one. One backspace removes the joined emoji whole, all three code points, but takes
    // only the vowel sign off a Devanagari syllable: six characters stay six, and 10 - 6 = 4 are
    // left.
    std::vector<std::string> keys;  // Each is typed at once; a backspace erases.
    std::string kept;
    const char* left;
  } cases[] = {
      {"plain letters", {"Abcdefghijkl"}, "Abcdefghij", "0"},
      {"an accent on the tenth letter", {"Abcdefghie", "\u0301"}, "Abcdefghie\u0301", "0"},
      {"a joined emoji",
       {"Abcdefgh\U0001F469\u200D\U0001F4BB"},
       "Abcdefgh\U0001F469\u200D\U0001F4BB",
       "1"},
      {"an emoji erased", {"Abcdefgh\U0001F469\u200D\U0001F4BB", "\b"}, "Abcdefgh", "2"},
      {"Devanagari", {"सुनीताकुमारी", "राधादेवीजी"}, "सुनीताकुमारीराधादेवी", "0"},
      {"a vowel sign erased", {"सुनीताकुमारी", "\b"}, "सुनीताकुमार", "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player.kill();
    // Each case starts from a save without a name, so nothing typed in the case before can count.
    player.seedSave({{"ProfileEnter", false}});
    player.toHub();
    player->tap("a1");
    for (const std::string& key : c.keys) player->type(key);
    EXPECT_EQ(textOf("_txt"), c.kept);
    EXPECT_EQ(textOf("_txt1"), c.left);
    EXPECT_EQ(player.saved().get("nameStr"), c.kept);
    player->tap("ok_btn");
    EXPECT_EQ(textOf("name_txt"), c.kept);

    // After a restart the name comes from the save, and the panel must count it just as it did
    // during typing.
    player.restart();
    player.toTitle();
    EXPECT_EQ(textOf("name_txt"), c.kept);
    player->tap("profile_mc");
    EXPECT_EQ(textOf("_txt1"), c.left);
  }

  // A stored name is counted the same way: ten characters are a name, eleven are none.
  for (const std::string stored : {"सुनीताकुमारीराधादेवी", "सुनीताकुमारीराधादेवीजी"}) {
    player.kill();
    player.seedSave({{"nameStr", stored}});
    player.toTitle();
    // The eleven-character name is refused whole, not cut down to ten. Only that one ends in the
    // tested syllable.
    EXPECT_EQ(textOf("name_txt"), stored.ends_with("जी") ? "Player" : stored);
  }
}

TEST_F(Screens, TheMapShowsHowFarEachLevelHasCome) {
  player.seedSave(
      {{"tcoin", 35},
       {"arrIsAlreadyEntered", save::List{1, 2}},
       {"completed", save::Record{{"Game1", true}, {"Game50", true}, {"Game51", true}}}});
  player.toMap();
  // A completed level shows frame 4, even a50, which is not in the list of entered ones. Level 2
  // is entered but not completed and shows 3; level 3 is neither and shows 2.
  const std::pair<const char*, int> looks[] = {{"a1", 4},  {"a2", 3}, {"a3", 2},
                                               {"a50", 4}, {"L1", 2}, {"L2", 1}};
  for (const auto& [name, frame] : looks) EXPECT_EQ(frameOf(name), frame) << name;
  EXPECT_EQ(textOf("TGame1.earnbtn.txtCoins"), "35");
  player.toTitle();
  // Three levels are recorded as completed but two are counted: Game51 adds nothing.
  EXPECT_EQ(textOf("LevelCountClip._txt"), "2");
}

TEST_F(Screens, OnlyAStillTapOnASettledMapStartsALevel) {
  player.toTitle();
  player->tap("start_mc");
  player->wait(100ms);
  // This tap comes while the map is still settling and must be ignored.
  player->tap("a2");
  player->wait(1s);
  const Point slot = player->touchPoint("a2");
  // A finger that moves 12 units between down and up is dragging, not tapping, although it started
  // on the level.
  player->drag(slot, slot - Point{12, 0});
  player->wait(1s);
  EXPECT_EQ(player->screen(), "gameselection1");

  player->tap("a2");
  // The first tap has already chosen level 2, so this one must neither change the choice nor mark
  // level 3 as entered.
  player->tap("a3");
  player->wait(3ms);
  EXPECT_EQ(player->screen(), "levelplay");
  EXPECT_EQ(player.saved().get("arrIsAlreadyEntered"), save::List{2});
}

TEST_F(Screens, WithOnlyEffectsOnTheMapSwitchesOffAndTheSettingsSwitchOn) {
  // Music is off and effects are on in both passes. The flag doubles as the expected result: the
  // button on the map turns both off, the one in the settings turns both on.
  for (const bool inSettings : {false, true}) {
    player.kill();
    player.seedSave({{"bgsoundon", false}});
    player.toMap();
    if (inSettings) player->tap("setting_mc");
    EXPECT_EQ(frameOf("btnMute"), 1);
    player->tap("btnMute");
    EXPECT_EQ(player.saved().get("effctsound"), inSettings);
    EXPECT_EQ(player.saved().get("bgsoundon"), inSettings);
  }
  player->events();
  // The second pass left the sound on, so this tap is heard. The next one finds it off and must be
  // silent.
  player->tap("btnMute");
  EXPECT_THAT(player.take<SoundPlayed>(), ElementsAre(SoundPlayed{"arrowsnd_51"}));
  player->tap("btnMute");
  EXPECT_THAT(player.take<SoundPlayed>(), IsEmpty());
}

TEST_F(Screens, TheContactMailIsEncoded) {
  // The title holds an ampersand and a question mark on purpose: a bare ampersand would end the
  // body field of the link early.
  player.settings.store.title = "Cloak & Dagger?";
  player.settings.version = "2.1";
  player.toTitle();
  player->tap("setting_mc");
  player->tap("contact");
  EXPECT_THAT(
      player.openedUrls(),
      ElementsAre("mailto:support@example.com"
                  "?cc=games@example.com,quality@example.com,studio@example.com"
                  "&subject=Regarding%20Issue%2FFeedback"
                  "&body=Device%20OS%20%3A%20Headless%0ADevice%20Manufacturer%20%3A%20SQN%0A"
                  "Device%20Model%20%3A%20Virtual%0A%0AHello%20SQN%2C%0A%0A"
                  "Game%3A%20Cloak%20%26%20Dagger%3F%0AFor%20Version%3A%202.1%0A%0A"
                  "Issue%20Description%20%3A%20%0AComment%20%3A%20"));
}

TEST_F(Screens, MoreGamesAnnouncesItsAchievementOnceBeforeItAsks) {
  player.toTitle();
  player->tap("moreGames");
  // The banner is still up at 1.4 seconds and gone at 1.6, and the question may not overlap it.
  player->wait(1400ms);
  EXPECT_TRUE(player->shows("achievemsg"));
  EXPECT_FALSE(player->shows("askpanel"));
  player->wait(200ms);
  EXPECT_FALSE(player->shows("achievemsg"));
  player->tap("askpanel.no");
  EXPECT_EQ(player.saved().get("achieveFin26"), true);

  player->tap("moreGames");
  player->tap("askpanel.yes");
  // A single link in the list also shows that the earlier No opened none.
  EXPECT_THAT(player.openedUrls(), ElementsAre(player.settings.store.searchPage));
}

TEST_F(Screens, LeavingTheTitleDropsTheWaitingQuestionAndPutsTheBannerAway) {
  player.toTitle();
  player->tap("moreGames");
  const runtime::Clip& banner = *player->thing("achievemsg").clip;
  const Point rest = banner.pose.position;
  player->wait(700ms);
  EXPECT_EQ(banner.pose.position, rest + (Point{0, 300}));
  player->tap("start_mc");
  EXPECT_FALSE(banner.visible);
  // The banner was caught 300 units away from its rest, so leaving must put it back as well as
  // hide it.
  EXPECT_EQ(banner.pose.position, rest);
  // This passes the moment, about 1.5 seconds after the tap, when the question would have come.
  player->wait(2s);
  EXPECT_FALSE(player->shows("askpanel"));
}

TEST_F(Screens, TheExitPanelOffersTheGameOnItsPictureAndNoLinkThatWasRefused) {
  player.toHub();
  player->tap("newReleaseButton");
  // The refused link must be forgotten, or a later Yes in the exit panel could open it.
  player->tap("askpanel.no");
  std::set<int> pictures;
  for (int opening = 0; opening < 50; ++opening) {
    player->back();
    const int picture = frameOf("picture1");
    pictures.insert(picture);
    player->tap("picture1");
    player->tap("askpanel.yes");
    // Frames count from 1 and the list from 0, so picture 1 belongs to entry 0. Exactly one link
    // is expected in each round.
    ASSERT_THAT(player.openedUrls(), ElementsAre(player.settings.exitGames.at(picture - 1).page));
    player->back();
  }
  // Fifty openings must between them have shown every game in the list.
  EXPECT_EQ(pictures.size(), player.settings.exitGames.size());
  EXPECT_FALSE(player->shows("exit_panel"));
  EXPECT_FALSE(player->device().app.quitting());
}

}  // namespace
