// The whole game, headless, on a virtual clock. It can do only what a player and their device can.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "tools/driver/things.h"

namespace driver {

using runtime::Duration;

/// A command that cannot be carried out.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Destroying it ends the game as a kill would, with no notice.
class Driver {
 public:
  Driver(const platform::headless::HeadlessOptions& options, platform::Settings settings);

  /// Lets game time pass. Loads and copies under way finish first.
  void wait(Duration duration);
  /// The same, but a slow server is not waited for.
  void waitWithoutLoads(Duration duration);

  void down(Point point) { send(platform::FingerDown{point}); }
  void move(Point point) { send(platform::FingerMove{point}); }
  void up(Point point) { send(platform::FingerUp{point}); }
  void tap(Point point);
  void drag(Point from, Point to);
  /// These act on the one reachable thing whose path ends in the name.
  void tap(std::string_view name) { tap(touchPoint(name)); }
  void drag(std::string_view from, std::string_view to) { drag(touchPoint(from), touchPoint(to)); }
  /// A backspace character erases.
  void type(std::string_view text);
  void back() { send(platform::BackKey{}); }
  void deactivate() { send(platform::Deactivate{}); }
  void activate() { send(platform::Activate{}); }

  /// The shell's label.
  std::string screen();
  runtime::Clip& shell() { return *game_.stage().root().children().front(); }
  /// The running level's main timeline, or null.
  runtime::Clip* level() { return shell().find("MC.gameMc"); }
  /// Its label.
  std::optional<std::string> view();
  std::vector<Thing> things() { return thingsOn(game_.stage()); }
  bool shows(std::string_view name) { return !called(name).empty(); }
  bool reaches(std::string_view name) { return !touchPoints(name).empty(); }
  /// The one visible thing of that name or, of several, the one that can be reached.
  Thing thing(std::string_view name);
  Point touchPoint(std::string_view name);
  /// Whether a text clip does not fit its box, or lacks a glyph.
  bool overflows(const runtime::Clip& text) {
    return game_.renderer().typesetter().overflows(text);
  }
  /// The visible texts that do.
  std::vector<std::string> overflowingTexts();

  /// What has left the app since the last call.
  std::vector<platform::headless::OutgoingEvent> events() { return device_.outbox.take(); }
  void shot(const platform::Path& png);

  /// Is handed every turn of the game, input or time, and must carry it out. A tool can so draw or
  /// time what a player's moves bring about.
  std::function<void(const runtime::Action& turn)> aroundTurn = [](const auto& turn) { turn(); };
  /// These are told of each command before it is carried out, for a tool to write it down.
  std::function<void(const platform::InputEvent&)> onInput = [](const auto&) {};
  std::function<void(Duration)> onWait = [](Duration) {};

  platform::headless::HeadlessPlatform& device() { return device_; }
  app::Game& game() { return game_; }

 private:
  void send(const platform::InputEvent& event);
  void pass(Duration duration, const std::function<void()>& deliverLoads);
  std::vector<Thing> called(std::string_view name);
  std::vector<Point> touchPoints(std::string_view name);

  platform::headless::HeadlessPlatform device_;
  app::Game game_;
};

}  // namespace driver
