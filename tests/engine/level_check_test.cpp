// Art that would take a clip from under the engine is refused when the level is loaded.
#include "engine/level_check.h"

#include <gtest/gtest.h>

#include "runtime/package.h"
#include "tools/player/player.h"

namespace {

using runtime::Library;
using runtime::Placement;

Placement& placementOf(Library& library, std::string_view name) {
  for (runtime::Symbol& symbol : library.symbols) {
    const auto found = std::ranges::find(symbol.placements, name, &Placement::name);
    if (found != symbol.placements.end()) return *found;
  }
  throw std::invalid_argument(std::string(name));
}

TEST(LevelCheck, RefusesInstancesThatGoTooEarlyOrStayTooLong) {
  const player::Player player;
  const auto package = runtime::Package::open(player.options.directories.appDir / "brenn_1");
  const engine::LevelTable table = engine::readLevelTable(*package->read(engine::kLevelFile));
  ASSERT_NO_THROW(engine::checkLevel(table, package->library()));

  const std::pair<const char*, std::vector<runtime::FrameRange>> cases[] = {
      {"mcGamePlayUiContainer", {}},  // The bar would outlast play.
      {"loadbt", {}},                 // The title's button would outlast the title.
      {"inventoryUI", {{20, 21}}},    // Gone in the second room.
      {"mcDrag", {{1, 1}}},           // Gone if the scroll bar were to play.
  };
  for (const auto& [name, frames] : cases) {
    Library library = package->library();
    placementOf(library, name).frames = frames;
    EXPECT_THROW(engine::checkLevel(table, library), engine::LevelError) << name;
  }
}

// A set's target tells the items that are in by what is no longer held, so nothing else may take
// them.
TEST(LevelCheck, RefusesAnItemOfASetThatIsAlsoUsedElsewhere) {
  const player::Player player;
  const auto package = runtime::Package::open(player.options.directories.appDir / "brenn_1");
  const engine::LevelTable table = engine::readLevelTable(*package->read(engine::kLevelFile));
  const auto set =
      std::ranges::find_if(table.drops, [](auto& drop) { return drop.items.size() > 1; });
  ASSERT_NE(set, table.drops.end());
  const int item = set->items.front();

  engine::LevelTable droppedTwice = table;
  const auto single =
      std::ranges::find_if(droppedTwice.drops, [](auto& drop) { return drop.items.size() == 1; });
  single->items.push_back(item);
  EXPECT_THROW(engine::checkLevel(droppedTwice, package->library()), engine::LevelError);

  engine::LevelTable usedUp = table;
  for (auto& [name, clip] : usedUp.clips) {
    if (!clip.rewards.empty()) {
      clip.rewards.front().usesUp.push_back(item);
      break;
    }
  }
  EXPECT_THROW(engine::checkLevel(usedUp, package->library()), engine::LevelError);

  engine::LevelTable kept = table;
  std::ranges::find_if(kept.drops, [](auto& drop) { return drop.items.size() > 1; })->keepsItem =
      true;
  EXPECT_THROW(engine::checkLevel(kept, package->library()), engine::LevelError);
}

}  // namespace
