/*
 * Runs the game on a virtual clock that moves only while a wait is under way. Input and time both
 * reach the game through aroundTurn, so a tool that replaces it sees each turn. Names are resolved
 * against the things on the stage at that moment, and a name that does not settle on one thing
 * throws instead of picking one.
 */
#include "tools/driver/driver.h"

namespace driver {

Driver::Driver(const platform::headless::HeadlessOptions& options, platform::Settings settings)
    : device_(options), game_(device_.services, std::move(settings)) {}

void Driver::wait(Duration duration) {
  pass(duration, [this] { device_.settle(); });
}

void Driver::waitWithoutLoads(Duration duration) {
  pass(duration, [this] { device_.services.poll(); });
}

// Steps from one due time to the next, so that nothing is skipped. With work due at 40 and then at
// 250, a wait of 100 ms advances 40, updates, advances 60, updates and returns. Work due exactly
// at the end still runs, and overdue work advances the clock by 0. Quitting ends the wait early.
void Driver::pass(Duration duration, const std::function<void()>& deliverLoads) {
  onWait(duration);
  const Duration end = device_.clock.sinceStart() + duration;
  while (!device_.app.quitting()) {
    deliverLoads();
    const Duration now = device_.clock.sinceStart();
    const Duration due = game_.stage().nextDue().value_or(Duration::max());
    if (now == end && due > end) return;
    device_.clock.advance(std::clamp(due, now, end) - now);
    aroundTurn([this] { game_.update(); });
  }
}

void Driver::send(const platform::InputEvent& event) {
  onInput(event);
  if (!device_.app.quitting()) aroundTurn([&] { game_.handle(event); });
}

void Driver::tap(Point point) {
  down(point);
  up(point);
}

void Driver::drag(Point from, Point to) {
  down(from);
  move((from + to) * 0.5);
  move(to);
  up(to);
}

void Driver::type(std::string_view text) {
  while (!text.empty()) {
    // Plain text goes out in one piece up to the next backspace, and each backspace alone: "ab\bc"
    // sends "ab", a Backspace, then "c". The least length of 1 keeps the loop moving when a
    // backspace comes first.
    const auto length = std::max<std::size_t>(1, std::min(text.find('\b'), text.size()));
    if (text.front() == '\b') {
      send(platform::Backspace{});
    } else {
      send(platform::TextTyped{std::string(text.substr(0, length))});
    }
    text.remove_prefix(length);
  }
}

std::string Driver::screen() { return std::string(shell().label()); }

std::optional<std::string> Driver::view() {
  return level() ? std::optional(std::string(level()->label())) : std::nullopt;
}

std::vector<Thing> Driver::called(std::string_view name) {
  std::vector<Thing> found = things();
  std::erase_if(found, [name](const Thing& thing) { return !thing.isCalled(name); });
  return found;
}

std::vector<Point> Driver::touchPoints(std::string_view name) {
  std::vector<Point> points;
  for (const Thing& thing : called(name)) {
    if (const auto point = thing.touch()) points.push_back(*point);
  }
  return points;
}

Thing Driver::thing(std::string_view name) {
  std::vector<Thing> found = called(name);
  // Reach only decides between several matches; a single match is returned even if it cannot be
  // touched.
  if (found.size() > 1) std::erase_if(found, [](const Thing& thing) { return !thing.touch(); });
  if (found.size() == 1) return found.front();
  throw DriverError("there is not just one thing called " + std::string(name) + " on " +
                    view().value_or(screen()));
}

Point Driver::touchPoint(std::string_view name) {
  const std::vector<Point> points = touchPoints(name);
  if (points.size() == 1) return points.front();
  throw DriverError((points.empty() ? "nothing reachable is" : "several reachable things are") +
                    (" called " + std::string(name)) + " on " + view().value_or(screen()));
}

std::vector<std::string> Driver::overflowingTexts() {
  std::vector<std::string> texts;
  for (const runtime::Clip* text : textsOn(game_.stage())) {
    if (overflows(*text)) texts.push_back(text->text());
  }
  return texts;
}

void Driver::shot(const platform::Path& png) {
  game_.renderer().render(game_.stage());
  if (!device_.canvas.writePng(png)) throw DriverError("cannot write " + png.string());
}

}  // namespace driver
