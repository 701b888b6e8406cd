// The six usage events that the game reports.
#pragma once

#include <string>

#include "platform/platform.h"

namespace economy {

/// Where the platform has no analytics client, nothing happens.
class Analytics {
 public:
  explicit Analytics(platform::Platform& platform) : platform_(platform) {}

  void create(const std::string& trackingId);

  void Stats_Leve_Loading(int level) { sendForLevel("Levelloading", "Level", level); }
  void Stats_Leve_Completed(int level) { sendForLevel("LevelComplete", "Level", level); }
  void Stats_WalkthroughClicked(int level) { sendForLevel("WalkthroughClicked", "Level", level); }
  void Stats_MoreGameClicked(int level = 0, const std::string& text = "") {
    sendForLevel("MoreGameClicked", text, level);
  }
  void Stats_NewReleasedClicked(int number, const std::string& text);
  void dailygiftOpen(int level);

 private:
  void sendForLevel(const std::string& category, const std::string& action, int level);
  void send(platform::AnalyticsEvent event);

  platform::Platform& platform_;
};

}  // namespace economy
