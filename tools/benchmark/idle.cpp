#include <ctime>

#include "platform/desktop/desktop_platform.h"
#include "tools/benchmark/figures.h"
#include "tools/benchmark/measurements.h"
#include "tools/player/player.h"

namespace benchmark {
namespace {

using platform::Rect;

/// A view at rest: the glints of what can be taken twinkle for six seconds after it opens.
constexpr double kSettleMs = 8000;
constexpr double kIdleMs = 20'000;
/// Long enough for a thing that has just appeared to take a touch.
constexpr double kAliveMs = 500;
constexpr double kPatienceMs = 30'000;
/// One loop of the study's fire.
constexpr double kLoopMs = 1000;
constexpr const char* kFire = "Symbol10_27";

/// The real main loop, on the real clock.
class Sitting {
 public:
  Sitting(platform::Platform& desktop, const platform::Settings& settings)
      : game_(desktop, settings) {}

  /// Waits until the thing can be reached and has had time to come alive, and taps it.
  void tap(const std::string& name) {
    wait([&] { return pointOf(name).has_value(); }, name);
    run(kAliveMs);
    const platform::Point point = pointOf(name).value();
    game_.handle(platform::FingerDown{point});
    game_.handle(platform::FingerUp{point});
  }

  /// Waits until the thing shows, and gives it.
  runtime::Ref<runtime::Clip> find(const std::string& name) {
    runtime::Clip* found = nullptr;
    wait([&] { return (found = clipOf(name)) != nullptr; }, name);
    return found;
  }

  void deactivate() { game_.handle(platform::Deactivate{}); }

  /// Reports the share of a core and the frames drawn a second, and gives the parts of the stage
  /// that those frames repainted.
  std::vector<Rect> measure(const std::string& name) {
    run(kSettleMs);
    const runtime::Renderer& renderer = game_.renderer();
    const auto framesBefore = renderer.framesDrawn();
    auto frames = framesBefore;
    std::vector<Rect> repainted;
    const std::clock_t cpuBefore = std::clock();
    const double seconds = run(kIdleMs,
                               [&] {
                                 if (renderer.framesDrawn() == frames) return;
                                 frames = renderer.framesDrawn();
                                 repainted.insert(repainted.end(), renderer.changed().begin(),
                                                  renderer.changed().end());
                               }) /
                           1000;
    report(name + "_cpu",
           100.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC / seconds);
    report(name + "_redraws", static_cast<double>(frames - framesBefore) / seconds);
    report(name + "_seconds", seconds);
    return repainted;
  }

  /// All that the clip covers while the loop runs for that long.
  Rect boundsOver(const runtime::Ref<runtime::Clip>& clip, double milliseconds) {
    Rect covered = clip->stageBounds();
    run(milliseconds, [&] {
      if (clip) covered = covered.united(clip->stageBounds());
    });
    return covered;
  }

 private:
  std::optional<platform::Point> pointOf(const std::string& name) {
    for (const driver::Thing& thing : driver::thingsOn(game_.stage())) {
      if (const auto point = thing.isCalled(name) ? thing.touch() : std::nullopt) return point;
    }
    return std::nullopt;
  }

  runtime::Clip* clipOf(const std::string& name) {
    for (const driver::Thing& thing : driver::thingsOn(game_.stage())) {
      if (thing.isCalled(name)) return thing.clip;
    }
    return nullptr;
  }

  void wait(const std::function<bool()>& condition, const std::string& name) {
    const double start = nowMs();
    while (!condition()) {
      if (nowMs() - start > kPatienceMs) throw std::runtime_error("cannot reach " + name);
      game_.turn();
    }
  }

  double run(
      double milliseconds, const std::function<void()>& afterTurn = [] {}) {
    const double start = nowMs();
    while (nowMs() - start < milliseconds) {
      game_.turn();
      afterTurn();
    }
    return nowMs() - start;
  }

  app::Game game_;
};

void reportRect(const std::string& name, const Rect& rect) {
  report(name + "_x", rect.x);
  report(name + "_y", rect.y);
  report(name + "_width", rect.width);
  report(name + "_height", rect.height);
}

/// How far the part reaches beyond the area, in stage units.
double beyond(const Rect& part, const Rect& area) {
  if (part.empty()) return 0;
  return std::max({area.x - part.x, area.y - part.y, part.right() - area.right(),
                   part.bottom() - area.bottom(), 0.0});
}

}  // namespace

void measureIdle() {
  player::Player player;
  player.seedSave({{"isGiftBoxAvaiable", false}});
  platform::desktop::DesktopPlatform desktop("Tarnwick", player.options.directories);
  Sitting sitting(desktop.services(), player.settings);
  // Level 2's first room: nothing in it plays on.
  for (const char* name : {"a1", "start_mc", "a2", "playbtn1", "btnnext"}) sitting.tap(name);
  sitting.measure("idle");
  sitting.deactivate();
  sitting.measure("deactivated");
}

void measureStudy() {
  player::Player player;
  player.seedSave({{"isGiftBoxAvaiable", false}});
  platform::desktop::DesktopPlatform desktop("Tarnwick", player.options.directories);
  Sitting sitting(desktop.services(), player.settings);
  for (const char* name :
       {"a1", "start_mc", "mcContainer.a1", "playbtn1", "btnnext", "story.skip"}) {
    sitting.tap(name);
  }
  const runtime::Ref<runtime::Clip> fire = sitting.find(kFire);
  const Rect covered = sitting.boundsOver(fire, kLoopMs);
  const std::vector<Rect> repainted = sitting.measure("study");
  if (!fire) throw std::runtime_error("the study was left");

  // The fire's own parts, and the rest: the clock's second.
  Rect fireParts;
  Rect otherParts;
  double reach = 0;
  double others = 0;
  for (const Rect& part : repainted) {
    if (part.overlaps(covered)) {
      fireParts = fireParts.united(part);
      reach = std::max(reach, beyond(part, covered));
    } else {
      otherParts = otherParts.united(part);
      ++others;
    }
  }
  reportRect("fire", covered);
  reportRect("fire_parts", fireParts);
  reportRect("other_parts", otherParts);
  report("fire_beyond", reach);
  report("other_parts_count", others);
}

}  // namespace benchmark
