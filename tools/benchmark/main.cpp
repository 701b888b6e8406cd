// tarnwick-benchmark: the game in a real window beside a bare one, in one run (docs/benchmark.md).
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/options.h"
#include "tools/benchmark/child.h"
#include "tools/benchmark/figures.h"
#include "tools/benchmark/measurements.h"
#include "tools/player/scratch_folder.h"

namespace benchmark {
namespace {

// Each window is launched this many times, so that a few slow starts cannot move the median far.
constexpr int kLaunches = 15;

/// Prints a figure with its limit and what it was worked out from.
void row(const char* measure, double value, const char* unit, double limit,
         const std::string& detail = {}) {
  // A value equal to its limit passes, so a limit of 0 asks for exactly 0. A NaN, such as a ratio
  // of 0 to 0, compares false and is marked MISSED. A miss changes only this text: main() still
  // returns 0.
  std::printf("%-34s %7.2f %-4s %-6s (at most %g)  %s\n", measure, value, unit,
              value <= limit ? "ok" : "MISSED", limit, detail.c_str());
}

std::string against(double game, double yardstick, const char* unit) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.1f against %.1f %s", game, yardstick, unit);
  return text.data();
}

// Passes when the game takes at most `limit` times as long as the yardstick: 30 ms against 25 ms
// is 1.20, within a limit of 1.25.
void ratio(const char* measure, double game, double yardstick, double limit) {
  row(measure, game / yardstick, "x", limit, against(game, yardstick, "ms"));
}

void compareLaunches(const platform::Path& build) {
  const player::ScratchFolder home;
  const auto launch = [&](const std::vector<std::string>& command) {
    // Both readings come from the same child, so their difference is the time from launch to first
    // frame, whatever their clock counts from.
    const Figures figures = runChild(command, build / "libframe_probe.so");
    return figures.at("first_frame") - figures.at("launched");
  };
  std::vector<double> game;
  std::vector<double> bare;
  // The two windows take turns, so that a machine that slows down or warms up during the run
  // affects both medians alike.
  for (int i = 0; i < kLaunches; ++i) {
    bare.push_back(launch({build / "tarnwick-bare-window"}));
    game.push_back(launch({build / "tarnwick", "--home", home.path()}));
  }
  ratio("launch to first frame", median(game), median(bare), 1.25);
}

void comparePlay(const platform::Path& build) {
  const Figures bare = runChild({build / "tarnwick-bare-window"});
  // The child is this same program, and its argument makes main() call measurePlay(). In a process
  // of its own, its peak memory holds nothing from the other measurements.
  const Figures play = runChild({build / "tarnwick-benchmark", "play"});
  ratio("fullest room, item dragged", play.at("dragged_frame"), bare.at("frame"), 3);
  // The yardstick here is not the bare window but the time to decode a full-screen picture, taken
  // in the same child.
  ratio("touch to new view, 99th percentile", play.at("view_change"), play.at("decode"), 1.5);
  std::printf("    over %.0f touches and %.0f views; the median is %.1f ms\n",
              play.at("view_changes"), play.at("views"), play.at("view_change_median"));
  // A difference and not a ratio: 150 MiB against 100 MiB is 50, within the limit.
  row("peak memory over the bare window", play.at("peak") - bare.at("peak"), "MiB", 60,
      against(play.at("peak"), bare.at("peak"), "MiB"));
  // The resident size moves by a few pages even where nothing is kept.
  row("growth over 200 loads of a level", play.at("growth"), "MiB", 1);
}

std::string rectangle(const Figures& figures, const std::string& name) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.1f x %.1f at (%.1f, %.1f)",
                figures.at(name + "_width"), figures.at(name + "_height"), figures.at(name + "_x"),
                figures.at(name + "_y"));
  return text.data();
}

void compareIdle(const platform::Path& build) {
  const Figures idle = runChild({build / "tarnwick-benchmark", "idle"});
  // The clock's beat may fall inside the stretch once more than it has seconds.
  row("idle in a room, redraws", idle.at("idle_redraws"), "/s", 1.05);
  row("idle in a room, one core", idle.at("idle_cpu"), "%", 1);
  // A single redraw while deactivated is a miss.
  row("deactivated, redraws", idle.at("deactivated_redraws"), "/s", 0);

  const Figures study = runChild({build / "tarnwick-benchmark", "study"});
  std::array<char, 32> redraws{};
  std::snprintf(redraws.data(), redraws.size(), "%.1f redraws a second", study.at("study_redraws"));
  row("study, fire burning, one core", study.at("study_cpu"), "%", 2, redraws.data());
  // A hundredth of a unit is far less than a pixel.
  row("study, fire's repaints beyond it", std::round(study.at("fire_beyond") * 100) / 100, "unit",
      0, "all " + rectangle(study, "fire_parts") + ", the fire " + rectangle(study, "fire"));
  // 21 repaints in 20 seconds are 1.05 a second, just within the limit.
  row("study, other repaints", study.at("other_parts_count") / study.at("study_seconds"), "/s",
      1.05, "all " + rectangle(study, "other_parts"));
}

void run() {
  // Neither window may wait for the display's refresh, and sound is mixed even with no sound card.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  // The last argument is 0, so an audio driver already chosen in the environment stays, while the
  // setting above is forced.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const platform::Path build = app::programDirectory();
  compareLaunches(build);
  comparePlay(build);
  compareIdle(build);
  double bytes = 0;
  for (const auto& package : std::filesystem::directory_iterator(build / "packages")) {
    bytes += static_cast<double>(package.file_size());
  }
  // Decimal megabytes, unlike the MiB of the memory rows: the limit is 40,000,000 bytes.
  row("all packages", bytes / 1e6, "MB", 40);
}

}  // namespace
}  // namespace benchmark

int main(int argc, char** argv) {
  try {
    // No argument, or an unknown one, runs the whole comparison. The three known words are what
    // run() passes to its children.
    const std::string part = argc > 1 ? argv[1] : "";
    part == "play"    ? benchmark::measurePlay()
    : part == "idle"  ? benchmark::measureIdle()
    : part == "study" ? benchmark::measureStudy()
                      : benchmark::run();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "tarnwick-benchmark: " << error.what() << "\n";
    return 1;
  }
}
