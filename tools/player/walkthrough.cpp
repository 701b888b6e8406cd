/*
 * Builds the moves of a walkthrough and plays them. A Move pairs an action with a test of whether
 * it is done, mostly a flag in the save file, so play can pass over finished moves and wait for
 * the current one to take effect. playInterrupted runs the same moves with a restart after each,
 * and lookRound visits the views that open from a room.
 */
#include "tools/player/walkthrough.h"

#include <algorithm>

namespace player {
namespace {

using namespace std::chrono_literals;
using driver::DriverError;

void require(bool condition, const std::string& problem) {
  if (!condition) throw DriverError(problem);
}

auto flagged(const std::string& flag) {
  // The flag is captured by copy, as the test outlives this call.
  return [flag](LevelPlayer& player) { return player.hasDone(flag); };
}

bool recordHolds(const LevelPlayer& player, int item) {
  const auto items = player.record().get("invFrameHint").as<save::List>().value_or(save::List());
  return std::ranges::count(items.items(), save::Value(item)) > 0;
}

void checkHint(LevelPlayer& player) {
  // The current view must be in the level's table, since its rule is dereferenced.
  const auto& hint = player.table().view(player.view())->hint;
  if (!hint || !player->shows(hint->button)) return;
  player->tap(hint->button);
  require(player->thing("mcHintContainer").clip->frame() == hint->page, "wrong " + hint->button);
  require(player->overflowingTexts().empty(), "a text overflows on " + hint->button);
  player->tap("mcHintContainer");
  require(!player->shows("mcHintContainer"), "the page of " + hint->button + " stays");
}

}  // namespace

Move take(const std::string& view, int item, const std::string& pickup) {
  return {"take item " + std::to_string(item),
          flagged(engine::takenFlag(item)),
          [=](LevelPlayer& player) {
            player.goTo(view);
            player->tap(pickup);
            // The saved inventory must hold the item as soon as the tap returns; the taken flag is
            // waited for separately, in play.
            require(recordHolds(player, item), "it is not in the inventory");
          },
          Move::Kind::kTake,
          view,
          item,
          pickup};
}

Move use(const std::string& view, int item, const std::string& target, const std::string& flag) {
  const auto usedUp = [item](LevelPlayer& player) {
    // Both halves are needed: an item not yet taken is missing from the inventory too, and would
    // otherwise pass as used.
    return player.hasDone(engine::takenFlag(item)) && !recordHolds(player, item);
  };
  // The two tests are lambdas of different types, so one is wrapped in std::function to give the
  // choice a common type.
  return {"use item " + std::to_string(item),
          flag.empty() ? std::function<bool(LevelPlayer&)>(usedUp) : flagged(flag),
          [=](LevelPlayer& player) {
            player.goTo(view);
            player.drop(item, target);
          },
          Move::Kind::kUse,
          view,
          item,
          target};
}

Move touch(const std::string& view, const std::string& thing, const std::string& flag) {
  return {"touch " + thing,
          flagged(flag),
          [=](LevelPlayer& player) {
            player.goTo(view);
            player->tap(thing);
          },
          Move::Kind::kOther,
          view,
          0,
          thing};
}

Move solve(const std::string& view, const std::string& flag, const Action& solution) {
  return {"solve " + view, flagged(flag),
          [=](LevelPlayer& player) {
            player.goTo(view);
            solution(player);
          },
          Move::Kind::kOther, view};
}

Move skip(const std::string& view, const std::string& flag) {
  // The move is also described as `solve` and the view, so upTo finds it by the same name whether
  // the puzzle is solved or skipped.
  return solve(view, flag, [](LevelPlayer& player) { player.skipPuzzle(); });
}

Move finish(const Action& ending, const std::string& view) {
  return {"finish", [](LevelPlayer& player) { return player.view() == "cong"; }, ending,
          Move::Kind::kOther, view};
}

Walkthrough upTo(Walkthrough moves, const std::string& description) {
  // The first match counts, and the named move itself is dropped along with all that follow.
  const auto end = std::ranges::find(moves, description, &Move::description);
  require(end != moves.end(), "no move is called " + description);
  moves.erase(end, moves.end());
  return moves;
}

void play(LevelPlayer& player, const Walkthrough& moves, const Action& afterEach) {
  for (const Move& move : moves) {
    try {
      player.calm();
      if (player.view() == "cong") return;
      // This lets a walkthrough be played from its start on a game that is partly done.
      if (move.isDone(player)) continue;
      move.make(player);
      player.waitUntil([&] { return move.isDone(player); }, 10s);
      // Not called on the `cong` view, which ends the walkthrough.
      if (afterEach && player.view() != "cong") afterEach(player);
    } catch (const DriverError& error) {
      // The move's name goes in front, as in `take item 5: it is not in the inventory`.
      throw DriverError(move.description + ": " + error.what());
    }
  }
  player.calm();
}

void playInterrupted(LevelPlayer& player, const Walkthrough& moves) {
  play(player, moves, [](LevelPlayer& one) {
    one->wait(100ms);
    one->deactivate();
    // Read after the app is left but before the restart, as the state that must survive.
    const save::Record before = one.record();
    one.interrupt();
    if (one.view() == "cong") return;
    for (const auto& [key, value] : before.members()) {
      // Only flags that were true are compared; other values may differ after the restart.
      require(value != save::Value(true) || one.hasDone(key), key + " is lost");
    }
    for (const int item : one.held()) require(one.hasDone(engine::takenFlag(item)), "a stray item");
  });
}

std::vector<std::string> lookRound(LevelPlayer& player) {
  const std::string room = player.view();
  std::vector<std::string> seen{room};
  checkHint(player);
  for (const auto& [label, rule] : player.table().views) {
    // Only views that open from this room and whose button shows are tried.
    if (rule.back != room || !player->shows(label)) continue;
    player.tapAndWait(label);
    // The view reached is noted, not the label, as a redirect may lead elsewhere.
    seen.push_back(player.view());
    if (player.view().starts_with("zoom")) {
      checkHint(player);
      player->tap("downbtn");
      require(player.view() == room, label + " leads back to " + player.view());
    }
    // Brings views other than `zoom` ones back to the room before the next label is tried.
    player.goTo(room);
  }
  return seen;
}

}  // namespace player
