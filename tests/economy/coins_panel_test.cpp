// The coins panel and its rewarded video.
#include "tests/economy/economy_test.h"

namespace tests {
namespace {

using CoinsPanel = EconomyTest;

TEST_F(CoinsPanel, AWholeVideoPaysFiveCoinsIntoEveryCounter) {
  player.seedSave({{"tcoin", 7}});
  player.toMap();
  player->tap("earnbtn");
  watchWholeVideo("mcWatchVideo");
  watchWholeVideo("mcWatchVideo");
  // 7 coins and two videos of 5 make 17, on the disk and in both counters. Afterwards neither the
  // spinner nor the pause popup may remain.
  EXPECT_EQ(storedCoins(), 17);
  EXPECT_EQ(text("mcEarnCoins.txtCoins"), "17");
  EXPECT_EQ(text("earnbtn.txtCoins"), "17");
  EXPECT_FALSE(player->shows("pros1"));
  EXPECT_FALSE(player->shows("popupMc"));
}

TEST_F(CoinsPanel, TheTitlesButtonShowsTheBalanceAndFollowsIt) {
  player.seedSave({{"tcoin", 7}});
  player.toTitle();
  EXPECT_EQ(text("earnbtn.txtCoins"), "7");
  player->tap("earnbtn");
  watchWholeVideo("mcWatchVideo");
  EXPECT_EQ(text("earnbtn.txtCoins"), "12") << "it follows while the panel is open";
  player->tap("mcEarnCoins.btnClose");
  EXPECT_EQ(text("earnbtn.txtCoins"), "12");
}

TEST_F(CoinsPanel, AVideoThatIsNotWatchedToItsEndPaysNothing) {
  openCoinsFromTitle();
  closeVideoEarly("mcWatchVideo");
  // Closing the video gives the stage its 24 frames a second back. While a video plays the rate is
  // 0, as checked below, so nothing of the shell moves under it.
  EXPECT_EQ(player->game().stage().frameRate(), 24);

  player->tap("mcWatchVideo");
  player->wait(1s);
  EXPECT_EQ(player->game().stage().frameRate(), 0);
  // Uses up whatever was waiting to be drawn. Only then does a second render that returns true
  // show that the video itself asks for drawing.
  player->game().render();
  player->wait(100ms);
  EXPECT_TRUE(player->game().render()) << "the video is drawn although the shell stands still";
  player->deactivate();
  // A minute in the background is far longer than the video, and it must not count as watching.
  player->wait(1min);
  player->activate();
  player->back();
  player->wait(10s);
  EXPECT_EQ(storedCoins(), 0);
  EXPECT_TRUE(player->reaches("mcWatchVideo"));
}

TEST_F(CoinsPanel, AVideoThatFailsToLoadOnlyEndsTheSpinner) {
  const ScratchFolder packages;
  // The new folder holds a link to the shell and nothing else, so the game starts as usual but
  // finds no video. The option has to change before the player first starts.
  std::filesystem::create_symlink(player.options.directories.appDir / "shell",
                                  packages.path() / "shell");
  player.options.directories.appDir = packages.path();
  openCoinsFromTitle();
  player->tap("mcWatchVideo");
  EXPECT_TRUE(player->shows("pros1"));
  player->wait(10s);
  EXPECT_FALSE(player->shows("pros1"));
  EXPECT_EQ(storedCoins(), 0);
}

TEST_F(CoinsPanel, ItKeepsTheLevelPausedUntilItCloses) {
  playLevel1();
  player->tap("coinT");
  // The level's clock is read with the panel open, and must be the same after a whole video and
  // five more seconds.
  const std::string time = text("timeText");
  watchWholeVideo("mcWatchVideo");
  player->wait(5s);
  EXPECT_EQ(text("timeText"), time);
  EXPECT_EQ(player->device().audio.music(), "");
  EXPECT_EQ(text("coinT.txtCoins"), "5");

  player->tap("mcEarnCoins.btnClose");
  // Two seconds are enough for a clock that counts in seconds to show a new value.
  player->wait(2s);
  EXPECT_NE(text("timeText"), time);
  EXPECT_NE(player->device().audio.music(), "");
}

}  // namespace
}  // namespace tests
