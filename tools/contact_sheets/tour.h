// A player's walk through one part of the game, with a snapshot at each stop.
#pragma once

#include <string>
#include <vector>

#include "tools/contact_sheets/sheets.h"
#include "tools/player/player.h"

namespace contact_sheets {

struct Order {
  platform::Path folder;
  std::string language;
};

class Tour {
 public:
  /// Makes the player a returning one who has chosen the order's language and saved these keys.
  Tour(const Order& order, player::Player& player, const save::Record& keys = {});

  void snap(std::string caption) { snapshots_.emplace_back(*player_, std::move(caption)); }
  void add(Snapshot snapshot) { snapshots_.push_back(std::move(snapshot)); }
  /// Taps a button, takes a snapshot of what that brings, and taps the way back if there is one.
  void visit(std::string_view button, std::string caption, std::string_view wayBack = {});
  /// Shows a hidden panel for one snapshot. For those that only a server or a later level brings.
  void reveal(runtime::Clip& panel, std::string caption);
  runtime::Clip& shell() { return *player_->game().stage().root().children().front(); }

  /// Writes the snapshots taken since the last call, as sheets of that name.
  void write(const std::string& name);

 private:
  const Order& order_;
  player::Player& player_;
  std::vector<Snapshot> snapshots_;
};

/// The shell's screens and popups, with the coins and the services.
void tourShell(const Order& order);
/// The bonus page, and each puzzle with its hint.
void tourCollection(const Order& order);
/// A level's own screens and panels, its views and its hint pages.
void tourLevel(const Order& order, int level);
/// Each drop, examine view and pickup of a level's solution. Gives the drop rules, examine views
/// and pickups of the level's tables that the solution never came to.
std::vector<std::string> tourUses(const Order& order, int level);

}  // namespace contact_sheets
