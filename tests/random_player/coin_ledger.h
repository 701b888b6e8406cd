// No coin is paid twice: every change of the balance on the disk must come with its reason.
#pragma once

#include <chrono>

#include "save/value.h"
#include "tests/random_player/coverage.h"

namespace tests::random_player {

/// It keeps its own list of prices, so as not to share a mistake with the game. Throws Finding.
class CoinLedger {
 public:
  explicit CoinLedger(Coverage& coverage) : coverage_(coverage) {}

  /// Begins anew, from a save that was restored.
  void open(const save::Record& save);
  /// One write. A gift, a solved puzzle and a claim reach the disk together with their coins.
  void book(const save::Record& before, const save::Record& after, std::chrono::milliseconds now);
  /// The end of a turn of the game, with what was seen in it that the save does not record.
  void balance(bool videoFinished, bool movesRefilled);

 private:
  Coverage& coverage_;
  std::chrono::milliseconds lastGift_{0};
  int unexplained_ = 0;
  bool giftDue_ = false;
};

}  // namespace tests::random_player
