// Level 1 from the map to its completion, and every view on the way.
#include <cmath>
#include <set>

#include "tests/brenn_1/fixture.h"

namespace tests::brenn_1 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(House, IsPlayedToTheBookWhichStopsTheClockAndLeadsToTheScoreAndLevel2) {
  play(player, upTo(solution(), "finish"));
  EXPECT_THAT(player.held(), ElementsAre(33));

  player.goTo("iner6");
  player->tap("mcBook");
  const std::string time = player->thing("timeText").clip->text();
  // The text is minutes and seconds: for "12:34", stoi stops at the colon and gives 12 * 60 + 34 =
  // 754, for which the score below would be 1326. The time is read right after the tap, so the
  // score agrees only if the clock has stopped by then.
  const int seconds = std::stoi(time) * 60 + std::stoi(time.substr(time.find(':') + 1));
  // With the 200 ms further down, this pins the change to the score between 2.9 and 3.1 seconds
  // after the tap.
  player->wait(2900ms);
  EXPECT_TRUE(player->shows("mcBook.txt"));
  EXPECT_THAT(player->overflowingTexts(), IsEmpty());
  EXPECT_FALSE(player->reaches("closeBtn"));

  player->wait(200ms);
  ASSERT_EQ(player.view(), "cong");
  EXPECT_EQ(player->thing("score1").clip->text(), std::to_string(std::lround(1e6 / seconds)));
  // Item 33 was held before the book was opened, but its flag must be gone once the score shows.
  EXPECT_FALSE(player.hasDone("obj_taken33"));
  player.calm();

  player->tap("mcNext");
  player.waitUntil([this] { return player.view() == "start"; });
  player->tap("playbtn1");
  player->tap("btnnext");
  EXPECT_TRUE(player->shows("stone-hand")) << "the barrow's gate hall";
}

TEST_F(House, IsPlayedThroughWithAKillAfterEveryMove) {
  playInterrupted(player, upTo(solution(), "finish"));
  EXPECT_THAT(player.held(), ElementsAre(33));
  player.goTo("iner6");
  player->tap("mcBook");
  player.interrupt();
  // The kill came just after the book was tapped, so the whole solution is offered again and must
  // reach the score from whatever state was restored.
  play(player, solution());
  EXPECT_EQ(player.view(), "cong");
}

TEST_F(House, IsPlayedInAnotherOrderWithBothPuzzlesSkippedAndThenAfresh) {
  play(player, otherWayRound());
  ASSERT_EQ(player.view(), "cong");

  player->tap("playagnbtn1");
  EXPECT_FALSE(player->shows("btnLoad"));
  player->tap("playbtn1");
  player->tap("btnnext");
  EXPECT_EQ(player.view(), "zoom46");
  // The new game passes through zoom46 before it reaches the study, where nothing from the
  // finished game may still be held.
  player.waitUntil([this] { return player.view() == "main1"; });
  EXPECT_THAT(player.held(), IsEmpty());
  EXPECT_TRUE(player->reaches("zoom3"));
}

TEST_F(House, ShowsEveryCloseViewFromItsRoomAndLeadsBack) {
  std::set<std::string> seen;
  for (const char* room : {"main1", "main2", "main3", "main4"}) {
    player.goTo(room);
    for (const std::string& view : lookRound(player)) seen.insert(view);
    // The other rooms cannot be entered until the door is open, so the study is looked round first
    // and the door opened after it.
    play(player, openDoor());
  }
  std::vector<int> unseen;
  for (int number = 1; number <= 57; ++number) {
    if (!seen.contains("zoom" + std::to_string(number))) unseen.push_back(number);
  }
  // The two rewards behind their puzzles, the intro and the forge.
  EXPECT_THAT(unseen, ElementsAre(5, 24, 46, 53));
}

TEST_F(House, OffersEachHintUntilItsTargetHasWhatItWants) {
  std::set<int> pages;
  for (const Move& move : upTo(solution(), "finish")) {
    // The number starts at position 9, so "use item 14" gives 14. Other moves give 0, which no
    // drop rule is expected to take, and are simply played.
    const auto item =
        move.description.starts_with("use item") ? std::stoi(move.description.substr(9)) : 0;
    const auto& drops = player.table().drops;
    const auto drop = std::ranges::find_if(
        drops, [item](const auto& rule) { return std::ranges::count(rule.items, item) > 0; });
    if (drop == drops.end()) {
      play(player, {move});
      continue;
    }
    player.goTo(drop->view);
    const std::string button = player.table().view(drop->view)->hint->button;
    player->tap(button);
    pages.insert(player.frameOf("mcHintContainer"));
    EXPECT_TRUE(player->shows("mcTranslationText")) << button;
    EXPECT_THAT(player->overflowingTexts(), IsEmpty()) << button;
    player->tap("mcHintContainer");
    play(player, {move});
    // The button goes with the rule's last flag. Where a view wants several items, the hint must
    // therefore stay after the first drop and vanish only after the last.
    EXPECT_EQ(player->shows(button), !player.hasDone(drop->flags.back())) << button;
  }
  // A set, so a page opened for several items of one view counts once.
  EXPECT_EQ(pages.size(), 17);
}

}  // namespace
}  // namespace tests::brenn_1
