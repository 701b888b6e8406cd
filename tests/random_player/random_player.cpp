/*
 * Plays by drawing one habit by weight for each act(), with some draws given to a pursuit in which
 * the guide works towards a level, a puzzle or the title. After each habit the running level is
 * audited and coverage is recorded, and a game that has quit is launched again. The finger, the
 * guide and the player draw from one generator, so an added or dropped draw changes the rest of a
 * seed's play. playAtRandom runs the acts, finishes the levels in progress and turns an exception
 * into a Finding that names seed and action.
 */
#include "tests/random_player/random_player.h"

#include <array>
#include <functional>
#include <vector>

#include "save/save_object.h"
#include "tests/random_player/finding.h"
#include "tests/random_player/finger.h"
#include "tests/random_player/guide.h"
#include "tools/player/solutions.h"

namespace tests::random_player {
namespace {

using namespace player;

using namespace std::chrono_literals;

/// For so many actions on average the player keeps to one level, the collection or the shell.
constexpr int kStretch = 350;
constexpr int kLongestWaitMs = 12'000;
constexpr std::array kTexts{"a",
                            "Mabel",
                            " ",
                            "\b",
                            "\b\b\b\b\b\b\b\b\b\b\b\b",
                            "<&>%",
                            "ليلى سعد",
                            "é́👩‍🚀",
                            "探偵さん",
                            "a name far too long"};

class RandomPlayer {
 public:
  RandomPlayer(std::uint64_t seed, Trace& trace, Coverage& coverage)
      : trace_(trace), coverage_(coverage), random_(seed), game_(seed, trace, coverage) {}

  void act();
  void finishLevels();

 private:
  struct Habit {
    int weight;
    std::function<void()> action;
  };
  enum class Pursuit { kNone, kShell, kCollection, kLevel };

  bool oneIn(int times) { return random_.between(1, times) == 1; }
  void wait(int longestMs) { game_->wait(runtime::Duration(random_.between(0, longestMs))); }
  void choosePursuit();
  void pursue();
  bool lingers();
  void comeBack();
  void leaveApp();
  void restart();
  void upsetServices();
  void draw();

  Trace& trace_;
  Coverage& coverage_;
  platform::Random random_;
  WatchedGame game_;
  // The finger and the guide are built from game_ and random_, so both must stay declared above
  // them.
  Finger finger_{game_, random_};
  Guide guide_{game_, random_};
  Pursuit pursuit_ = Pursuit::kNone;
  int level_ = 1;
  /// The most moves of its solution that are made in a row.
  int haste_ = 1;
  // Set by leaveApp() and cleared by comeBack() or restart(), so that activate is sent only after
  // a deactivate.
  bool away_ = false;

  // clang-format off
  const std::vector<Habit> habits_{
      {800, [this] { finger_.tapControl(); }},
      {120, [this] { finger_.tapAnywhere(); }},
      { 60, [this] { finger_.press(); }},
      { 40, [this] { finger_.move(); }},
      { 60, [this] { finger_.lift(); }},
      { 50, [this] { finger_.drag(); }},
      { 90, [this] { finger_.dragItem(); }},
      {160, [this] { wait(5); }},
      {200, [this] { wait(250); }},
      { 90, [this] { wait(1500); }},
      { 10, [this] { wait(kLongestWaitMs); }},
      { 20, [this] { game_->type(kTexts[random_.between(0, kTexts.size() - 1)]); }},
      { 10, [this] { game_->back(); }},
      { 15, [this] { leaveApp(); }},
      {  2, [this] { restart(); }},
      {  2, [this] { upsetServices(); }},
      {  1, [this] { draw(); }},
      {200, [this] { pursue(); }},
  };
  // clang-format on
};

void RandomPlayer::act() {
  if (oneIn(kStretch)) choosePursuit();
  // A window that has lost the focus still gets the mouse.
  if (away_ && oneIn(2)) comeBack();
  // Nobody who taps all the time would see the end of a video.
  if (game_->game().stage().root().children().size() > 1 && oneIn(3)) wait(kLongestWaitMs);

  // The weights add up to 1930, so tapControl gets about 41 acts in 100. A lot of 850 is above
  // 800, becomes 50, and falls within the 120 of tapAnywhere. The lot never exceeds the total, so
  // the loop stops before the end of the list.
  int total = 0;
  for (const Habit& habit : habits_) total += habit.weight;
  auto habit = habits_.begin();
  for (int lot = random_.between(1, total); lot > habit->weight; ++habit) lot -= habit->weight;
  habit->action();

  game_.auditRunningLevel();
  coverage_.look(*game_, game_.runningLevel());
  game_->events();
  // Comes last, so that the next act finds a game that runs.
  if (game_.hasQuit()) restart();
}

void RandomPlayer::choosePursuit() {
  using enum Pursuit;
  // Repeated entries are weights: half of the choices are a level, a quarter the shell, and an
  // eighth each the collection and nothing.
  constexpr std::array kPursuits{kNone,  kShell, kShell, kCollection,
                                 kLevel, kLevel, kLevel, kLevel};
  pursuit_ = kPursuits[random_.between(0, kPursuits.size() - 1)];
  level_ = random_.between(1, kBuiltInLevels);
  // One choice in three lets up to 6 moves follow each other within one act; otherwise other
  // habits can come between any two.
  haste_ = oneIn(3) ? 6 : 1;
}

void RandomPlayer::pursue() {
  // Without a pursuit, one call in eight chooses anew and the others wait up to 1.5 seconds.
  if (pursuit_ == Pursuit::kNone) return oneIn(8) ? choosePursuit() : wait(1500);
  if (lingers()) return;
  // The random habits may have left the window inactive or a finger down, and the guide should
  // start from neither.
  comeBack();
  finger_.lift();
  if (pursuit_ == Pursuit::kLevel && game_.runningLevel() != level_) {
    guide_.goToLevel(level_);
  } else if (pursuit_ == Pursuit::kLevel) {
    if (oneIn(3)) return guide_.strollInLevel(level_);
    // lingers() is asked again before each move, because the move before may have completed the
    // level or brought up an offer.
    for (int moves = random_.between(1, haste_); moves > 0 && !lingers(); --moves)
      guide_.nextMove(level_);
  } else if (pursuit_ == Pursuit::kCollection && oneIn(4)) {
    const int puzzle = random_.between(1, save::kCollectionPuzzles);
    guide_.playPuzzle(puzzle, oneIn(3) ? 1 : random_.fraction() / 10);
    wait(3000);
  } else if (pursuit_ == Pursuit::kShell && (game_->level() || oneIn(4))) {
    // A running level is left at once, but without one only one call in four goes to the title.
    guide_.goToTitle();
  }
}

/// The guide would close at once what is hard to come by: a completion, or a dealing in coins.
bool RandomPlayer::lingers() {
  // The offer may not exist, hence the test for null. While one of the three is on show, four
  // calls in five hold the guide back, which gives the random habits time to act there; the fifth
  // lets it go on. The draw is made only in that case.
  const runtime::Clip* offer = game_->shell().find(kMovesOffer);
  return (game_->view() == "cong" || game_->shell()["mcEarnCoins"].visible ||
          (offer && offer->shown())) &&
         !oneIn(5);
}

void RandomPlayer::leaveApp() {
  game_->deactivate();
  away_ = true;
}

void RandomPlayer::comeBack() {
  // The flag is cleared as it is read, so a second call does nothing.
  if (std::exchange(away_, false)) game_->activate();
}

void RandomPlayer::restart() {
  away_ = false;
  // The permission has to be set before the restart, because the launch reads the options.
  game_.player().options.permissionGranted = !oneIn(8);
  game_.restart(oneIn(3) ? std::chrono::hours(random_.between(1, 72)) : 0h);
  // One restart in four leaves the start-up unfinished, so that the random habits fall into it.
  if (!oneIn(4)) game_.player().finishStartUp();
}

void RandomPlayer::upsetServices() {
  auto& device = game_->device();
  // Both services fail or work together, and stay so until this habit is drawn again.
  const bool working = oneIn(2);
  trace_.remark(working ? "the network and the sign-in work" : "the network and the sign-in fail");
  device.device.setNetworkReachable(working);
  device.gameServices.setSignInAllowed(working);
}

void RandomPlayer::draw() {
  trace_.remark("a frame is drawn");
  // A call that finds nothing to draw is not counted.
  if (game_->game().render()) coverage_.count(kEvent, "frame drawn");
}

void RandomPlayer::finishLevels() {
  trace_.remark("the levels in progress are finished");
  comeBack();
  finger_.lift();
  // The running level comes first; the others are found by what the disk holds, which is asked
  // afresh for each number.
  if (const int level = game_.runningLevel()) guide_.finishLevel(level);
  for (int level = 1; level <= kBuiltInLevels; ++level) {
    if (game_.inProgress(level)) guide_.finishLevel(level);
  }
  guide_.goToTitle();
}

}  // namespace

void playAtRandom(std::uint64_t seed, int actions, Tally& tally, std::ostream* echo) {
  Trace trace(echo);
  // Declared outside the try block so that the handler can tell how far play got. A failure in
  // finishLevels() after 5000 actions is reported as action 5001, and one in the constructor as
  // action 1.
  int done = 0;
  try {
    RandomPlayer player(seed, trace, tally.coverage);
    for (; done < actions; ++done) player.act();
    player.finishLevels();
  } catch (const std::exception& error) {
    throw Finding(trace.lastLines() + "# seed " + std::to_string(seed) + ", action " +
                  std::to_string(done + 1) + ": " + error.what());
  }
  // Reached only without a finding, whereas the coverage is filled in while the play goes on.
  tally.actions += actions;
  tally.inputs += trace.inputs();
}

}  // namespace tests::random_player
