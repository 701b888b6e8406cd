// Reaching, announcing and claiming achievements, and the score that a completion submits.
#include "tests/economy/economy_test.h"

namespace tests {
namespace {

using platform::headless::ScoreSubmitted;

class Achievements : public EconomyTest {
 protected:
  /// Reports a completion as a level does, and gives the row that the banner announces, or 0.
  int complete(int level, int seconds) {
    // Goes straight to the shell, so any level can be reported whichever one is loaded.
    host().shared_object(level, seconds);
    player->wait(1s);
    // The frame of the banner's inner clip is the number of the row it announces. One second in,
    // the banner stands still with its centre at y 30; 1.6 seconds later it must be gone, or the
    // next call would read an old banner.
    const int row = player->shows("achievemsg") ? player->thing("achievemsg.mc").clip->frame() : 0;
    if (row != 0) {
      EXPECT_NEAR(player->thing("achievemsg").clip->stageBounds().centre().y, 30, 1);
    }
    player->wait(1600ms);
    EXPECT_FALSE(player->shows("achievemsg"));
    return row;
  }

  void openScreen() {
    player.toTitle();
    player->tap("achieveMent");
    player->wait(1s);
  }

  int frame(std::string_view name) { return player->thing(name).clip->frame(); }
};

TEST_F(Achievements, EachIsAnnouncedOnceAtTheCompletionThatReachesIt) {
  player.toLevel(1);
  const struct {
    int level, seconds, row;
  } completions[] = {{1, 50, 1},    {1, 50, 0},    {8, 50, 0}, {6, 50, 0},
                     {10, 3600, 0}, {7, 50, 3},    {7, 50, 0}, {9, 50, 2},
                     {10, 3599, 4}, {10, 3599, 0}, {25, 50, 5}};
  for (const auto& [level, seconds, row] : completions) {
    EXPECT_EQ(complete(level, seconds), row) << "level " << level;
  }

  // What the screen shows from here on has to come from the save, since the run that earned it is
  // over.
  player.restart();
  player.toMap();
  player->tap("moreGames");
  player->tap("askpanel.no");
  player->tap("acieveMc");
  EXPECT_EQ(text("_txt7"), "6");
  EXPECT_EQ(frame("AchievementsScreen.a1"), 78);
  player->tap("close_btn");
  EXPECT_EQ(player->screen(), "gameselection1");
}

TEST_F(Achievements, OfTwoReachedAtOnceTheBannerShowsTheLater) {
  player.toLevel(1);
  for (const int level : {6, 7, 8, 9}) complete(level, 50);
  // This completion reaches two rows, and the banner has room for one. It shows row 2, while the
  // saved flag proves that the timed achievement was recorded as well.
  EXPECT_EQ(complete(10, 50), 2);
  EXPECT_EQ(player.saved().get("timeAchieve"), save::Value(true));
}

TEST_F(Achievements, OnlyATapOnAReachedRowPaysAndOnlyOnce) {
  // Row 1 starts as reached but not claimed, and row 2 as begun with a count of 3. Row 2 must show
  // that count and offer no button that can be touched.
  player.seedSave({{"achieveFin1", true}, {"skipPuzz1", 3}});
  openScreen();
  EXPECT_EQ(frame("mcContainer.a2"), 60);
  EXPECT_EQ(text("_txt2"), "3");
  EXPECT_FALSE(player->reaches("claim2"));

  const platform::Point button = player->touchPoint("claim1");
  // A finger that moves 30 units is scrolling the list, so letting go must not claim.
  player->drag(button, button + platform::Point{0, 30});
  player->wait(1s);
  // storedCoins gives -1 when no balance is stored, so 0 also shows that the save holds one.
  EXPECT_EQ(storedCoins(), 0);

  // The second tap must not pay again, nor may the third one after the restart: the balance stays
  // at 5 and does not become 10 or 15.
  player->tap("claim1");
  player->tap("claim1");
  EXPECT_EQ(text("AchievementsScreen.txtCoins"), "5");
  player.restart();
  openScreen();
  player->tap("claim1");
  EXPECT_EQ(storedCoins(), 5);
}

TEST_F(Achievements, TheStoreButtonsUnderTheListOpenOnATapButNotOnADrag) {
  openScreen();
  // Scrolls the list by 380 units to bring the store buttons into view. The drag of 20 units on a
  // poster must open nothing, which the exact list of five pages at the end proves.
  player->drag({400, 400}, {400, 20});
  player->wait(1s);
  const platform::Point poster = player->touchPoint("store1");
  player->drag(poster, poster - platform::Point{0, 20});
  player->wait(1s);
  for (const char* name : {"store1", "store2", "store3", "store4", "storeSearch"})
    player->tap(name);
  const auto& store = player.settings.store;
  const auto& pages = store.otherGamePages;
  EXPECT_THAT(player.openedUrls(),
              ElementsAre(pages[0], pages[1], pages[2], pages[3], store.searchPage));
}

using Leaderboard = Achievements;

TEST_F(Leaderboard, ShowsTheBestOfTheScoresThatSignInsAndCompletionsSubmit) {
  player.toLevel(1);
  for (const int level : {1, 2, 2}) complete(level, 50);
  // The first score, 0, comes from the sign-in. Levels 1 and 2 raise it to 1 and 2, and playing
  // level 2 again submits 2 a second time without counting it twice.
  EXPECT_THAT(player.take<ScoreSubmitted>(), ElementsAre(ScoreSubmitted{0}, ScoreSubmitted{1},
                                                         ScoreSubmitted{2}, ScoreSubmitted{2}));
  player.kill();
  player.seedSave();
  player.toTitle();
  player->wait(0ms);
  player->tap("show_lead");
  // The best score has to outlast both the kill and the newly seeded save.
  EXPECT_EQ(text("bestScore"), "2");
  player->tap("closeLeaderboard");
  EXPECT_TRUE(player->reaches("start_mc"));
}

TEST_F(Leaderboard, APlayerWhoIsSignedOutIsAskedToSignIn) {
  player->device().gameServices.setSignInAllowed(false);
  player.toTitle();
  player->tap("show_lead");
  player->tap("clbtn");
  EXPECT_FALSE(player->shows("Leaderboard"));

  player.toLevel(1);
  complete(1, 50);
  // Signing in is still refused at this point, so the button must submit nothing. Once it is
  // allowed, the same button submits the score of 1 that was earned while signed out and closes
  // the popup.
  player->tap("loginBtn");
  player->wait(1s);
  EXPECT_THAT(player.take<ScoreSubmitted>(), IsEmpty());
  player->device().gameServices.setSignInAllowed(true);
  player->tap("loginBtn");
  player->wait(1s);
  EXPECT_THAT(player.take<ScoreSubmitted>(), ElementsAre(ScoreSubmitted{1}));
  EXPECT_FALSE(player->shows("loginpopup"));
}

}  // namespace
}  // namespace tests
