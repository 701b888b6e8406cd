// What has left a headless app, in order.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics.h"

namespace platform::headless {

struct UrlOpened {
  std::string url;
  bool operator==(const UrlOpened&) const = default;
};
struct ScoreSubmitted {
  int score = 0;
  bool operator==(const ScoreSubmitted&) const = default;
};
/// An effect, or the start of the music.
struct SoundPlayed {
  std::string name;
  bool operator==(const SoundPlayed&) const = default;
};
struct QuitRequested {
  bool operator==(const QuitRequested&) const = default;
};

using OutgoingEvent =
    std::variant<UrlOpened, AnalyticsEvent, ScoreSubmitted, SoundPlayed, QuitRequested>;

class Outbox {
 public:
  void add(OutgoingEvent event) { events_.push_back(std::move(event)); }
  /// The events since the last call.
  std::vector<OutgoingEvent> take() { return std::exchange(events_, {}); }

 private:
  std::vector<OutgoingEvent> events_;
};

}  // namespace platform::headless
