/*
 * Steers the game towards a goal by tapping what is on the screen. `getOn` is the loop under most
 * of it: close popups, test for the goal, take a step, and throw a Finding after too many steps.
 * `enter` uses it to bring a level to rest, and `nextMove` then makes the first move of the
 * solution that is not done yet, from the list kept in `movesLeft_`. `finishLevel` repeats that
 * until the completion view is up, and `playPuzzle` does the same kind of work for the collection.
 */
#include "tests/random_player/guide.h"

#include <array>
#include <iterator>
#include <sstream>
#include <utility>

#include "tests/random_player/finding.h"
#include "tools/player/brenn_3.h"
#include "tools/player/collection.h"
#include "tools/player/solutions.h"

namespace tests::random_player {
namespace {

using namespace player;

using namespace std::chrono_literals;

constexpr runtime::Duration kPause = 250ms;
/// No popup, screen or lock may take more steps than this to get past.
constexpr int kMostSteps = 120;
constexpr int kMostMoves = 100;
/// For a board's swap, its win delay, or a level's last scene.
constexpr runtime::Duration kLongestTimer = 3s;

// The order counts, as `tapOneOf` prefers earlier names. The panels inside mcEarnCoins come before
// its own close button, so that the inner one is closed first.
constexpr std::array kPopupClosers{"closeVideo",
                                   "closeLeaderboard",
                                   "RS_POP.RS_CLOSE",
                                   "askpanel.no",
                                   "exit_panel.enter_inside",
                                   "popupMc.continu",
                                   "nofile.btnClose",
                                   "internetPopup.btnClose",
                                   "loginpopup.clbtn",
                                   "socialPopUps.mcClose",
                                   "GiftPanel.btnClose",
                                   "mcGiftNotFound.btnClose",
                                   "mcEarnCoins.btnClose",
                                   "GiftIntro.close_btn",
                                   "mcMovePuzzle.btnClose",
                                   "mcHintContainer",
                                   "puzzleskip.btn2",
                                   "puzzleskip1.btn2",
                                   "soundmc._closeBtn",
                                   "pauseMc"};
constexpr std::array kWaysIntoPlay{"sharedPopup.btnContinue", "btnLoad", "playbtn1", "btnnext",
                                   "story.skip"};
constexpr std::array kWaysToTitle{
    "btnHome",   "Homebtn", "downbtn",       "closeBtn", "playagnbtn1",
    "close_btn", "skipbtn", "Titlecontinue", "ret",      "LanguagePicker.mcClose"};
constexpr std::array kResetButtons{"resetbtn", "reset_btn"};

}  // namespace

// The outer loop runs over the names, so their order decides and not the order on the screen. It
// stops after one tap, because a tap can make the rest of `things` out of date.
bool Guide::tapOneOf(std::span<const char* const> names) {
  const std::vector<driver::Thing> things = game_->things();
  for (const std::string_view name : names) {
    for (const driver::Thing& thing : things) {
      if (const auto point = thing.isCalled(name) ? thing.touch() : std::nullopt) {
        game_->tap(*point);
        return true;
      }
    }
  }
  return false;
}

void Guide::closePopups() {
  for (int steps = 0; steps < kMostSteps; ++steps) {
    // A tap of the random player or of this loop may have ended the game, and then there is
    // nothing to tap until it is started again.
    if (game_.hasQuit()) game_.restart();
    game_->wait(0ms);
    // The popup of a copy has no button, and goes by itself.
    if (game_->shell()["pros"].visible) {
      game_->wait(kPause);
    } else if (!tapOneOf(kPopupClosers)) {
      return;
    }
  }
  throw Finding("a popup cannot be closed");
}

void Guide::getOn(const std::string& goal, const std::function<bool()>& reached,
                  const std::function<void()>& step) {
  // The popups are closed before every test of the goal, including the one after the last step. So
  // whoever returns from here has no popup in the way at that moment.
  for (int steps = 0; closePopups(), !reached(); ++steps) {
    if (steps == kMostSteps) throw Finding("there is no way to " + goal);
    step();
    game_->wait(kPause);
  }
}

void Guide::goToTitle() {
  game_.player().finishStartUp();
  getOn(
      "the title", [this] { return game_->screen() == "title1"; },
      [this] {
        // This screen is left through a game tile rather than a button of the lists below.
        if (game_->screen() == "gameselection") return game_->tap("a1");
        if (game_->screen() == "BonusPage") closePuzzle();
        // Where no way back is offered, such as in a story, going forward leads to a place that
        // has one.
        if (!tapOneOf(kWaysToTitle)) tapOneOf(kWaysIntoPlay);
      });
}

void Guide::goToLevel(int level) {
  LevelPlayer& player = game_.player();
  // The moves belong to the level played so far and must go before the player is turned to
  // another.
  if (player.level() != level) movesLeft_.clear();
  player.turnTo(level);
  getOn(
      "level " + std::to_string(level), [&] { return game_.runningLevel() == level; },
      [&] { game_->screen() == "title1" ? player.toLevel(level) : goToTitle(); });
}

void Guide::enter(int level) {
  LevelPlayer& player = game_.player();
  goToLevel(level);
  // At rest means the completion view, or a view from the level's table that is not its intro.
  // Under any other label the ways into play are tapped again.
  const auto atRest = [&] {
    player.calm();
    const auto& intro = player.table().intro;
    return player.view() == "cong" ||
           (player.table().view(player.view()) && !(intro && intro->view == player.view()));
  };
  getOn("play", atRest, [this] { tapOneOf(kWaysIntoPlay); });
  // What was waited for may have brought up a popup.
  closePopups();
  if (player.view() != "cong") game_.auditSlots();
}

const Move& Guide::firstMoveNotDone() {
  LevelPlayer& player = game_.player();
  if (std::exchange(gamesEnded_, game_.gamesEnded()) != gamesEnded_ || movesLeft_.empty()) {
    movesLeft_ = solutionOf(player.level());
  }
  // The last move stays in the list even if it is done, so `front` is valid for the caller.
  while (movesLeft_.size() > 1 && movesLeft_.front().isDone(player)) {
    movesLeft_.erase(movesLeft_.begin());
  }
  return movesLeft_.front();
}

void Guide::nextMove(int level) {
  LevelPlayer& player = game_.player();
  // Read before `enter`, which may wait until a completion comes up. Only one that was there
  // beforehand is tapped away.
  const bool wasComplete = player.view() == "cong";
  enter(level);
  if (player.view() == "cong") {
    // A completion that has only just come up is left to the random player.
    if (wasComplete) game_->tap("playagnbtn1");
    return;
  }
  // Called for its effect on `movesLeft_`: the size tested next must not count moves that are
  // done.
  firstMoveNotDone();
  if (movesLeft_.size() > 1 && isShutIn()) return weld();
  // A board may still be swapping or about to report its win, and the last move may have started
  // the closing scene. After the wait the view can be a different one, hence the second `enter`.
  if (player.table().view(player.view())->puzzle || movesLeft_.size() == 1) {
    game_->wait(kLongestTimer);
    enter(level);
    if (player.view() == "cong") return;
    freshenBoard();
  }

  // Asked again, since the wait above may have completed a move. It is copied, so it does not
  // depend on a list that later calls shorten.
  const Move move = firstMoveNotDone();
  try {
    // Half of the time the box is used to run out of moves instead of being solved.
    if (player.table().moves > 0 && move.description == "solve zoom54" && random_.between(0, 1)) {
      return useUpMoves();
    }
    move.make(player);
    // The last move is not waited for here. The next call finds a single move left and gives it
    // the three seconds above.
    if (movesLeft_.size() > 1) player.waitUntil([&] { return move.isDone(player); }, 10s);
  } catch (const driver::DriverError& error) {
    // What the player cannot do becomes a Finding that names the move.
    throw Finding("cannot " + move.description + ": " + error.what());
  }
}

/// The Eye's view has no way back until its work is done, whatever the solution would do next.
bool Guide::isShutIn() {
  LevelPlayer& player = game_.player();
  // An examine view may have been opened from there.
  if (player.view().starts_with("iner")) player.tapAndWait("closeBtn");
  return !player.table().view(player.view())->wayBackOnce.empty() && !game_->shows("downbtn");
}

void Guide::weld() {
  // Makes one tap; `nextMove` returns after it and the next call looks at the view anew.
  if (!tapOneOf(std::array{"pt1", "welding.mc"})) throw Finding("the Eye's view is a dead end");
}

/// The solutions start from a board as it is first shown.
void Guide::freshenBoard() {
  LevelPlayer& player = game_.player();
  const auto& puzzle = player.table().view(player.view())->puzzle;
  if (!puzzle || player.hasDone(puzzle->flag)) return;
  // Where no reset button can be reached, the view is left instead.
  if (!tapOneOf(kResetButtons)) player.tapAndWait("downbtn");
}

/// Ends at the offer of more moves, which chance alone would hardly reach.
void Guide::useUpMoves() {
  LevelPlayer& player = game_.player();
  player.goTo("zoom54");
  for (int moves = 0; !game_->reaches("mcMovePuzzle.btnClose"); ++moves) {
    // For a limit of 30 moves, 31 swaps are made before this throws. The same two places are
    // swapped each time, so the board only goes back and forth.
    if (moves > player.table().moves) throw Finding("the moves never run out");
    brenn_3::kOwlBox.swap(player, 1, 2);
  }
}

void Guide::strollInLevel(int level) {
  LevelPlayer& player = game_.player();
  enter(level);
  std::vector<std::string> ways;
  for (const driver::Thing& thing : game_->things()) {
    const std::string& name = thing.clip->name();
    if (player.table().view(name) || name == "downbtn") ways.push_back(name);
  }
  // Needed before the draw, whose upper bound would be -1 for an empty list.
  if (ways.empty()) return;
  tapOneOf(std::array{ways[random_.between(0, static_cast<int>(ways.size()) - 1)].c_str()});
}

void Guide::finishLevel(int level) {
  for (int moves = 0; enter(level), game_.player().view() != "cong"; ++moves) {
    if (moves == kMostMoves) throw Finding("level " + std::to_string(level) + " never ends");
    nextMove(level);
  }
}

void Guide::closePuzzle() {
  const runtime::Clip* book = game_->shell().find("MC1.gameMc");
  if (!book) return;
  // One tap for each call: an open hint goes first, and the close button is for a later step of
  // `getOn`.
  const std::string hint = "hint" + std::to_string(book->frame());
  tapOneOf(std::array{hint.c_str(), "gameMc.btnclose"});
}

void Guide::playPuzzle(int puzzle, double share) {
  const std::string tile = "puzzles.a" + std::to_string(puzzle);
  const auto tileTakesTaps = [&] { return game_->reaches(tile); };
  getOn("the puzzles", tileTakesTaps, [this] {
    if (game_->screen() == "BonusPage") {
      closePuzzle();
    } else if (game_->screen() == "title1") {
      game_->tap("Bonus");
    } else {
      goToTitle();
    }
  });
  game_->tap(tile);
  game_->wait(1ms);

  const Solution& solution = puzzleSolution(puzzle);
  std::istringstream words(solution.taps);
  std::vector<std::string> taps{std::istream_iterator<std::string>(words), {}};
  // The share must lie between 0 and 1. Half of seven taps gives three, since the fraction is cut
  // off; more than 1 would add empty names at the end.
  taps.resize(static_cast<std::size_t>(share * static_cast<double>(taps.size())));
  for (const std::string& tap : taps) {
    // The wait comes before the tap, so the last move is still running on return.
    game_->wait(solution.moveTime);
    // If the tap finds nothing to reach, a popup may lie over the board. It is closed and the tap
    // made once more.
    if (tapOneOf(std::array{tap.c_str()})) continue;
    closePopups();
    game_->tap(tap);
  }
}

}  // namespace tests::random_player
