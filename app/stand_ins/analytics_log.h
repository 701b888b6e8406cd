// Stands in for an analytics client: one line of JSON per event in a file. Nothing is sent.
#pragma once

#include "platform/platform.h"

namespace app::stand_ins {

class AnalyticsLog : public platform::Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  /// The oldest lines make room for new ones.
  static constexpr std::size_t kMaxBytes = 64 << 10;

  /// A client that the platform already has is told of every event too.
  explicit AnalyticsLog(platform::Platform& platform)
      : platform_(platform), observer_(platform.analytics) {}

  void create(const std::string& trackingId) override;
  void send(const platform::AnalyticsEvent& event) override;

 private:
  platform::Platform& platform_;
  platform::Analytics* observer_;
};

}  // namespace app::stand_ins
