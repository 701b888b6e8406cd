// The client that takes usage events.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct AnalyticsEvent {
  std::string category;
  std::string action;
  std::string label;
  std::optional<int> value;

  bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void create(const std::string& trackingId) = 0;
  /// Never blocks and never fails.
  virtual void send(const AnalyticsEvent& event) = 0;
};

}  // namespace platform
