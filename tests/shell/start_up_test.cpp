// From the launch to the first screen, and what a restart or a reinstall keeps.
#include <gmock/gmock.h>

#include <string>

#include "save/amf3.h"
#include "tools/player/player.h"

namespace {

using namespace std::chrono_literals;
using player::Player;

// Measures on the device's clock in steps of one millisecond, which lets the tests demand exact
// times. The first loop waits out the logo, during which no screen has a name; the second ends on
// either of the two possible first screens.
runtime::Duration timeFromLogoToFirstScreen(Player& player) {
  while (player->screen().empty()) player->wait(1ms);
  const auto logoEnd = player->device().clock.sinceStart();
  while (player->screen() != "lang" && player->screen() != "gameselection") player->wait(1ms);
  return player->device().clock.sinceStart() - logoEnd;
}

// Makes the three choices that expectNameLanguageAndSilence looks for later. The fourth language
// button is the one whose label is checked there as french.
void chooseNameLanguageAndSilence(Player& player) {
  player.finishStartUp();
  player->tap("l4");
  player.toHub();
  player->tap("a1");
  player->type("Zoë");
  player->tap("ok_btn");
  player->tap("setting_mc");
  player->tap("btnMute");
}

// Leaves the player on the title, from where the caller can go on to the settings.
void expectNameLanguageAndSilence(Player& player) {
  player.finishStartUp();
  ASSERT_EQ(player->screen(), "gameselection");
  player.toTitle();
  EXPECT_EQ(player->thing("name_txt").text(), "Zoë");
  EXPECT_EQ(player->thing("LevelCountClip.txt1").clip->label(), "french");
  // Nothing may have sounded since the launch: the silence must hold from the start, not only once
  // the settings are opened.
  EXPECT_THAT(player.take<platform::headless::SoundPlayed>(), testing::IsEmpty());
}

TEST(StartUp, AsksForTheLanguageUntilThePageHasBeenPassed) {
  Player player;
  EXPECT_EQ(timeFromLogoToFirstScreen(player), 5700ms);
  EXPECT_EQ(player::readFile(player.savePath()), "");
  player->tap("l19");

  // The language was tapped but its page never closed, so the page must come again, now with the
  // chosen button on frame 2.
  player.restart();
  EXPECT_EQ(timeFromLogoToFirstScreen(player), 6300ms);
  EXPECT_EQ(player->thing("l19").clip->frame(), 2);
  EXPECT_EQ(player->thing("l1").clip->frame(), 1);
  player->tap("mcClose");
  EXPECT_EQ(player->screen(), "gameselection");
  EXPECT_EQ(player.saved().get("languge"), "chineseT");
  // The choice is saved twice: as the key of the language and as the number of its button, in
  // text.
  EXPECT_EQ(player.saved().get("str3"), "19");

  player.restart();
  player.finishStartUp();
  EXPECT_EQ(player->screen(), "gameselection");
}

TEST(StartUp, ChoicesSurviveAKillAReinstallAndADamagedSave) {
  Player player;
  chooseNameLanguageAndSilence(player);
  player.restart();
  expectNameLanguageAndSilence(player);

  player->tap("setting_mc");
  player->tap("SaveMe");
  // This makes the backup that both later recoveries depend on, so it has to come before the
  // reinstall.
  player->tap("BKS");
  player.reinstall();
  expectNameLanguageAndSilence(player);

  player.kill();
  // The file now holds none of the choices, so they can only come back from the backup.
  player::writeFile(player.savePath(), "not a save");
  expectNameLanguageAndSilence(player);
}

/// What a returning player has made of the game: a name, the language page passed, one level.
const save::Record kProgress{{"LangEnter", true},
                             {"ProfileEnter", true},
                             {"nameStr", "Zoë"},
                             {"completed", save::Record{{"Game1", true}}},
                             {"gCount1", 1}};

// kProgress has no tcoin of its own, and without that key a record does not count as a game. This
// adds it.
save::Record withCoins(int coins) {
  save::Record game{{"tcoin", coins}};
  for (const auto& [key, value] : kProgress.members()) game.set(key, value);
  return game;
}

std::string encoded(const save::Record& record) { return save::amf3::encode(record).value(); }

// The level count of 1 comes from Game1 in kProgress. The coins are read on the map, where this
// ends.
void expectProgress(Player& player, const char* coins) {
  player.finishStartUp();
  ASSERT_EQ(player->screen(), "gameselection");
  player.toTitle();
  EXPECT_EQ(player->thing("name_txt").text(), "Zoë");
  EXPECT_EQ(player->thing("LevelCountClip._txt").text(), "1");
  player->tap("start_mc");
  EXPECT_EQ(player->thing("TGame1.earnbtn.txtCoins").text(), coins);
}

TEST(StartUp, AnEmptySaveGivesWayToAGoodBackup) {
  for (const bool emptiedWithoutThePermission : {false, true}) {
    SCOPED_TRACE(emptiedWithoutThePermission ? "a damaged save emptied" : "an empty save");
    Player player;
    player::writeFile(player.backupPath(), encoded(withCoins(35)));
    if (emptiedWithoutThePermission) {
      player::writeFile(player.savePath(), "not a save");
      // Without the permission the backup is out of reach, so this run shows the language page.
      // The next run, with the permission, must still find the backup.
      player.options.permissionGranted = false;
      player.finishStartUp();
      EXPECT_EQ(player->screen(), "lang");
      player.kill();
      player.options.permissionGranted = true;
    } else {
      player::writeFile(player.savePath(), "");
    }
    EXPECT_EQ(player::readFile(player.savePath()), "");

    expectProgress(player, "35");
    EXPECT_EQ(player.saved().get("tcoin"), 35);
    // Restoring must leave the backup byte for byte as it was.
    EXPECT_EQ(player::readFile(player.backupPath()), encoded(withCoins(35)));
  }

  Player player;
  player::writeFile(player.savePath(), "");
  player::writeFile(player.backupPath(), encoded(kProgress));
  player.finishStartUp();
  EXPECT_EQ(player->screen(), "lang") << "a backup without tcoin is no game";
  EXPECT_EQ(player::readFile(player.savePath()), "");
}

TEST(StartUp, ASaveWithoutCoinsIsWrittenBackWholeWhenTheBackupIsOutOfReach) {
  Player player;
  player::writeFile(player.savePath(), encoded(kProgress));
  player.options.permissionGranted = false;
  // The missing tcoin is filled in as 0 and everything else is written back, though this run
  // behaves like a first launch. The run after it then continues the game.
  player.finishStartUp();
  EXPECT_EQ(player->screen(), "lang") << "its keys are not used in this run";
  const save::Record saved = player.saved();
  const save::Record expected = withCoins(0);
  // Only the expected keys are compared; the save may hold more.
  for (const auto& [key, value] : expected.members()) EXPECT_EQ(saved.get(key), value) << key;

  player.kill();
  player.options.permissionGranted = true;
  expectProgress(player, "0");
}

TEST(StartUp, IgnoresTheBackKeyAndDeactivationUntilItsLastStep) {
  Player player;
  // Start-up is still under way here: the first screen comes no sooner than 5.7 seconds after the
  // logo.
  player->wait(4s);
  player->back();
  player->deactivate();
  player.finishStartUp();
  EXPECT_FALSE(player->shows("exit_panel"));
  EXPECT_FALSE(player->shows("popupMc"));
}

TEST(StartUp, TheContinueButtonCutsTheLastStepShortForGood) {
  Player player;
  player.waitUntil([&] { return player->screen() == "preloader"; });
  player->tap("Titlecontinue34");
  player->tap("Titlecontinue");
  player.toTitle();
  // Gives the step that was cut short time to fire, had it stayed pending and pulled the player
  // off the title.
  player->wait(1s);
  EXPECT_EQ(player->screen(), "title1");
}

}  // namespace
