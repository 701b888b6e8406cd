// What is particular to level 1's scenes: the door, the examined items, the shells, the forge and
// the study's fire.
#include <set>
#include <string>
#include <vector>

#include "tests/brenn_1/fixture.h"

namespace tests::brenn_1 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST_F(House, LetsNobodyOutOfTheStudyButThroughTheOpenedDoor) {
  for (const char* room : {"main2", "main3", "main4"}) EXPECT_FALSE(player->shows(room));
  play(player, {take("zoom1", 1)});
  player.goTo("main1");
  EXPECT_TRUE(player->shows("door-cap"));  // the flower's lock shows only in the door's close view
  player.goTo("zoom4");
  player.drop(1, "door");
  player.calm();
  EXPECT_EQ(player.view(), "zoom4");
  EXPECT_THAT(player.held(), ElementsAre(1));

  play(player, openDoor());
  EXPECT_EQ(player.view(), "main2");
  player.goTo("main1");
  EXPECT_FALSE(player->shows("door-cap"));
  player->tap("zoom4");
  EXPECT_EQ(player.view(), "main2");
}

// A lock whose hollow lies in a clip is capped in its room, where a drop on it would be refused,
// until it has what it wants.
TEST_F(House, CapsTheLocksInTheRoomsUntilTheyHaveTheirItems) {
  struct Capped {
    int item;
    const char* room;
    const char* cap;
  };
  const std::vector<Capped> caps{{3, "main1", "door-cap"},     {4, "main2", "casket-cap"},
                                 {11, "main4", "planter-cap"}, {14, "main4", "crate-cap"},
                                 {23, "main4", "egg-cap"},     {24, "main4", "shield-cap"},
                                 {28, "main4", "winch-cap"}};
  std::size_t checked = 0;
  for (const Move& move : upTo(solution(), "finish")) {
    for (const Capped& one : caps) {
      if (move.description != "use item " + std::to_string(one.item)) continue;
      SCOPED_TRACE(one.cap);
      player.goTo(one.room);
      EXPECT_TRUE(player->shows(one.cap));
      play(player, {move});
      player.goTo(one.room);
      EXPECT_FALSE(player->shows(one.cap));
      ++checked;
    }
    if (!move.isDone(player)) play(player, {move});
  }
  EXPECT_EQ(checked, caps.size());
}

// A set fills its lamps in order, whichever item came, and each item shows in its own hollow from
// its drop on, after a restart too.
TEST_F(House, ShowsEachItemOfASetInItsOwnHollowAsItGoesIn) {
  play(player, upTo(solution(), "use item 7"));
  player.goTo("zoom31");
  EXPECT_FALSE(player->shows("box5.placed7"));
  EXPECT_FALSE(player->shows("box5.placed8"));

  player.drop(8, "box5");  // the ladybird, the second in the tables' order
  player.calm();
  EXPECT_FALSE(player.holds(8));
  EXPECT_TRUE(player->shows("box5.a1"));
  EXPECT_TRUE(player->shows("box5.placed8"));
  EXPECT_FALSE(player->shows("box5.placed7"));

  player.restart();
  player.startPlaying();
  player.goTo("zoom31");
  EXPECT_TRUE(player->shows("box5.placed8"));
  EXPECT_FALSE(player->shows("box5.placed7"));

  player.drop(7, "box5");
  player.calm();
  EXPECT_TRUE(player->shows("box5.placed7"));
  EXPECT_TRUE(player->shows("box5.placed8"));
}

TEST_F(House, KeepsAnExaminedItemsRewardWhenKilledDuringItsFlight) {
  play(player, upTo(solution(), "take item 7"));
  player->tap("box12.pt1");
  player.restart();
  player.startPlaying();
  EXPECT_EQ(player.view(), "zoom8");
  EXPECT_THAT(player.held(), ElementsAre(7, 6, 1));
}

TEST_F(House, WantsBothShellsBeforeTheWandAndUsesBothUp) {
  play(player, upTo(solution(), "take item 19"));
  player.goTo("iner5");
  EXPECT_TRUE(player->shows("box16.a1"));
  EXPECT_FALSE(player->shows("box16.a2"));
  EXPECT_FALSE(player->shows("mcHint_17"));
  player.drop(32, "box16");
  EXPECT_TRUE(player.holds(32));

  play(player, {take("zoom28", 19)});
  player->tap(player.slotOf(19));
  EXPECT_TRUE(player->shows("box16.a2"));
  play(player, upTo(solution(), "finish"));
  player.tapAndWait("closeBtn");
  EXPECT_EQ(player.view(), "zoom28");
  EXPECT_THAT(player.held(), ElementsAre(33));
}

TEST_F(House, HoldsThePlayerAtTheForgeUntilTheMoonIsTaken) {
  play(player, openDoor());
  play(player, collectEyes());
  player.goTo("zoom53");
  EXPECT_FALSE(player->shows("downbtn"));
  player->tap("welding.mc");
  player->wait(3s);
  EXPECT_FALSE(player->reaches("pausebut"));
  player.calm();
  player->tap("welding.mc");
  EXPECT_EQ(player.frameOf("welding"), 80);
  EXPECT_FALSE(player->shows("downbtn"));

  player.tapAndWait("welding.pt1");
  player->tap("downbtn");
  EXPECT_EQ(player.view(), "main4");
  EXPECT_FALSE(player->shows("Eye"));
  EXPECT_THAT(player.held(), ElementsAre(34));
}

TEST_F(House, EmptiesTheScryingBallWhenItsSymbolIsTakenNextDoor) {
  play(player, openDoor());
  play(player, {take("zoom28", 19)});
  player.goTo("main4");
  EXPECT_TRUE(player->shows("pt19") && player->shows("zoom29"));
  play(player, {take("zoom19", 20)});
  player.goTo("main4");
  EXPECT_FALSE(player->shows("pt19") || player->shows("zoom29"));
}

TEST_F(House, EndsEvenIfTheAppIsLeftWhileTheBookLiesOpen) {
  play(player, upTo(solution(), "finish"));
  player.goTo("iner6");
  player->tap("mcBook");
  player->deactivate();
  player->wait(10s);
  player->activate();
  player->wait(4s);
  EXPECT_EQ(player.view(), "cong");
}

/// The fire burns on for as long as the study shows, and costs nothing where it does not.
TEST_F(House, KeepsTheFireBurningOnlyWhileTheStudyShows) {
  const auto framesOfTheFire = [&] {
    // Its loop lasts a second; looking between the beats of the frames sees it at several.
    std::set<int> frames;
    for (int look = 0; look < 8; ++look) {
      player->wait(130ms);
      frames.insert(player.frameOf("Symbol10_27"));
    }
    return frames.size();
  };
  // The driver wakes the game once more as a wait ends.
  const auto wakingsIn = [&](runtime::Duration time) {
    int wakings = -1;
    player->aroundTurn = [&](const runtime::Action& turn) {
      ++wakings;
      turn();
    };
    player->wait(time);
    player->aroundTurn = [](const runtime::Action& turn) { turn(); };
    return wakings;
  };

  EXPECT_EQ(player.view(), "main1");
  player->wait(20s);
  EXPECT_GE(framesOfTheFire(), 6u);
  EXPECT_GE(wakingsIn(1s), 24);

  // Elsewhere, once the glints of what can be taken have come to rest, only the play clock wakes
  // the game, once a second.
  player.goTo("zoom1");
  EXPECT_FALSE(player->shows("Symbol10_27"));
  player.calm();
  player->wait(10s);
  EXPECT_LE(wakingsIn(10s), 10);

  player.goTo("main1");
  player->wait(20s);
  EXPECT_GE(framesOfTheFire(), 6u);
  // Out of the foreground the clock stops and the fire stands still.
  player->deactivate();
  const int frame = player.frameOf("Symbol10_27");
  EXPECT_LE(wakingsIn(10s), 10);
  EXPECT_EQ(player.frameOf("Symbol10_27"), frame);
  player->activate();
  player->tap("continu");
  EXPECT_GE(framesOfTheFire(), 6u);
}

TEST(Intro, CoversTheInterfaceAndEndsInTheStudyWithTheClockUnstarted) {
  LevelPlayer player{1};
  player.toLevel(1);
  player->tap("playbtn1");
  player->tap("btnnext");
  player->wait(22s);
  EXPECT_EQ(player.view(), "zoom46");
  EXPECT_FALSE(player->reaches("downbtn"));
  player.waitUntil([&] { return player.view() == "main1"; }, 2s);
  EXPECT_EQ(player->thing("timeText").clip->text(), "0:0");
}

}  // namespace
}  // namespace tests::brenn_1
