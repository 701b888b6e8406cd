// The engine around the puzzles and drops, on level 1: title, intro, clock, inventory and panels.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/play_clock.h"
#include "tools/player/solutions.h"
#include "tools/player/walkthrough.h"

namespace {

using namespace std::chrono_literals;
using platform::Point;
using platform::headless::SoundPlayed;
using save::List;
using save::Record;
using save::Value;
using testing::ElementsAre;
using testing::IsEmpty;

class Engine : public testing::Test {
 protected:
  // Adds the two fields that every resumed game here shares, so a test passes only what it is
  // about. The record is stored before the player starts, since it is read on the way into the
  // level.
  void resume(Record game) {
    game.set("saved", "saved");
    game.set("reachd_final2", true);
    player.seedSave({{"Game1", game}});
    player.startPlaying();
  }

  // Items are taken in the order 1, 2, 3, and each new one goes into the first slot, so afterwards
  // the slots hold 3, 2, 1.
  void takeTheStudysItems() {
    player.startPlaying();
    play(player, {player::take("zoom1", 1), player::take("zoom2", 2), player::take("zoom3", 3)});
  }

  // Coming back leaves an overlay up, and the tap on "continu" dismisses it. Without that tap the
  // level would stay paused.
  void leaveAndComeBack() {
    player->deactivate();
    player->activate();
    player->tap("continu");
  }

  std::string time() { return player->thing("timeText").text(); }
  const std::string& music() { return player->device().audio.music(); }

  /// Whether what the driver's look gives of the Eye changes within a second.
  bool eyeMoves() {
    // Paths are kept along with frames, so a part that appears or vanishes counts as movement too.
    const auto frames = [this] {
      std::vector<std::pair<std::string, int>> shown;
      for (const driver::Thing& thing : player->things()) {
        if (thing.path.find("Eye") != std::string::npos)
          shown.emplace_back(thing.path, thing.clip->frame());
      }
      return shown;
    };
    const auto before = frames();
    // Eight steps of 125 ms make up the second, each compared with the first look, and the first
    // difference ends the wait.
    for (int step = 0; step < 8; ++step) {
      player->wait(125ms);
      if (frames() != before) return true;
    }
    return false;
  }
  /// Whether anything of the Eye plays, shown or not: a hidden loop still wakes the game.
  bool eyePlays() {
    // The clip is looked up in the level itself and not among the things shown, so a hidden one is
    // found as well. A missing clip counts as not playing.
    const runtime::Clip* beckon = player->level()->find("Eye.E1.beckon");
    return beckon && beckon->playing();
  }

  player::LevelPlayer player{1};
};

TEST_F(Engine, TheIntroCanBeSkippedOnlyOnceItsButtonHasFadedInAndEndsByItself) {
  player.toLevel(1);
  EXPECT_FALSE(player->shows("btnLoad"));
  player->tap("playbtn1");
  EXPECT_FALSE(player->shows("btnHome"));
  player->tap("btnnext");
  player->wait(1600ms);
  // After 1.6 s the button may not be tappable yet, and the tap is made only if it is. The view is
  // still the intro's at 22.6 s, so nothing was skipped, and by 23.1 s the intro has ended by
  // itself.
  if (player->reaches("story.skip")) player->tap("story.skip");
  player->wait(21s);
  EXPECT_EQ(player.view(), "zoom46");
  player->wait(500ms);
  EXPECT_EQ(player.view(), "main1");
  EXPECT_EQ(time(), "0:0");
  EXPECT_EQ(music(), "soundBg_1");
}

TEST_F(Engine, PausingTheIntroStartsNoGameAndANewGameStartsEmpty) {
  takeTheStudysItems();
  player->tap("btnHome");
  player.toLevel(1);
  player->tap("playbtn1");
  player->tap("sharedPopup.btnPlay");
  player->tap("btnnext");
  player->wait(3s);
  leaveAndComeBack();
  player->wait(3s);
  player->deactivate();
  // Going to the background is a moment at which a game could be stored. As play has not begun, no
  // saved game may appear, and the earlier one is gone.
  EXPECT_FALSE(player.record().has("saved"));

  player->activate();
  player->tap("continu");
  player->tap("story.skip");
  // The game before held three items, and none of them may leak into the new one.
  EXPECT_THAT(player.held(), IsEmpty());
  EXPECT_TRUE(player->reaches("zoom1"));
}

TEST_F(Engine, WithoutItsIntroANewGameStartsAtOnce) {
  const player::ScratchFolder app;
  // Only these two packages are copied, so the intro's package is absent from the app folder and
  // the level has to start without it.
  for (const char* package : {"shell", "brenn_1"}) {
    std::filesystem::copy(player.options.directories.appDir / package, app.path() / package);
  }
  player.options.directories.appDir = app.path();
  player.toLevel(1);
  player->tap("playbtn1");
  player->tap("btnnext");
  player->wait(1500ms);
  EXPECT_EQ(player.view(), "main1");
  EXPECT_EQ(time(), "00:01");
  EXPECT_EQ(music(), "soundBg_1");
}

TEST_F(Engine, TheClockCountsOnlyWhileNothingPausesTheLevel) {
  // 63 s stored and 2 s played make 65, shown as 01:05.
  resume({{"timeCount", 63}});
  player->wait(2s);
  EXPECT_EQ(time(), "01:05");

  player->tap("pausebut");
  // Two pauses overlap here: the level's own overlay and the trip to the background. Ending the
  // second must not end the first, so the next 5 s do not count and the music stays off.
  leaveAndComeBack();
  player->wait(5s);
  EXPECT_EQ(time(), "01:05") << "the level's own overlay still shows";
  EXPECT_EQ(music(), "");

  player->tap("pauseMc");
  // Leaving twice must not pile up pauses. After both returns 3 s count, from 65 to 68, which is
  // 01:08.
  leaveAndComeBack();
  leaveAndComeBack();
  player->wait(3s);
  EXPECT_EQ(time(), "01:08");
  EXPECT_EQ(music(), "soundBg_1");
}

TEST(Score, IsAMillionOverTheSeconds) {
  // Scores are rounded to the nearest whole number: 1000000 / 128 is 7812.5 and gives 7813, and
  // 1000000 / 3600 is 277.8 and gives 278. Zero seconds gives the full million instead of dividing
  // by zero.
  for (const auto& [seconds, score] :
       {std::pair{0, 1000000}, {100, 10000}, {128, 7813}, {3600, 278}}) {
    EXPECT_EQ(engine::scoreFor(seconds), score);
  }
}

TEST_F(Engine, ItemsLandInTheFirstSlotAndAGapClosesAtOnce) {
  takeTheStudysItems();
  EXPECT_THAT(player.held(), ElementsAre(3, 2, 1));
  // The two lists run in parallel: invShownHint holds slots and invFrameHint the items in them.
  // Here item 1 is in slot 3, item 2 in slot 2 and item 3 in slot 1.
  EXPECT_EQ(player.record().get("invShownHint"), Value(List{3, 2, 1}));
  EXPECT_EQ(player.record().get("invFrameHint"), Value(List{1, 2, 3}));

  play(player, {player::use("zoom4", 3, "door")});
  EXPECT_EQ(player.view(), "main2");
  EXPECT_THAT(player.held(), ElementsAre(2, 1));
  // With item 3 used up, the others move forward at once: item 2 to slot 1 and item 1 to slot 2.
  // Item 2's own entry names its new slot, "i1", and item 3's is empty.
  EXPECT_EQ(player.record().get("invShownHint"), Value(List{1, 2}));
  EXPECT_EQ(player.record().get("inven2"), Value(List{true, true, 1, "i1"}));
  EXPECT_EQ(player.record().get("inven3"), Value(List{}));
}

TEST_F(Engine, APickupLocksTheLevelUntilItsItemHasPoppedInAndSurvivesAKill) {
  player.startPlaying();
  player.goTo("zoom1");
  player->tap("pt1");
  // The two waits bracket the end of the lock: still shut at 690 ms, open at 710 ms.
  player->wait(690ms);
  EXPECT_FALSE(player->reaches("downbtn"));
  player->wait(20ms);
  EXPECT_TRUE(player->reaches("downbtn"));

  player.goTo("zoom2");
  player->tap("pt1");
  // The restart comes right after the tap, before the item has popped in. It must be held all the
  // same, and its place in the view must be empty, or it could be taken twice.
  player.restart();
  player.startPlaying();
  EXPECT_EQ(player.view(), "zoom2");
  EXPECT_THAT(player.held(), ElementsAre(2, 1));
  EXPECT_FALSE(player->reaches("pt1"));
}

TEST_F(Engine, AnItemThatMeetsNoRuleGoesHome) {
  takeTheStudysItems();
  player.goTo("zoom4");
  // Slot i1 holds item 3, the last one taken. Item 1 is tried on the door first and then item 3 on
  // an empty spot; neither may be used up.
  const Point home = player->touchPoint("i1");
  player.drop(1, "door");
  player->drag(home, {20, 250});

  player->down(home);
  player->move(player->touchPoint("door"));
  EXPECT_EQ(player->thing("txtObject").text(), "Flower");
  EXPECT_LT(player->touchPoint("i1").x, 700) << "it is drawn outside the inventory's window";
  leaveAndComeBack();
  // The finger lifts only after the level was left and resumed in mid-drag. The item must be back
  // in its slot rather than stuck where it was drawn.
  player->up({360, 260});
  player->wait(1s);

  EXPECT_EQ(player.view(), "zoom4");
  EXPECT_THAT(player.held(), ElementsAre(3, 2, 1));
  EXPECT_EQ(player->touchPoint("i1"), home);
}

TEST_F(Engine, AnExaminedItemLeavesItsSlotOnlyWhileItsViewShows) {
  takeTheStudysItems();
  // Only the slot of the item that opens in close-up wears the lens.
  for (const int item : {1, 2, 3}) {
    EXPECT_EQ(player->shows(player.slotOf(item) + ".lookCloser"), item == 2) << "item " << item;
  }
  player.goTo("zoom6");
  player->tap(player.slotOf(2));
  EXPECT_EQ(player.view(), "iner1");
  EXPECT_THAT(player.held(), ElementsAre(3, 1));
  player->tap("closeBtn");
  EXPECT_EQ(player.view(), "zoom6");

  player->tap(player.slotOf(2));
  // The interruption comes while the close-up is open and item 2 is out of its slot. The game
  // resumes in the room behind the close-up, with the item back between the other two.
  player.interrupt();
  EXPECT_EQ(player.view(), "zoom6");
  EXPECT_THAT(player.held(), ElementsAre(3, 2, 1));
}

TEST_F(Engine, ADamagedRecordResumesInTheFirstRoomWithWhatIsSoundOfIt) {
  // None of these labels is a place to resume in: one is missing, one is no text, and zoom46 is
  // the intro's view.
  for (const Value& label : {Value(), Value("cong"), Value("zoom46"), Value("iner6"), Value(7)}) {
    player.kill();
    // Slots and items are read in pairs. Sound are 9 with 9 and 2 with 12. Dropped are slot 50,
    // item 99, slot "x", the second 12 and the last slot, which has no item. In slot order that
    // leaves 12, 9.
    resume({{"labelname", label},
            {"timeCount", "soon"},
            {"invShownHint", List{9, 50, 4, "x", 2, 7, 1}},
            {"invFrameHint", List{9, 4, 99, 5, 12, 12}}});
    EXPECT_EQ(player.view(), "main1");
    EXPECT_THAT(player.held(), ElementsAre(12, 9));
  }
}

TEST_F(Engine, TheInventoryScrollsAsFarAsItsItemsNeedAndAPickupBringsItBack) {
  resume({{"invShownHint", List{1, 2, 3, 4, 5, 6, 7, 8, 9}},
          {"invFrameHint", List{4, 5, 6, 7, 8, 9, 10, 11, 12}}});
  EXPECT_FALSE(player->reaches("i9"));
  EXPECT_TRUE(player->shows("moreBelow"));
  player->drag(player->touchPoint("mcDrag"), {792, 479});
  player->wait(500ms);
  EXPECT_EQ(player->thing("i9").clip->stageBounds().bottom(), 468);
  EXPECT_FALSE(player->reaches("i1"));
  EXPECT_FALSE(player->shows("moreBelow"));

  // The panel was scrolled to its end, so the new item in the first slot would be out of sight
  // unless the pickup scrolled back up.
  play(player, {player::take("zoom1", 1)});
  EXPECT_EQ(player->touchPoint("i1"), (Point{753, 89}));
  EXPECT_TRUE(player->shows("moreBelow"));
}

TEST_F(Engine, TheInventoryComesToRestWithEverySlotInItsWindowWhole) {
  List slots;
  List items;
  for (int slot = 1; slot <= 14; ++slot) {
    slots.items().emplace_back(slot);
    // Slot 8 gets item 4, the one that box1 takes, and the other slots get their number plus 4, so
    // no item occurs twice. The gap made later thus falls in the middle.
    items.items().emplace_back(slot == 8 ? 4 : slot + 4);
  }
  resume({{"labelname", "zoom8"}, {"invShownHint", slots}, {"invFrameHint", items}});
  const platform::Rect window = player->thing("mcContent").clip->stageBounds();
  const auto place = [&](int slot) {
    return player->thing("i" + std::to_string(slot)).clip->stageBounds();
  };
  const auto whole = [&](int slot) {
    return place(slot).y >= window.y && place(slot).bottom() <= window.bottom();
  };
  // At rest a slot is either whole or entirely outside the window; touching its edge counts as
  // outside. The two arrows must show exactly when the first or the last held slot is not whole.
  const auto atRest = [&](int held) {
    for (int slot = 1; slot <= held; ++slot) {
      EXPECT_TRUE(whole(slot) || place(slot).bottom() <= window.y ||
                  place(slot).y >= window.bottom())
          << "slot " << slot << " is cut";
    }
    EXPECT_EQ(player->shows("moreAbove"), !whole(1));
    EXPECT_EQ(player->shows("moreBelow"), !whole(held));
  };

  // Where the finger lets the handle go, as a share of its way: the end, a little short of it, on
  // up to the top.
  const double top = player->thing("mcDrag").clip->stageBounds().y;
  const double way = window.height - player->thing("mcDrag").clip->stageBounds().height;
  for (const int percent : {100, 97, 90, 60, 50, 30, 10, 3, 0}) {
    SCOPED_TRACE(percent);
    const Point handle = player->touchPoint("mcDrag");
    const double from = player->thing("mcDrag").clip->stageBounds().y;
    // The handle may have settled away from where it was last let go, so the drag covers the
    // distance from its present place to the target. With 50 percent the target is the top plus
    // half the way.
    player->drag(handle, handle + Point{0, top + percent * way / 100 - from});
    player->wait(500ms);
    atRest(14);
  }
  EXPECT_TRUE(whole(1));

  // A gap closes where the panel stands.
  player.drop(4, "box1");
  player->wait(1s);
  // The check below counts 13 slots, which makes sense only if the item was really used up.
  ASSERT_FALSE(player.holds(4));
  atRest(13);
}

TEST_F(Engine, TheScrollHandleGoesBackUpOnceTheItemsFit) {
  // Item 4 is in the last of seven slots, and dropping it leaves six. Handle and first slot must
  // then stand where they stood before any scrolling.
  resume({{"labelname", "zoom8"},
          {"invShownHint", List{1, 2, 3, 4, 5, 6, 7}},
          {"invFrameHint", List{5, 6, 7, 8, 9, 10, 4}}});
  const Point top = player->touchPoint("mcDrag");
  player.drop(4, "box1");
  player->wait(1s);
  EXPECT_EQ(player->touchPoint("mcDrag"), top);
  EXPECT_EQ(player->touchPoint("i1"), (Point{753, 89}));
}

TEST_F(Engine, APressAtASlotsRightEdgeLiftsItsItemAndTheScrollBarTakesOnlyItsOwnStrip) {
  resume({{"labelname", "zoom8"},
          {"invShownHint", List{1, 2, 3, 4, 5, 6, 7, 8, 9}},
          {"invFrameHint", List{5, 6, 7, 4, 8, 9, 10, 11, 12}}});
  const Point top = player->touchPoint("mcDrag");
  const platform::Rect slot = player->thing("i4").clip->stageBounds();
  // One unit inside the slot's right edge, so the press still belongs to the slot although the
  // scroll bar's strip begins right beside it.
  const Point edge{slot.right() - 1, slot.y + 2};
  player->down(edge);
  // The item follows the finger by the same 40 units while the handle stays put, which shows that
  // the slot took the press and the scroll bar did not.
  player->move(edge - Point{40, 0});
  EXPECT_EQ(player->thing("i4").clip->stageBounds().right(), slot.right() - 40);
  EXPECT_EQ(player->touchPoint("mcDrag"), top);
  player->move(player->touchPoint("box1"));
  player->up(player->touchPoint("box1"));
  player->wait(1s);
  EXPECT_THAT(player.held(), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_EQ(player->touchPoint("mcDrag"), top);
  EXPECT_EQ(player->thing("mcContainer").clip->pose.position, (Point{}));

  // Right of the slots the strip is the scroll bar's: its handle is held where it was pressed.
  const Point handle{slot.right(), top.y - 30};
  // The press is 30 units above the handle's touch point. Moving 100 down must move the handle by
  // exactly 100, without first jumping to the finger.
  player->down(handle);
  player->move(handle + Point{0, 100});
  EXPECT_EQ(player->touchPoint("mcDrag"), (top + Point{0, 100}));
  player->up(handle + Point{0, 100});
}

// Only the study's fire plays on: a loop like the glow on a reward comes to rest.
TEST_F(Engine, AGlowingLoopComesToRest) {
  player.startPlaying();
  // Follows the level's solution up to the step that takes item 7, which brings the glowing loop
  // into view.
  play(player, upTo(player::solutionOf(1), "take item 7"));
  const auto glowing = [&] {
    return player->thing("box12.pt1").clip->children().front()->playing();
  };
  EXPECT_TRUE(glowing());
  player->wait(10s);
  EXPECT_FALSE(glowing());
}

TEST_F(Engine, TheEyeCountsItsPiecesAndFolds) {
  player.startPlaying();
  player->tap("obj_pit4");
  EXPECT_TRUE(player->thing("Eye").clip->glow.has_value());
  // While the piece is on its way the rest of the level is locked. Only after calm() is the glow
  // gone and the count checked.
  EXPECT_FALSE(player->reaches("zoom1"));
  player.calm();
  EXPECT_EQ(player->thing("Eye.txt").text(), "1");
  EXPECT_FALSE(player->thing("Eye").clip->glow.has_value());

  player->tap("Eye");
  EXPECT_FALSE(player->shows("finobj"));
  player->tap("Eye");
  player->tap("finobj");
  EXPECT_FALSE(player->shows("Eye"));

  // The count is restored from the record, and the piece that was picked up does not lie in the
  // room again.
  player.interrupt();
  EXPECT_FALSE(player->shows("obj_pit4"));
  EXPECT_EQ(player->thing("Eye.txt").text(), "1");
}

TEST_F(Engine, TheFullEyeBeckonsUntilItIsPressed) {
  // Three pieces are already in, so the Eye shows 3 and rests. The fourth, taken below, completes
  // it.
  resume({{"open1", true}, {"open2", true}, {"open3", true}});
  EXPECT_EQ(player->thing("Eye.txt").text(), "3");
  EXPECT_FALSE(eyeMoves());
  EXPECT_FALSE(player->shows("Eye.E1.lookCloser"));

  player->tap("obj_pit4");
  player.calm();
  EXPECT_EQ(player->thing("Eye.txt").text(), "4");
  EXPECT_TRUE(eyeMoves());
  EXPECT_TRUE(player->shows("Eye.E1.lookCloser")) << "a still picture says it opens a view";
  player->wait(1min);
  EXPECT_TRUE(eyeMoves()) << "it beckons until it is pressed";

  // Put away by its tab it cannot be pressed, and it rests.
  player->tap("finobj");
  ASSERT_FALSE(player->shows("Eye"));
  // The hidden Eye gives eyeMoves() nothing to compare, so the clip itself is asked whether it
  // still runs.
  EXPECT_FALSE(eyePlays());
  player->tap("finobj");
  EXPECT_TRUE(eyeMoves());
  player.goTo("zoom1");
  player.goTo("main1");
  EXPECT_TRUE(eyeMoves());

  // Pressing the full Eye opens its view. Once that is solved, the Eye is gone from the room and
  // its hidden loop must have stopped as well.
  player->tap("Eye.E1");
  ASSERT_EQ(player.view(), "zoom53");
  player->tap("welding.mc");
  player->wait(4s);
  player.tapAndWait("welding.pt1");
  player->tap("downbtn");
  EXPECT_EQ(player.view(), "main1");
  EXPECT_FALSE(player->shows("Eye"));
  EXPECT_FALSE(eyeMoves());
  EXPECT_FALSE(eyePlays());
}

TEST_F(Engine, TheSoundPanelSwitchesMusicAndEffectsApartAndSetsTheVolume) {
  player.startPlaying();
  EXPECT_EQ(player->device().audio.musicVolume(), 0.25);
  player->tap("btnMute");
  const Point knob = player->touchPoint("volumeslider.mc");
  // Moving the knob 100 units left halves the volume from 0.25 to 0.125. The 30 units of height
  // have no effect.
  player->drag(knob, knob - Point{100, 30});
  EXPECT_EQ(player->device().audio.musicVolume(), 0.125);

  player->tap("effectsoundBtn");
  player->wait(50ms);
  EXPECT_EQ(music(), "soundBg_1");
  EXPECT_EQ(player->thing("btnMute").clip->frame(), 1);
  player->tap("bgsoundBtn");
  player->tap("_closeBtn");
  player->wait(50ms);
  EXPECT_EQ(music(), "");
  EXPECT_EQ(player->thing("btnMute").clip->frame(), 2);

  // Takes the events gathered so far, so that the last check sees only sounds played by the
  // pickup.
  player->events();
  play(player, {player::take("zoom1", 1)});
  EXPECT_THAT(player.take<SoundPlayed>(), IsEmpty());
}

TEST_F(Engine, OnlyTheVolumeKnobIsDraggedAndItKeepsWhereItWasHeld) {
  player.startPlaying();
  player->tap("btnMute");
  const Point knob = player->thing("volumeslider.mc").clip->stageBounds().centre();
  // Three presses lie on the track left of the knob and one lies beside the track. None may move
  // the knob from 200.
  for (const Point off : {Point{-200, 0}, Point{-120, 0}, Point{-40, 0}, Point{-100, 24}}) {
    player->drag(knob + off, knob + off + Point{30, 0});
    EXPECT_EQ(player->thing("volumeslider.mc").clip->pose.position.x, 200) << off.x;
    EXPECT_EQ(player->device().audio.musicVolume(), 0.25) << off.x;
  }
  // The press is 22 units left of the knob's centre. It ends at 200 - 100 = 100; had it jumped to
  // the finger first, it would end at 78.
  const Point edge = knob - Point{22, 0};
  player->drag(edge, edge - Point{100, 0});
  EXPECT_EQ(player->thing("volumeslider.mc").clip->pose.position.x, 100);
  EXPECT_EQ(player->device().audio.musicVolume(), 0.125);
}

TEST_F(Engine, ALevelThatHasBeenLeftDoesNothingMore) {
  player.startPlaying();
  player->tap("btnHome");
  // Taken after leaving, as the reference: a clock still running or a save on deactivation would
  // change the record.
  const Record stored = player.record();
  player->wait(5s);
  player->deactivate();
  EXPECT_EQ(player->screen(), "gameselection1");
  EXPECT_EQ(player.record(), stored);
  EXPECT_EQ(music(), "");
}

}  // namespace
