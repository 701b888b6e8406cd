// Where touches land, and the controls that follow the finger.
#include "runtime/hit_test.h"
#include "runtime/slider.h"
#include "runtime/touch_scroll.h"
#include "tests/runtime/stage_test.h"

namespace tests {
namespace {

// nameAt() asks the hit test directly, without sending a touch. listen() logs the listening clip,
// the event and the touch's target, so "pair press a" is a press on a that bubbled up to pair.
class Touching : public StageTest {
 protected:
  std::string nameAt(Point point) {
    const Clip* hit = runtime::hitTest(stage.root(), point);
    return hit ? hit->name() : "nothing";
  }
  void listen(Clip& clip, On event, const std::string& word) {
    clip.on(event, [this, &clip, word](const runtime::Touch& touch) {
      log.push_back(clip.name() + " " + word + " " + touch.target.name());
    });
  }
};

constexpr const char* kPair = R"(<g tw:name='pair'>
  <rect tw:name='a' width='100' height='100'/><rect tw:name='b' x='100' width='100' height='100'/>
</g>)";

// One row of shapes lies over a floor, so a point that a shape lets through lands on "floor"
// rather than on nothing.
TEST_F(Touching, LandsOnTheInnermostNamedClipThatTakesTouches) {
  show(R"(<rect tw:name='floor' width='800' height='100'/>
    <circle tw:name='disc' cx='50' cy='50' r='50'/>
    <rect tw:name='glass' tw:touch='none' x='100' width='100' height='100'/>
    <g tw:name='button' tw:button=''><rect tw:name='face' x='200' width='100' height='100'/></g>
    <g tw:name='frame' tw:touch='children'><rect x='300' width='100' height='100'/>
      <rect tw:name='knob' x='350' width='50' height='100'/></g>
    <rect tw:name='hidden' tw:hidden='' x='400' width='100' height='100'/>
    <g tw:name='spot'><rect x='500' width='50' height='100'/>
      <tw:area x='550' y='0' width='50' height='100'/></g>
    <g tw:window='600 0 50 100'><rect tw:name='long' x='600' width='100' height='100'/></g>)");
  // The point (5, 5) is within the disc's box but 64 units from its centre, outside the radius of
  // 50. The button answers for the named face inside it. The frame lets its own bare rectangle
  // pass and offers just the knob. Where spot has an area, the area replaces its drawing as the
  // target. The window ends at 650, so 670 misses the long rectangle.
  const std::vector<std::pair<Point, std::string>> cases{
      {{50, 50}, "disc"},   {{5, 5}, "floor"},   {{150, 50}, "floor"}, {{250, 50}, "button"},
      {{320, 50}, "floor"}, {{370, 50}, "knob"}, {{450, 50}, "floor"}, {{520, 50}, "floor"},
      {{570, 50}, "spot"},  {{620, 50}, "long"}, {{670, 50}, "floor"}, {{50, 200}, "nothing"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(nameAt(point), name) << point.x;
}

TEST_F(Touching, BubblesAndClicksWhatHoldsBothEndsOfTheTouch) {
  Clip& pair = show(kPair)["pair"];
  for (Clip* clip : {&pair, &pair["a"], &pair["b"]}) {
    listen(*clip, On::kPress, "press");
    listen(*clip, On::kRelease, "release");
    listen(*clip, On::kClick, "click");
  }
  tap({50, 50});
  EXPECT_THAT(takeLog(), ElementsAre("a press a", "pair press a", "a release a", "pair release a",
                                     "a click a", "pair click a"));
  down({50, 50});
  takeLog();
  up({150, 50});
  // The press began on a and ended on b. The innermost clip that holds both is pair, so it gets
  // the click and is its target as well.
  EXPECT_THAT(takeLog(), ElementsAre("b release b", "pair release b", "pair click pair"));

  down({50, 50});
  // Losing the foreground ends the touch, so the release that follows must not complete a click on
  // a.
  stage.handle(platform::Deactivate{});
  up({50, 50});
  EXPECT_THAT(takeLog(), testing::Not(testing::Contains("a click a")));
}

// The popup lies over a and is gone by the time of the release, which then lands on a. The root
// listens for clicks from anything below it, so an empty log shows that neither a nor pair was
// clicked.
TEST_F(Touching, APressThatRemovesItsClipClicksNothingBeneath) {
  Clip& root = show(kPair + std::string("<rect tw:name='popup' width='100' height='100'/>"));
  root["popup"].on(On::kPress, [&] { root["popup"].remove(); });
  listen(root, On::kClick, "click");
  tap({50, 50});
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touching, TellsOfComingAndGoing) {
  Clip& root = show(kPair);
  listen(root["pair"], On::kOver, "over");
  listen(root["pair"], On::kOut, "out");
  for (const double x : {10, 20, 150}) move({x, 50});
  stage.handle(platform::LeaveStage{});
  // The move from 10 to 20 stays on a and is not told. Passing to b is told as out and over
  // although the finger never left pair, and "out" names the target that was left.
  EXPECT_THAT(log, ElementsAre("pair over a", "pair out a", "pair over b", "pair out b"));
}

TEST_F(Touching, ALockSwallowsTouchesUntilItsHolderIsGone) {
  Clip& root = show("<rect tw:name='floor' width='200' height='100'/>" + std::string(kPair));
  // The lock is held by b. Nothing unlocks it by hand: the removal of b is enough to let touches
  // through again.
  root["pair"].lockInput(root["pair.b"]);
  EXPECT_EQ(nameAt({50, 50}), "nothing");
  root["pair.b"].remove();
  EXPECT_EQ(nameAt({50, 50}), "a");
}

TEST_F(Touching, ADraggedClipFollowsAtOnceAndMayBeLiftedOutOfItsWindow) {
  Clip& root = show(R"(<g tw:name='tray' tw:window='0 0 100 100'>
      <rect tw:name='item' width='40' height='40' fill='red'/></g>
    <rect tw:name='trim' x='200' width='200' height='200' fill='blue'/>)");
  root["tray"].pose.scaleX = 2;
  Clip& item = root["tray.item"];
  // The limits are in the tray's own coordinates, which are stretched to double width on the
  // stage.
  item.on(On::kPress, [&] { stage.pointer().startDrag(item, runtime::Rect{0, 0, 150, 150}); });
  down({10, 10});
  move({260, 400});
  // The finger moved by 250 and 390, which is 125 and 390 in the tray, and 390 is held to 150. The
  // item's centre is then (145, 170) in the tray and (290, 170) on the stage. No update ran in
  // between.
  EXPECT_EQ(item.stageBounds().centre(), (Point{290, 170}));
  // The tray's window ends at a height of 100 and cuts the item off, so the trim shows. Lifted,
  // the item is drawn over the trim and can be touched there.
  EXPECT_EQ(colourAt(290, 170), "blue");

  item.lifted = true;
  EXPECT_EQ(colourAt(290, 170), "red");
  EXPECT_EQ(nameAt({290, 170}), "item");

  // Leaving the stage ends the drag, so the next move changes nothing.
  stage.handle(platform::LeaveStage{});
  move({10, 10});
  EXPECT_EQ(item.stageBounds().centre(), (Point{290, 170}));
}

TEST_F(Touching, OnlyControlsInviteATouch) {
  Clip& root = show(kPair + std::string(R"(
    <rect tw:name='button' tw:button='' x='200' width='50' height='50'/>
    <tw:area tw:name='zoom1' x='300' y='0' width='50' height='50'/>
    <rect tw:name='wall' y='100' width='800' height='380'/>
    <tw:area tw:name='blocker' tw:hidden='' x='0' y='0' width='800' height='480'/>)"));
  const auto invited = [&](Point point) {
    move(point);
    return stage.pointer().invited();
  };
  // A listener on the root hears clicks from everywhere and must not make the whole stage look
  // like a control. One on pair does count, as the next check shows.
  listen(root, On::kClick, "catches all");
  EXPECT_FALSE(invited({400, 300}));
  EXPECT_FALSE(invited({50, 50}));
  listen(root["pair"], On::kPress, "press");
  for (const double x : {50, 220, 320}) EXPECT_TRUE(invited({x, 20})) << x;

  root["blocker"].visible = true;
  // The pointer has not moved since the last check, so the answer must follow what covers that
  // point now.
  EXPECT_FALSE(stage.pointer().invited());
}

TEST_F(Touching, AScrollHoldsFollowsFlingsAndSpringsBack) {
  Clip& map = show("<tw:area tw:name='map' x='0' y='0' width='2000' height='480'/>")["map"];
  // The map is 2000 wide in a view of 800, so x runs from 0 to -1200.
  const runtime::TouchScroll scroll(map, runtime::TouchScroll::Axis::kHorizontal, 800);
  const double& x = map.pose.position.x;

  down({400, 100});
  // Five units are too few to count as a scroll, so a slightly shaky tap does not move the map.
  // Once past the threshold, the full way from the press counts, and the height is ignored: 300 -
  // 400 = -100.
  move({395, 100});
  EXPECT_FALSE(scroll.moved());
  EXPECT_EQ(x, 0);
  move({300, 150});
  EXPECT_TRUE(scroll.moved());
  EXPECT_EQ(map.pose.position, (Point{-100, 0}));
  wait(500ms);
  up({300, 150});
  wait(1s);
  EXPECT_EQ(x, -100) << "a finger that has come to rest does not fling";

  const auto flick = [&](double way) {
    down({700, 100});
    wait(50ms);
    // The finger jumps without a move before it, so the release itself has to count as motion.
    up({700 + way, 100});
    wait(1s);
  };
  flick(-50);
  // The drag alone would end at -150; the rest is the fling.
  EXPECT_THAT(x, testing::AllOf(testing::Lt(-300), testing::Gt(-1200)));
  flick(-600);
  EXPECT_EQ(x, -1200);

  down({700, 100});
  move({600, 100});
  // Beyond the end the map yields by less than the finger's 100 units, and springs back when the
  // touch is lost.
  EXPECT_THAT(x, testing::AllOf(testing::Lt(-1200), testing::Gt(-1300)));
  stage.handle(platform::LeaveStage{});
  wait(1s);
  EXPECT_EQ(x, -1200);
}

TEST_F(Touching, ASliderIsDraggedOrFetchedAndKeepsToItsTrack) {
  Clip& track = show(R"(<g tw:name='track' transform='translate(100 100)'>
    <tw:area x='-10' y='-10' width='220' height='20'/>
    <tw:area tw:name='knob' x='-10' y='-10' width='20' height='20'/></g>)")["track"];
  // This value is outside the slider's range of 0 to 1, so the checks cannot pass without a call.
  double told = -1;
  const runtime::Slider slider(track, track["knob"], {200, 0}, [&](double at) { told = at; });

  down({105, 100});
  move({155, 300});
  // The knob was caught 5 units off its centre and keeps that distance: (155 - 105) / 200 = 0.25.
  // The height does not matter.
  EXPECT_EQ(told, 0.25);
  up({700, 300});
  EXPECT_EQ(told, 1);
  move({100, 100});
  EXPECT_EQ(track["knob"].pose.position, (Point{200, 0}));
  tap({200, 100});
  // The knob is at the far end, so this tap hits the bare track and fetches the knob: (200 - 100)
  // / 200.
  EXPECT_EQ(told, 0.5);
}

}  // namespace
}  // namespace tests
