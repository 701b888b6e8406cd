// Frames, scripts, the lives of instances, timers and tweens.
#include "tests/runtime/stage_test.h"

namespace tests {
namespace {

using Timeline = StageTest;

// Frame 4 carries the label s2. Jumping there skips the scripts of frames 2 and 3, and gotoAndPlay
// to the frame the box is already on does not run script 4 again.
TEST_F(Timeline, AJumpRunsOneScriptAndPlayingOnDoesNotRepeatIt) {
  Clip& box = show("<g tw:name='box' tw:class='Logged' tw:frames='7' tw:labels='s2=4'/>")["box"];
  EXPECT_THAT(takeLog(), ElementsAre("box+", "box:1"));

  box.gotoAndStop("s2");
  wait(200ms);
  EXPECT_THAT(takeLog(), ElementsAre("box:4"));

  box.gotoAndPlay("s2");
  wait(1s);
  EXPECT_THAT(takeLog(), ElementsAre("box:5", "box:6", "box:7"));
  EXPECT_FALSE(box.playing());
  // Frame 7 has no label of its own, so the last one before it still counts.
  EXPECT_EQ(box.label(), "s2");
  EXPECT_THROW(box.gotoAndStop("s3"), runtime::PackageError);
}

TEST_F(Timeline, RunsAt24FramesASecondAndStandsStillAtRateZero) {
  Clip& root = show(
      "<g tw:name='once' tw:frames='100' tw:play='once'/>"
      "<g tw:name='loop' tw:frames='10' tw:play='loop'/>");
  wait(1s);
  // One second is 24 steps: 1 + 24 = 25, and in a loop of 10 frames that is frame 5, after two
  // full rounds.
  EXPECT_EQ(root["once"].frame(), 25);
  EXPECT_EQ(root["loop"].frame(), 5);

  // Rate zero stops the frames but not the clock of the timers. The second spent at rate zero is
  // not caught up later: 25 + 24 = 49.
  stage.setFrameRate(0);
  root.after(500ms, note("timer"));
  wait(1s);
  EXPECT_THAT(takeLog(), ElementsAre("timer"));
  stage.setFrameRate(24);
  wait(1s);
  EXPECT_EQ(root["once"].frame(), 49);

  // A stall is not made up for by racing through the frames.
  device.clock.advance(10s);
  // The first update sees more than ten seconds pass, worth some 240 frames, but takes one step.
  // The other nine milliseconds are too short for a second step.
  wait(10ms);
  EXPECT_EQ(root["once"].frame(), 50);
}

TEST_F(Timeline, AViewIsSetUpBeforeItsClipsWhichStartAfresh) {
  Clip& view = show(R"(<g tw:name='view' tw:class='Logged' tw:frames='3'>
    <g tw:name='bar' tw:frames='5'/>
    <g tw:on='2'><g tw:name='box' tw:class='Logged' tw:frames='5'/></g></g>)")["view"];
  view["bar"].gotoAndStop(3);
  takeLog();

  view.gotoAndStop(2);
  // The view's script for the new frame runs before the box that appears on that frame is added,
  // so a script can prepare what its clips will find.
  EXPECT_THAT(takeLog(), ElementsAre("view:2", "box+", "box:1"));
  view["box"].gotoAndStop(4);
  const runtime::Ref firstBox(&view["box"]);

  view.gotoAndStop(3);
  EXPECT_FALSE(firstBox);
  EXPECT_EQ(view.find("box"), nullptr);
  view.gotoAndStop(2);
  // The box is a new instance and starts at frame 1, not at the 4 of the first one. The bar is on
  // all three frames, so it stays the same instance and keeps its frame 3.
  EXPECT_EQ(view["box"].frame(), 1);
  EXPECT_EQ(view["bar"].frame(), 3);
}

// The script of frame 2 jumps on to frame 3 before the box of frame 2 is added, so not even "box+"
// is logged.
TEST_F(Timeline, AViewThatPassesOnNeverStartsItsClips) {
  Clip& root = show("<g tw:name='box' tw:class='Logged' tw:on='2'/>", "tw:frames='3'");
  root.setFrameScript([&](int frame) {
    if (frame == 2) root.gotoAndStop(3);
  });
  root.gotoAndStop(2);
  EXPECT_EQ(root.frame(), 3);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Timeline, ScriptsWaitUntilTheClipHasAParent) {
  const ArtFolder art("<g tw:symbol='Root' tw:class='Logged' tw:frames='3'/>");
  auto root = stage.makeRoot(runtime::Package::open(art.pack()));
  root->gotoAndStop(2);
  stage.root().add(std::move(root));
  // The root has no name, so its entries start with the sign. The jump made before it had a parent
  // leaves one script to run, that of frame 2, and frame 1 is skipped.
  EXPECT_THAT(log, ElementsAre("+", ":2"));
}

TEST_F(Timeline, AScriptMayRemoveItsOwnClip) {
  Clip& root = show(R"(<g tw:name='a' tw:frames='9' tw:play='once'>
      <g tw:name='inner' tw:class='Logged' tw:frames='9' tw:play='once'/></g>
    <g tw:name='b' tw:frames='9' tw:play='once'/>)");
  Clip& a = root["a"];
  a.setFrameScript([&](int) {
    // The clip stays usable until its script returns, as "still a" shows, but a timer set after
    // the removal does not run. Its inner clip stops as well, or "inner:2" would be logged, while
    // the sibling b plays on to its end.
    a.remove();
    a.after(1ms, note("started too late"));
    log.push_back("still " + a.name());
  });
  takeLog();
  wait(1s);
  EXPECT_THAT(log, ElementsAre("still a"));
  EXPECT_EQ(root["b"].frame(), 9);
}

TEST_F(Timeline, ADyingClipMayTakeOthersWithIt) {
  Clip& root = show("<g tw:name='a'/><g tw:name='b'/><g tw:name='c'/><g tw:name='d'/>");
  // After the lambda returns, the script of d holds the last strong reference to the token, so an
  // expired pointer proves that d's script was destroyed and d did not merely leave the list of
  // children.
  const std::weak_ptr<const void> watched = [&] {
    const auto token = std::make_shared<int>();
    root["d"].setFrameScript([token](int) {});
    return token;
  }();
  // This pointer does not own the root. Its deleter runs when the script of a is destroyed, and so
  // empties the parent while a is itself being taken down.
  root["a"].setFrameScript([remover = std::shared_ptr<Clip>(
                                &root, [](Clip* parent) { parent->removeChildren(); })](int) {});
  root["a"].remove();
  stage.update();
  EXPECT_THAT(root.children(), IsEmpty());
  EXPECT_TRUE(watched.expired());
}

TEST_F(Timeline, KeysMoveAClipBetweenTheirFrames) {
  Clip& root = show(
      "<g tw:name='lid' transform='translate(10 20)' tw:keys='3:; 7: x 40 ease linear; 9: alpha "
      "0'/>",
      "tw:frames='9'");
  // The key's x is added to the placed 10. Frame 5 is halfway from 3 to 7, so 10 + 40 / 2 = 30,
  // and frame 9 keeps the full 50. The frames are visited out of order because a jump back must
  // work too.
  for (const auto& [frame, x] : {std::pair{5, 30.0}, {3, 10.0}, {9, 50.0}}) {
    root.gotoAndStop(frame);
    EXPECT_EQ(root["lid"].toStage().apply(Point{}), (Point{x, 20}));
  }
  EXPECT_EQ(root["lid"].alpha(), 0);
}

TEST_F(Timeline, TimersRunInOrderAndEndWithTheirOwner) {
  Clip& root = show("<g tw:name='a'><g tw:name='inner'/></g>");
  root["a.inner"].every(100ms, note("beat"));
  root["a.inner"].tween(1s, {.alpha = 0}, note("faded"));
  root.after(260ms, note("cancelled")).cancel();
  root.after(270ms, note("last"));
  root.after(250ms, [&] { root["a"].remove(); });
  root["a"].after(260ms, note("too late"));
  wait(200ms);
  // The next update finds several timers due at once and has to run them by time, not in the order
  // they were set. The removal at 250 ms comes first and takes along the beat of 300 ms and "too
  // late", while "last" belongs to the root and still runs.
  device.clock.advance(200ms);
  wait(2s);
  EXPECT_THAT(log, ElementsAre("beat", "beat", "last"));
}

TEST_F(Timeline, ATweenEasesOutAndMovesOnlyWhatItNames) {
  Clip& clip = show("<g tw:name='a'/>")["a"];
  clip.tween(1s, {.position = Point{100, 0}}, note("replaced"));
  wait(500ms);
  // Halfway in time is three quarters of the way: 1 - 0.5 * 0.5 = 0.75 of 100.
  EXPECT_EQ(clip.pose.position.x, 75);

  clip.tween(1s, {.alpha = 0, .ease = runtime::Ease::kExpoOut}, note("done"));
  // The new tween replaced the old one and names alpha alone, so a position set by hand must stay.
  clip.pose.position.x = 7;
  wait(500ms);
  // Half the time leaves 2 to the power of -5, which is 1/32. The curve itself does not reach
  // zero, so the end value has to be set exactly.
  EXPECT_NEAR(clip.pose.alpha, 1.0 / 32, 1e-9);
  wait(2s);
  EXPECT_EQ(clip.pose.alpha, 0);
  EXPECT_EQ(clip.pose.position.x, 7);
  EXPECT_THAT(log, ElementsAre("done"));
}

}  // namespace
}  // namespace tests
