/*
 * Turns one line of text into one line of JSON. The first word picks the command and the rest of
 * the line is its argument text; the command acts on the driver and may add fields to a reply that
 * starts out as ok. A runtime error on the way, DriverError included, becomes an error reply, so
 * the session can go on. Nothing is kept here between lines: what lasts is in the driver.
 */
#include "tools/driver/protocol.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace driver {
namespace {

using Json = nlohmann::ordered_json;
namespace headless = platform::headless;

// About 31.7 years. The bound also keeps the rounded value well within a long long.
constexpr double kLongestWaitMs = 1e12;

/// What follows the command's word.
class Arguments {
 public:
  explicit Arguments(std::string text) : text_(std::move(text)) {}

  const std::string& whole() const { return text_; }

  /// Exactly these, and nothing after them.
  template <class... Values>
  std::tuple<Values...> read() const {
    std::istringstream in(text_);
    std::tuple<Values...> values;
    std::apply([&](auto&... value) { static_cast<void>((in >> ... >> value)); }, values);
    // A missing or malformed value fails the stream, and a further word is read into extra, so for
    // a point both "10" and "10 20 5" are refused. With no values asked for, only blank text
    // passes. A string value ends at white space.
    if (std::string extra; !in || in >> extra) throw DriverError("wrong arguments");
    return values;
  }

  Point point() const { return std::make_from_tuple<Point>(read<double, double>()); }

 private:
  std::string text_;
};

/// Whole numbers are written without a fraction.
Json numbers(std::initializer_list<double> values) {
  Json list = Json::array();
  for (const double value : values) {
    // Kept to a tenth: 12.34 is written as 12.3, and 11.96 rounds to 12.0 and is written as 12.
    const double rounded = std::round(value * 10) / 10;
    list.push_back(rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded));
  }
  return list;
}

Json describe(Driver& driver, const Thing& thing) {
  const platform::Rect bounds = thing.clip->stageBounds();
  const auto touch = thing.touch();
  Json json{{"path", thing.path},
            {"frame", thing.clip->frame()},
            {"bounds", numbers({bounds.x, bounds.y, bounds.width, bounds.height})},
            {"touch", touch ? numbers({touch->x, touch->y}) : Json()}};
  if (const auto texts = thing.texts(); !texts.empty()) {
    json["text"] = thing.text();
    if (std::ranges::any_of(texts, [&](auto* text) { return driver.overflows(*text); })) {
      // The key is there only when some text overflows; it is never written as false.
      json["overflows"] = true;
    }
  }
  return json;
}

Json describe(const headless::UrlOpened& event) { return {{"kind", "url"}, {"url", event.url}}; }
Json describe(const headless::SoundPlayed& event) {
  return {{"kind", "sound"}, {"name", event.name}};
}
Json describe(const headless::QuitRequested&) { return {{"kind", "quit"}}; }
Json describe(const headless::ScoreSubmitted& event) {
  return {{"kind", "score"}, {"score", event.score}};
}
Json describe(const platform::AnalyticsEvent& event) {
  return {{"kind", "analytics"},
          {"category", event.category},
          {"action", event.action},
          {"label", event.label},
          {"value", event.value ? Json(*event.value) : Json()}};
}

void look(Driver& driver, Json& reply) {
  const auto view = driver.view();
  reply["screen"] = driver.screen();
  reply["view"] = view ? Json(*view) : Json();
  reply["things"] = Json::array();
  for (const Thing& thing : driver.things()) reply["things"].push_back(describe(driver, thing));
}

void events(Driver& driver, Json& reply) {
  reply["events"] = Json::array();
  for (const auto& event : driver.events()) {
    reply["events"].push_back(std::visit([](const auto& one) { return describe(one); }, event));
  }
}

void wait(Driver& driver, const Arguments& arguments) {
  const auto [milliseconds] = arguments.read<double>();
  if (milliseconds < 0 || milliseconds > kLongestWaitMs) throw DriverError("wrong arguments");
  driver.wait(Duration(std::llround(milliseconds)));
}

void carryOut(Driver& driver, const std::string& word, const Arguments& arguments, Json& reply) {
  const std::map<std::string, std::function<void()>> withArguments{
      {"wait", [&] { wait(driver, arguments); }},
      {"down", [&] { driver.down(arguments.point()); }},
      {"move", [&] { driver.move(arguments.point()); }},
      {"up", [&] { driver.up(arguments.point()); }},
      {"tap", [&] { driver.tap(std::get<0>(arguments.read<std::string>())); }},
      {"drag",
       [&] {
         const auto [from, to] = arguments.read<std::string, std::string>();
         driver.drag(from, to);
       }},
      {"type", [&] { driver.type(arguments.whole()); }},
      {"shot", [&] { driver.shot(arguments.whole()); }}};
  const std::map<std::string, std::function<void()>> without{
      {"back", [&] { driver.back(); }},
      {"deactivate", [&] { driver.deactivate(); }},
      {"activate", [&] { driver.activate(); }},
      {"look", [&] { look(driver, reply); }},
      {"events", [&] { events(driver, reply); }}};

  if (withArguments.contains(word)) return withArguments.at(word)();
  if (!without.contains(word)) throw DriverError("unknown command '" + word + "'");
  // Reading no values refuses a command such as "back now" before it acts.
  arguments.read<>();
  without.at(word)();
}

}  // namespace

std::string answer(Driver& driver, std::string line) {
  if (line.ends_with('\r')) line.pop_back();
  const auto blank = std::min(line.find(' '), line.size());
  Json reply{{"ok", true}};
  try {
    carryOut(driver, line.substr(0, blank),
             Arguments(line.substr(std::min(blank + 1, line.size()))), reply);
  } catch (const std::runtime_error& error) {
    // The whole reply is replaced, so fields filled in before the failure are dropped.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Invalid UTF-8, which may come from the command
  // itself, is replaced; the default handler would throw, and outside the try block.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace driver
