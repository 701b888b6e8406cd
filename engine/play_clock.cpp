/*
 * Ticks once a second while started, adds to the level's count unless play is paused, and shows
 * the total.
 */
#include "engine/play_clock.h"

namespace engine {
namespace {

constexpr double kScoreForOneSecond = 1'000'000;

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

PlayClock::PlayClock(Level& level, Clip& timeText) : level_(level), timeText_(timeText) {
  level_.state.saved() ? showTime() : timeText_.setText("0:0");
}

void PlayClock::start() {
  stop();
  id_ = timeText_.every(std::chrono::seconds(1), [this] { timerfun(); });
}

void PlayClock::timerfun() {
  if (level_.objCommon.pausevar) return;
  level_.state.countSecond();
  showTime();
}

void PlayClock::showTime() {
  const int seconds = level_.state.timeCount();
  // Minutes do not wrap into hours: 125 seconds show as "02:05" and 6000 as "100:00".
  timeText_.setText(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

int scoreFor(int timeCount) {
  // Zero seconds count as one, which avoids a division by zero: 0 gives 1,000,000 and 64 gives
  // 15,625.
  return static_cast<int>(std::lround(kScoreForOneSecond / std::max(1, timeCount)));
}

}  // namespace engine
