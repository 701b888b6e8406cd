// What reaches the canvas, and when.
#include "runtime/raster.h"
#include "tests/runtime/stage_test.h"

namespace tests {
namespace {

using Drawing = StageTest;

TEST_F(Drawing, HappensOnlyWhenThePictureWouldChange) {
  // The lower rectangle moves from 0 to 50 and is 20 wide, so it never reaches beyond 70 and stays
  // hidden under the opaque cover of 100. Its movement alone must not cause a drawing.
  Clip& root = show(R"(<rect tw:name='under' width='20' height='20' tw:keys='9: x 50'/>
    <rect tw:name='cover' width='100' height='100' tw:crop='0 0 100 100' fill='red'/>
    <text tw:name='clock' tw:text='field' tw:box='200 0 100 30' fill='#fff'>0</text>)",
                    "tw:frames='9' tw:play='loop'");
  EXPECT_TRUE(renderer.render(stage));
  wait(100ms);
  move({50, 50});
  // Setting the text it already has is no change.
  root["clock"].setText("0");
  EXPECT_FALSE(renderer.render(stage));

  root["clock"].setText("1");
  EXPECT_TRUE(renderer.render(stage));
  // Once the cover lets light through, the movement beneath shows, so the next wait does lead to a
  // drawing.
  root["cover"].pose.alpha = 0.9;
  EXPECT_TRUE(renderer.render(stage));
  wait(100ms);
  EXPECT_TRUE(renderer.render(stage));
  // The first picture, the new text, the new alpha and the movement make four; the refused call
  // adds none.
  EXPECT_EQ(device.canvas.framesDrawn(), 4);

  // The point (80, 80) lay under the cover only, so the bare stage must appear there.
  root["cover"].visible = false;
  EXPECT_EQ(colourAt(80, 80), "dark") << "nothing is left of the frame before";
}

TEST_F(Drawing, RepaintsOnlyWhatChangedAndNothingBetweenTwoChanges) {
  Clip& root = show(R"(<rect width='800' height='480' fill='blue'/>
    <g tw:name='flame' tw:frames='5' tw:play='loop'>
      <rect x='100' y='300' width='40' height='60' fill='red' tw:keys='5: x 20 ease linear'/>
    </g>
    <text tw:name='clock' tw:text='field' tw:box='600 0 100 30' fill='#fff'>0</text>)");
  const Clip& flame = root["flame"];
  const auto nextFrame = [&] {
    // The area must hold both the old place, which has to be cleared, and the new one.
    const runtime::Rect before = flame.stageBounds();
    wait(42ms);
    return before.united(flame.stageBounds());
  };
  const auto inside = [](const runtime::Rect& area) {
    return testing::Truly(
        [area](const runtime::Rect& part) { return !part.empty() && part.united(area) == area; });
  };
  ASSERT_TRUE(renderer.render(stage));

  const runtime::Rect burnt = nextFrame();
  ASSERT_TRUE(renderer.render(stage));
  EXPECT_THAT(renderer.changed(), ElementsAre(inside(burnt)));
  // The flame moves 20 over four steps, thus 5 in one frame, and then spans 105 to 145: 102 is
  // uncovered while 130 stays red.
  EXPECT_EQ(colourAt(102, 330), "blue") << "nothing is left of the frame before";
  EXPECT_EQ(colourAt(130, 330), "red");

  const runtime::Rect burntAgain = nextFrame();
  root["clock"].setText("1");
  ASSERT_TRUE(renderer.render(stage));
  // A text is drawn with some room around its box.
  const runtime::Rect clockCorner{500, 0, 300, 60};
  // Two separate areas are demanded; one large area around the flame and the clock would fail.
  EXPECT_THAT(renderer.changed(),
              testing::UnorderedElementsAre(inside(burntAgain), inside(clockCorner)));
}

TEST_F(Drawing, GlowsLieOutsideOrInsideTheOutline) {
  Clip& gem = show("<rect tw:name='gem' x='100' y='100' width='80' height='80'/>")["gem"];
  gem.glow = {.colour = 0x00FF00, .blur = 12, .strength = 4};
  // The gem spans 100 to 180. The points at 98 and 102 lie 2 on either side of its left edge, and
  // 80 lies 20 away, beyond the blur of 12.
  EXPECT_EQ(colourAt(98, 140), "green");
  EXPECT_EQ(colourAt(102, 140), "dark");
  EXPECT_EQ(colourAt(80, 140), "dark");

  gem.glow->inner = true;
  EXPECT_EQ(colourAt(98, 140), "dark");
  EXPECT_EQ(colourAt(102, 140), "green");
  // The centre is 40 from each edge, too far for the inner glow.
  EXPECT_EQ(colourAt(140, 140), "dark");
}

TEST_F(Drawing, ALiftedClipIsDrawnOnceWhereverItStands) {
  Clip& a = show("<g tw:name='a'><rect tw:name='b' width='9' height='9'/></g>")["a"];
  // Counts how often b itself stands in the draw list. Neither its own lifting, nor its parent's
  // glow, nor the lifting of both may add a second copy or lose the only one.
  const auto pictures = [&] {
    return std::ranges::count(runtime::drawListOf(stage).items, &a["b"],
                              &runtime::DrawItem::source);
  };
  a["b"].lifted = true;
  a["b"].pose.alpha = 0.5;
  a.glow.emplace();
  EXPECT_EQ(pictures(), 1);
  a.lifted = true;
  EXPECT_EQ(pictures(), 1);
}

TEST_F(Drawing, TheCacheDropsTheOldestButNothingOfTheFrameInHand) {
  constexpr std::size_t kImageBytes = 10 * 10 * 4;
  // There is room for two images of 400 bytes each.
  runtime::TextureCache cache(device.canvas, 2 * kImageBytes);
  const auto frame = [&](std::initializer_list<std::size_t> keys) {
    std::string made;
    cache.beginFrame();
    // All keys of a frame are announced before the first get(), so that making one image does not
    // push out another that the same frame still needs.
    for (const std::size_t key : keys) cache.keep(key);
    for (const std::size_t key : keys) {
      cache.get(key, [&] {
        made += std::to_string(key);
        return runtime::blankImage(10, 10);
      });
    }
    return made;
  };
  EXPECT_EQ(frame({1, 2}), "12");
  // Image 1 is announced, so making 3 drops 2, which the next frame has to make again. That frame
  // needs all three and may exceed the limit; the frame after it drops two of them to fit 4, which
  // leaves 800 bytes.
  EXPECT_EQ(frame({3, 1}), "3");
  EXPECT_EQ(frame({1, 2, 3}), "2");
  EXPECT_EQ(frame({4}), "4");
  EXPECT_EQ(cache.bytes(), 2 * kImageBytes);
}

}  // namespace
}  // namespace tests
