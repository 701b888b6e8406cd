// Counts what the random player has reached, against a list of all that there is to reach.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/level_table.h"
#include "tools/driver/driver.h"

namespace tests::random_player {

inline constexpr const char* kScreen = "screens";
inline constexpr const char* kPopup = "popups";
inline constexpr const char* kPuzzleOpened = "puzzles opened";
inline constexpr const char* kPuzzleSolved = "puzzles solved";
inline constexpr const char* kCompletion = "levels completed";
inline constexpr const char* kEvent = "events";

/// The path of the popup that sells moves, from the shell.
inline constexpr const char* kMovesOffer = "Mmc1.mcMovePuzzleContainer";

class Coverage {
 public:
  /// Lists all but the levels' own things.
  Coverage();
  void expect(const engine::LevelTable& level);

  void count(const std::string& kind, const std::string& name) { ++counts_[kind][name]; }
  /// Counts what is on the screen. `level` is the number of the one that runs.
  void look(driver::Driver& game, int level);

  std::vector<std::string> missing(const std::string& kind) const;
  /// A line for each kind.
  std::string summary() const;

 private:
  std::map<std::string, std::map<std::string, std::int64_t>> counts_;
};

}  // namespace tests::random_player
