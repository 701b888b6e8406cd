// Where the art says what a target wants, a drop there is a drop on the target.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "tests/brenn_1/fixture.h"

namespace tests::brenn_1 {
namespace {

using Point = platform::Point;

/// Each item, on the stage of its target's view: the middle of the hollow, plate or sign that
/// shows it. Measured from the drawings, and not from the targets' touch areas.
const std::map<std::pair<std::string, int>, Point>& cluePoints() {
  static const std::map<std::pair<std::string, int>, Point> points{
      {{"zoom4", 3}, {372, 274}},    // the flower in the door's medallion
      {{"zoom8", 4}, {358, 258}},    // the leaf on the casket's oval
      {{"zoom16", 11}, {437, 280}},  // the seed on the planter's label
      {{"zoom18", 10}, {298, 371}},  // the lotus: the toothed ring, left
      {{"zoom18", 12}, {418, 371}},  // and the wreath, right
      {{"zoom21", 14}, {350, 292}},  // the axe on the crate
      {{"zoom31", 7}, {259, 301}},   // the insect case: the beetle, left
      {{"zoom31", 8}, {457, 301}},   // and the ladybird, right
      {{"zoom33", 9}, {287, 162}},   // the stele: fire, water, earth and wind
      {{"zoom33", 13}, {429, 162}},
      {{"zoom33", 15}, {287, 376}},
      {{"zoom33", 20}, {429, 376}},
      {{"zoom36", 23}, {358, 401}},  // the ewer on the egg's pedestal
      {{"zoom38", 24}, {358, 277}},  // the eagle on the shield
      {{"zoom44", 28}, {222, 251}},  // the hook on the winch's post
      {{"zoom48", 21}, {358, 145}},  // the moon dial, clockwise from the top
      {{"zoom48", 22}, {468, 255}},
      {{"zoom48", 30}, {358, 365}},
      {{"zoom48", 34}, {248, 255}},
      {{"zoom50", 1}, {261, 307}},  // the wand casket: sun, comet and planet
      {{"zoom50", 6}, {358, 307}},
      {{"zoom50", 31}, {455, 307}},
      {{"iner1", 5}, {412, 167}},   // the bottle on the funnel's plate
      {{"iner2", 17}, {499, 413}},  // the flask on the plate by the rock's dish
      {{"iner3", 26}, {334, 395}},  // the hammer on the anvil
      {{"iner4", 27}, {358, 153}},  // the small diamond in the great one's crown
      {{"iner5", 32}, {358, 422}},  // the wand in its rest
  };
  return points;
}

/// The drop rule that takes the item that the move uses, if it is a use.
const engine::DropRule* ruleFor(const Move& move, const engine::LevelTable& table) {
  const std::string use = "use item ";
  if (!move.description.starts_with(use)) return nullptr;
  const int item = std::stoi(move.description.substr(use.size()));
  const auto rule = std::ranges::find_if(table.drops, [item](const engine::DropRule& drop) {
    return std::ranges::count(drop.items, item);
  });
  return rule == table.drops.end() ? nullptr : &*rule;
}

TEST_F(House, TakesEveryItemThatIsDroppedOnTheClueThatAsksForIt) {
  std::size_t dropped = 0;
  for (const Move& move : upTo(solution(), "finish")) {
    const engine::DropRule* rule = ruleFor(move, player.table());
    const int item = rule ? std::stoi(move.description.substr(move.description.rfind(' '))) : 0;
    const auto clue = cluePoints().find({rule ? rule->view : "", item});
    if (clue == cluePoints().end() || move.isDone(player)) {
      play(player, {move});
      continue;
    }
    SCOPED_TRACE(rule->view + ", item " + std::to_string(item));
    player.goTo(rule->view);
    const auto slot = player->thing(player.slotOf(item)).touch();
    ASSERT_TRUE(slot);
    player->drag(*slot, clue->second);
    player.calm();
    EXPECT_TRUE(move.isDone(player));
    EXPECT_FALSE(player.holds(item));
    if (!move.isDone(player)) play(player, {move});
    ++dropped;
  }
  EXPECT_EQ(dropped, cluePoints().size());
}

}  // namespace
}  // namespace tests::brenn_1
