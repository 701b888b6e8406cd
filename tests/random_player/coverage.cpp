/*
 * Keeps a count for each name under each kind, such as screens, popups or events. The constructor
 * and `expect` enter the names to be reached with a count of zero; `look` and `count` then raise
 * them as the game runs. `missing` and `summary` read the same map, so a name still at zero is one
 * that was listed but not reached. For that, the names listed and the names counted must agree to
 * the letter.
 */
#include "tests/random_player/coverage.h"

#include <algorithm>
#include <array>

#include "save/save_object.h"

namespace tests::random_player {
namespace {

/// Each by its path from the shell. Those that only a server brings up are left out, and so is
/// `socialPopUps`, which nothing opens.
constexpr std::array kPopups{"GiftIntro",
                             "mcEarnCoins",
                             "mcEarnCoins.GiftPanel",
                             "mcEarnCoins.mcGiftNotFound",

                             "loginpopup",
                             "internetPopup",
                             "achievemsg",
                             "nofile",
                             "popupMc",
                             "exit_panel",
                             "askpanel",
                             "pros",
                             "RS_POP",
                             kMovesOffer,
                             "MC.gameMc.sharedPopup",
                             "MC.gameMc.soundmc",
                             "MC.gameMc.mcHintContainer",
                             "MC.gameMc.puzzleskip",
                             "MC.gameMc.puzzleskip1"};
/// These lie over the shell.
constexpr std::array kOverlays{"HouseVideo", "Leaderboard"};

// Both `expect` and `look` build the kind through this, so that the listed views and the counted
// ones meet under one key.
std::string viewsOf(int level) { return "views of level " + std::to_string(level); }

}  // namespace

Coverage::Coverage() {
  for (const char* screen :
       {"gameselection", "gameselection1", "levelplay", "lang", "hintPPage", "title1", "achieve",
        "profilepanel", "BonusPage", "settingpanel", "Backup", "declaration", "preloader"}) {
    // Looking a name up is enough: the map creates the missing entry with the value zero.
    counts_[kScreen][screen];
  }
  for (const char* popup : kPopups) counts_[kPopup][popup];
  for (const char* popup : kOverlays) counts_[kPopup][popup];
  for (int puzzle = 1; puzzle <= save::kCollectionPuzzles; ++puzzle) {
    for (const char* kind : {kPuzzleOpened, kPuzzleSolved}) counts_[kind][std::to_string(puzzle)];
  }
  // Whoever counts an event must use these very strings. A different spelling raises no error but
  // starts an entry of its own, and the listed one stays at zero.
  for (const char* event : {"gift", "claim", "video", "refill", "restore", "new game over an old",
                            "kill", "quit", "frame drawn"}) {
    counts_[kEvent][event];
  }
}

void Coverage::expect(const engine::LevelTable& level) {
  // Names that have a count already keep it, so calling this again for the same level loses
  // nothing.
  auto& views = counts_[viewsOf(level.number)];
  for (const auto& [label, view] : level.views) views[label];
  for (const char* label : {"start", "inst", "cong"}) views[label];
  counts_[kCompletion][std::to_string(level.number)];
}

void Coverage::look(driver::Driver& game, int level) {
  // A popup that is absent or hidden is passed over. The count is of looks, not of openings: one
  // that stays up for ten looks counts ten.
  const auto countIfShown = [this](const runtime::Clip& holder, const char* path) {
    const runtime::Clip* popup = holder.find(path);
    if (popup && popup->shown()) count(kPopup, path);
  };
  if (!game.screen().empty()) count(kScreen, game.screen());
  if (const auto view = game.view()) count(viewsOf(level), *view);
  for (const char* popup : kPopups) countIfShown(game.shell(), popup);
  // The overlays are not inside the shell, so their paths start from the root of the stage.
  for (const char* popup : kOverlays) countIfShown(game.game().stage().root(), popup);
  if (const runtime::Clip* book = game.shell().find("MC1.gameMc")) {
    // The frame on which the book stands is the number of the puzzle.
    count(kPuzzleOpened, std::to_string(book->frame()));
  }
}

std::vector<std::string> Coverage::missing(const std::string& kind) const {
  std::vector<std::string> names;
  // `at` throws for a kind that was never listed, where the brackets would have to add it and
  // could not be used in a const method.
  for (const auto& [name, times] : counts_.at(kind)) {
    if (times == 0) names.push_back(name);
  }
  return names;
}

std::string Coverage::summary() const {
  std::string text;
  for (const auto& [kind, names] : counts_) {
    const auto unseen = missing(kind);
    // With two of the thirteen screens unseen the line reads "screens: 11 of 13, not Backup, not
    // lang", in the sorted order of the map.
    text += kind + ": " + std::to_string(names.size() - unseen.size()) + " of " +
            std::to_string(names.size());
    // Events and completions are few, so they are shown with their counts, even "x0". For the
    // other kinds only the unseen names are of interest.
    if (kind == kEvent || kind == kCompletion) {
      for (const auto& [name, times] : names) text += ", " + name + " x" + std::to_string(times);
    } else {
      for (const std::string& name : unseen) text += ", not " + name;
    }
    text += "\n";
  }
  return text;
}

}  // namespace tests::random_player
