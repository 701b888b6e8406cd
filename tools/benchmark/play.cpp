/*
 * Plays the levels through their solutions in a real window, and reports how long turns, drags and
 * picture decoding take and how much memory is held. A Session hooks into the turns of each
 * LevelPlayer: the hook runs a turn, draws it and leaves the time in lastTurn_, which drag() reads
 * after each move and which also feeds the list of view changes. The figures gather over the
 * levels and are reported together. measurePlay() reads the peak before it decodes pictures or
 * repeats the loads, because that high-water mark would otherwise take in their memory too.
 */
#include <map>
#include <set>

#include "platform/desktop/desktop_platform.h"
#include "runtime/raster.h"
#include "tools/benchmark/figures.h"
#include "tools/benchmark/measurements.h"
#include "tools/player/solutions.h"

namespace benchmark {
namespace {

using namespace std::chrono_literals;
using player::LevelPlayer;

constexpr int kDragFrames = 100;
// Memory that is taken once, during the first loads, is left out of the growth by these uncounted
// ones.
constexpr int kWarmUpLoads = 20;
constexpr int kLoads = 200;

/// The median over the full-screen pictures of level 1, each decoded on one thread.
double decodeTime(const platform::Path& packages) {
  const auto package = runtime::Package::open(packages / "brenn_1");
  std::vector<double> times;
  for (const runtime::Symbol& symbol : package->library().symbols) {
    platform::Rect covered;
    std::vector<platform::Bytes> strips;
    for (const runtime::Picture& picture : symbol.pictures) {
      if (!picture.opaque) continue;
      covered = covered.united(picture.bounds);
      strips.push_back(package->read(picture.file).value_or(""));
    }
    // Only a symbol whose opaque pictures together cover exactly the stage counts as a full-screen
    // picture, whether it is stored whole or in strips.
    if (covered != platform::kStage) continue;
    // The strips have been read by now, so the time is for decoding alone.
    const double start = nowMs();
    for (const platform::Bytes& strip : strips) runtime::decodeWebp(strip);
    times.push_back(nowMs() - start);
  }
  return median(times);
}

// Keeps a reference to the platform, which must outlive it. Times and views add up over all calls
// of play().
class Session {
 public:
  explicit Session(platform::Platform& desktop) : desktop_(desktop) {}

  void play(int level) {
    LevelPlayer player(level);
    attach(player);
    player.startPlaying();
    std::set<std::string> toured;
    std::set<std::string> draggedIn;
    player::play(player, player::solutionOf(level), [&](LevelPlayer&) {
      player.calm();
      const engine::ViewRule* view = player.table().view(player.view());
      if (!view || !player->shows("mcContent")) return;
      // A close view counts under the room that it leads back to.
      const std::string room =
          view->kind == engine::ViewRule::Kind::kRoom ? view->label : view->back;
      if (!room.starts_with("main") || draggedIn.contains(room)) return;
      player.goTo(room);
      // A room is looked round once, but the drag is tried again on later calls until it succeeds,
      // since there may be nothing to drag at first.
      if (toured.insert(room).second) player::lookRound(player);
      if (drag(player)) draggedIn.insert(room);
    });
  }

  /// How much more memory is held after many loads of a level than after a few.
  double growthOverLoads() {
    LevelPlayer player(1);
    attach(player, false);
    double before = 0;
    for (int load = 0; load < kWarmUpLoads + kLoads; ++load) {
      // Read just before load 20 of 220, so the difference covers the last 200.
      if (load == kWarmUpLoads) before = memoryMiB("VmRSS:");
      player.startPlaying();
      player->wait(1s);
      player->game().render();
      player->tap("btnHome");
      player->game().render();
      player->events();
    }
    return memoryMiB("VmRSS:") - before;
  }

  void reportTimes() const {
    report("dragged_frame", slowestRoom_);
    report("view_change", percentile(viewChanges_, 0.99));
    report("view_change_median", median(viewChanges_));
    report("view_changes", static_cast<double>(viewChanges_.size()));
    report("views", static_cast<double>(views_.size()));
  }

 private:
  void attach(LevelPlayer& player, bool drawEveryTurn = true) {
    player.options.canvas = &desktop_.canvas;
    player.options.audio = &desktop_.audio;
    if (!drawEveryTurn) return;
    // The hook holds references to the session and the player, so both must outlive the player's
    // last turn.
    player->aroundTurn = [this, &player](const runtime::Action& turn) {
      // The real window is attended to before the clock starts, so this is not timed.
      desktop_.input.wait({});
      const std::string before = player.view();
      // Read before the turn runs. If this turn and the one before both start at 2.0 s, this one
      // is a touch; if they start at 2.0 s and 2.1 s, it is not.
      const auto time = player->device().clock.sinceStart();
      const double start = nowMs();
      turn();
      player->game().render();
      lastTurn_ = nowMs() - start;
      // No game time passes between the turn before a touch and the touch itself.
      const bool byTouch = std::exchange(lastTurnAt_, time) == time;
      // A view entered from a screen outside the table, such as the title, is counted as visited
      // below but gives no time.
      if (player.view() == before || !player.table().view(player.view())) return;
      views_.emplace(player.level(), player.view());
      if (byTouch && player.table().view(before)) viewChanges_.push_back(lastTurn_);
    };
  }

  /// Carries an item across the room and back to its slot, if one can be dragged.
  bool drag(LevelPlayer& player) {
    const std::vector<int> held = player.held();
    const auto item =
        std::ranges::find_if(held, [&](int one) { return !player.table().viewExamining(one); });
    if (item == held.end()) return false;
    // Found before the item is lifted, and used for both press and release, so that the item ends
    // where it began.
    const platform::Point slot = player->touchPoint(player.slotOf(*item));
    std::vector<double> times;
    player->down(slot);
    for (int frame = 0; frame < kDragFrames; ++frame) {
      // The path is a straight line from (700, 120) to (76.3, 426.9) at frame 99. Each move has to
      // pass through the hook of attach(), or lastTurn_ would still hold an older time.
      player->move({700 - 6.3 * frame, 120 + 3.1 * frame});
      times.push_back(lastTurn_);
    }
    player->up(slot);
    // The median keeps one slow frame from deciding a room, and the maximum picks the worst room:
    // medians of 4, 6 and 5 ms give 6.
    slowestRoom_ = std::max(slowestRoom_, median(times));
    return true;
  }

  platform::Platform& desktop_;
  double lastTurn_ = 0;
  runtime::Duration lastTurnAt_{};
  double slowestRoom_ = 0;
  std::vector<double> viewChanges_;
  std::set<std::pair<int, std::string>> views_;
};

}  // namespace

void measurePlay() {
  const player::Player unused;
  platform::desktop::DesktopPlatform desktop("Tarnwick", unused.options.directories);
  Session session(desktop.services());
  for (int level = 1; level <= player::kBuiltInLevels; ++level) session.play(level);
  report("peak", memoryMiB("VmHWM:"));
  session.reportTimes();
  report("decode", decodeTime(unused.options.directories.appDir));
  report("growth", session.growthOverLoads());
}

}  // namespace benchmark
