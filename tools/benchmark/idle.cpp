#include <ctime>

#include "platform/desktop/desktop_platform.h"
#include "tools/benchmark/figures.h"
#include "tools/benchmark/measurements.h"
#include "tools/player/player.h"

namespace benchmark {
namespace {

constexpr double kSettleMs = 2000;
constexpr double kIdleMs = 20'000;
constexpr double kPatienceMs = 30'000;

/// The real main loop, on the real clock.
class Sitting {
 public:
  Sitting(platform::Platform& desktop, const platform::Settings& settings)
      : game_(desktop, settings) {}

  /// Waits until the thing can be reached and has had time to come alive, and taps it.
  void tap(const std::string& name) {
    const double start = nowMs();
    while (!pointOf(name)) {
      if (nowMs() - start > kPatienceMs) throw std::runtime_error("cannot reach " + name);
      game_.turn();
    }
    run(kSettleMs / 4);
    const platform::Point point = pointOf(name).value();
    game_.handle(platform::FingerDown{point});
    game_.handle(platform::FingerUp{point});
  }

  void deactivate() { game_.handle(platform::Deactivate{}); }

  void measure(const std::string& name) {
    run(kSettleMs);
    const auto framesBefore = game_.renderer().framesDrawn();
    const std::clock_t cpuBefore = std::clock();
    const double seconds = run(kIdleMs) / 1000;
    report(name + "_cpu",
           100.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC / seconds);
    report(name + "_redraws",
           static_cast<double>(game_.renderer().framesDrawn() - framesBefore) / seconds);
  }

 private:
  std::optional<platform::Point> pointOf(const std::string& name) {
    for (const driver::Thing& thing : driver::thingsOn(game_.stage())) {
      if (const auto point = thing.isCalled(name) ? thing.touch() : std::nullopt) return point;
    }
    return std::nullopt;
  }

  double run(double milliseconds) {
    const double start = nowMs();
    while (nowMs() - start < milliseconds) game_.turn();
    return nowMs() - start;
  }

  app::Game game_;
};

}  // namespace

void measureIdle() {
  player::Player player;
  player.seedSave({{"isGiftBoxAvaiable", false}});
  platform::desktop::DesktopPlatform desktop("Tarnwick", player.options.directories);
  Sitting sitting(desktop.services(), player.settings);
  for (const char* name : {"a1", "start_mc", "a2", "playbtn1", "btnnext"}) sitting.tap(name);
  sitting.measure("idle");
  sitting.deactivate();
  sitting.measure("deactivated");
}

}  // namespace benchmark
