// What the shell does with a running level: completion, leaving, pausing and quitting.
#include <gmock/gmock.h>

#include "tests/shell/level_server.h"

namespace {

using namespace std::chrono_literals;
using save::Record;

Record recordIn(const Record& save, const std::string& key) {
  return save.get(key).as<Record>().value();
}

class RunningLevel : public testing::Test {
 protected:
  RunningLevel() {
    // Published before the app starts, so that it has the digests. Level 1, which one test plays,
    // comes from the app itself.
    for (const int level : {4, 5, 50, 51}) server.publish(level);
  }

  void play(int level) {
    player.toLevel(level);
    tests::startNewGame(player);
  }
  // Lets 2 seconds pass, enough for a display in whole seconds to change. A caller that checks the
  // time afterwards has to add them.
  bool clockRuns() {
    const std::string before = player->thing("timeText").text();
    player->wait(2s);
    return player->thing("timeText").text() != before;
  }
  // The 5 seconds away must not be counted as play. The caller is left with the pause popup open.
  void leaveAndComeBack() {
    player->deactivate();
    player->wait(5s);
    player->activate();
  }

  player::Player player;
  tests::LevelServer server{player};
};

TEST_F(RunningLevel, CompletionIsCountedSavedAndBackedUpAndNextKeepsTheNextLevelsGame) {
  // A game already begun in level 5. Going there with Next must offer it and not replace it.
  const Record waiting{{"saved", "saved"}, {"timeCount", 77}};
  player.seedSave({{"Game5", waiting}});
  player.toLevel(4);
  tests::playSmallLevel(player);
  EXPECT_TRUE(player->shows("achivetxt3"));
  // Level 4 is not a multiple of five.
  EXPECT_FALSE(player->shows("rateMe"));
  const Record saved = player.saved();
  EXPECT_EQ(saved.get("completed"), (Record{{"Game4", true}}));
  EXPECT_EQ(saved.get("gCount1"), 1);
  EXPECT_EQ(saved.get("levels_completed_totally"), "1");
  // The game in progress is emptied on completion, while the level stays marked in completed.
  EXPECT_EQ(saved.get("Game4"), Record());
  // The backup follows by itself shortly after the save, and without the sign that a backup by
  // hand shows.
  player->wait(100ms);
  EXPECT_EQ(player.backedUp(), player.saved());
  EXPECT_FALSE(player->shows("pros"));

  player->tap("playagnbtn1");
  tests::playSmallLevel(player);
  // Completing the same level again does not count a second time.
  EXPECT_EQ(player.saved().get("gCount1"), 1);

  player->tap("mcNext");
  player->wait(1s);
  EXPECT_EQ(server.http.requests().back(), "/brenn_5");
  EXPECT_TRUE(player->reaches("btnLoad"));
  EXPECT_EQ(player.saved().get("Game4"), Record());
  EXPECT_EQ(player.saved().get("Game5"), waiting);
}

TEST_F(RunningLevel, EveryFifthLevelButTheLastAsksForARating) {
  player.toLevel(5);
  tests::playSmallLevel(player);
  EXPECT_TRUE(player->shows("rateMe"));

  player.restart();
  // A multiple of five like level 5, but it must not ask.
  player.toLevel(50);
  tests::playSmallLevel(player);
  EXPECT_FALSE(player->shows("rateMe"));
  // Completing level 50 opens level 51, which is not on the map.
  EXPECT_THAT(player.saved().get("isWaitingTimeArr").as<save::List>()->items(),
              testing::Contains(save::Value(51)));
  player->tap("mcNext");
  player->wait(1s);
  tests::playSmallLevel(player);
  // Levels 5 and 50 make 2. Level 51 has been played to its end as well but is not counted here.
  EXPECT_EQ(player.saved().get("gCount1"), 2);
}

TEST_F(RunningLevel, HomeStoresTheGameAndLeavesNothingOfTheLevelRunning) {
  play(4);
  tests::takeHammer(player);
  player->tap("zoom1");
  player->wait(1s);
  player->drag("i1", "chest");
  // The chest is hit but the completion view has not come yet, so an animation is under way when
  // the player goes home.
  player->wait(400ms);
  player->tap("btnHome");
  // Time enough for a leftover timer or animation to complete the level after all, which the
  // checks below would show.
  player->wait(5s);
  EXPECT_EQ(player->screen(), "gameselection1");
  EXPECT_EQ(player->device().audio.music(), "");
  // 2 seconds for the hammer, 1 in the zoom and 0.4 at the chest make 3.4, stored as 3 whole
  // seconds.
  EXPECT_EQ(recordIn(player.saved(), "Game4").get("timeCount"), 3);
  EXPECT_FALSE(player.saved().has("completed"));
}

TEST_F(RunningLevel, DeactivationStoresTheGameWhichStaysPausedUntilContinue) {
  player.toLevel(1);
  tests::startNewGame(player);
  // The intro is not play: continuing there must not start the clock.
  leaveAndComeBack();
  player->tap("continu");
  player->wait(3s);
  player->deactivate();
  // Nothing has been played yet, so the stored record must not pass for a game that can be
  // continued.
  EXPECT_FALSE(recordIn(player.saved(), "Game1").has("saved"));
  player->activate();
  player->tap("continu");

  // The clock starts with this view, so the 3 seconds are measured from here.
  player.waitUntil([&] { return player->view() == "main1"; });
  player->wait(3s);
  leaveAndComeBack();
  // Still 3 after 5 seconds away: neither the absence nor the open popup counts.
  EXPECT_EQ(recordIn(player.saved(), "Game1").get("timeCount"), 3);
  EXPECT_FALSE(clockRuns());
  EXPECT_EQ(player->device().audio.music(), "");
  player->tap("continu");
  EXPECT_TRUE(clockRuns());
  EXPECT_EQ(player->device().audio.music(), "soundBg_1");
  player->tap("zoom1");
  EXPECT_EQ(player->view(), "zoom1");
}

TEST_F(RunningLevel, ContinueLeavesTheClockAloneUnderTheLevelsOwnPause) {
  play(4);
  player->tap("pausebut");
  leaveAndComeBack();
  player->tap("continu");
  // Two pauses are in force, and continu lifts only the one from the shell. The level's own lasts
  // until pauseMc is tapped.
  EXPECT_FALSE(clockRuns());
  player->tap("pauseMc");
  EXPECT_TRUE(clockRuns());
}

TEST_F(RunningLevel, TheExitPanelBacksUpAndQuitsWithAllThatHasBeenPlayed) {
  play(4);
  player->wait(7500ms);
  player->back();
  player->tap("BK_NOW");
  // Of 7.5 seconds played, the 7 whole ones are in the backup, so the running game is stored
  // before the copy is made.
  EXPECT_EQ(recordIn(player.backedUp(), "Game4").get("timeCount"), 7);
  player->wait(2s);
  player->tap("exit_btn");
  EXPECT_TRUE(player->device().app.quitting());
  // The clock runs on under the exit panel, and quitting stores the game once more: 7.5 and 2 make
  // 9.5, stored as 9.
  EXPECT_EQ(recordIn(player.saved(), "Game4").get("timeCount"), 9);
}

TEST_F(RunningLevel, ItsSoundSwitchesLastForTheRunOnly) {
  play(4);
  for (const char* button : {"btnMute", "bgsoundBtn", "effectsoundBtn", "_closeBtn", "btnHome"}) {
    player->tap(button);
  }
  // Frame 2 is still shown outside the level, so the change outlives the level. After the restart
  // it is back at 1.
  EXPECT_EQ(player->thing("btnMute").clip->frame(), 2);
  player.restart();
  player.toMap();
  EXPECT_EQ(player->thing("btnMute").clip->frame(), 1);
}

}  // namespace
