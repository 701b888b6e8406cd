/*
 * Appends each event as a line of JSON to a log in the private folder, after passing it to the
 * client that was there before. The whole log is read, extended, trimmed and replaced, so it stays
 * within the limit that the next read is given.
 */
#include "app/stand_ins/analytics_log.h"

#include <nlohmann/json.hpp>
#include <tuple>

namespace app::stand_ins {

void AnalyticsLog::create(const std::string& trackingId) {
  if (observer_) observer_->create(trackingId);
}

void AnalyticsLog::send(const platform::AnalyticsEvent& event) {
  if (observer_) observer_->send(event);
  nlohmann::ordered_json line{{"time", platform_.clock.unixTime().count()},
                              {"category", event.category},
                              {"action", event.action},
                              {"label", event.label}};
  if (event.value) line["value"] = *event.value;

  const platform::Path path = platform_.files.privateDir() / kFileName;
  std::string log = platform_.files.read(path, kMaxBytes).value_or("");
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  log += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // Cuts at a line's end: 10 bytes too many means searching from offset 10 and erasing through the
  // newline found. There is one, since the log ends with it.
  if (log.size() > kMaxBytes) log.erase(0, log.find('\n', log.size() - kMaxBytes) + 1);
  // Sending never fails: an event that cannot be written is lost.
  std::ignore = platform_.files.replace(path, log);
}

}  // namespace app::stand_ins
