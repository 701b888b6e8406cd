/*
 * Turns calls from the game into analytics events and hands them to the platform's client if there
 * is one. The events all go through one sender, which puts the common prefix before the category,
 * so callers pass the bare category.
 */
#include "economy/analytics.h"

namespace economy {
namespace {

constexpr const char* kCategoryPrefix = "Tarnwick1-";
/// Reported for every gift, whatever it paid.
constexpr int kReportedGiftValue = 75;

}  // namespace

void Analytics::create(const std::string& trackingId) {
  if (platform_.analytics) platform_.analytics->create(trackingId);
}

void Analytics::Stats_NewReleasedClicked(int number, const std::string& text) {
  const std::string digits = std::to_string(number);
  send({"Title New Release", text + digits, "New Release " + digits, std::nullopt});
}

void Analytics::dailygiftOpen(int level) {
  send({"dailygiftOpen", "Gift" + std::to_string(level), "Gift", kReportedGiftValue});
}

// Level 7 with the action "Level" sends "Level7", "LevelNum7" and the value 7. An empty action
// leaves just the digits.
void Analytics::sendForLevel(const std::string& category, const std::string& action, int level) {
  const std::string digits = std::to_string(level);
  send({category, action + digits, "LevelNum" + digits, level});
}

void Analytics::send(platform::AnalyticsEvent event) {
  // The event was taken by value, so the prefix goes into this copy and is added once.
  event.category.insert(0, kCategoryPrefix);
  if (platform_.analytics) platform_.analytics->send(event);
}

}  // namespace economy
