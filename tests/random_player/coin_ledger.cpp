/*
 * Accounts for each change of the coin balance between two writes of the save. `open` sets the
 * time from which the wait for a gift is measured; `book` then adds up the changes and takes off
 * what new flags in the save explain. What is left waits in `unexplained_` until `balance` settles
 * it at the end of the turn, with the video and the refill that only the caller saw. The remainder
 * must then be zero, or the size of a gift if one was taken.
 */
#include "tests/random_player/coin_ledger.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tests/random_player/finding.h"
#include "tests/random_player/progress_audit.h"

namespace tests::random_player {
namespace {

constexpr int kPuzzleCoins = 20;
constexpr int kAchievementCoins = 5;
constexpr int kVideoCoins = 5;
constexpr int kRefillPrice = 5;
constexpr std::array kGifts{75, 80, 100, 125};
constexpr std::chrono::hours kGiftWait{24};

int coinsIn(const save::Record& save) { return save.get("tcoin").toInt().value_or(0); }
// A save without the flag counts as one whose gift is waiting.
bool giftWaits(const save::Record& save) {
  return save.get("isGiftBoxAvaiable").as<bool>().value_or(true);
}

}  // namespace

void CoinLedger::open(const save::Record& save) {
  const auto began = static_cast<std::int64_t>(save.get("GsaveTime").toNumber().value_or(0));
  lastGift_ = std::chrono::milliseconds(began);
}

void CoinLedger::book(const save::Record& before, const save::Record& after,
                      std::chrono::milliseconds now) {
  if (coinsIn(after) < 0) throw Finding("the balance is below zero");
  // A puzzle that lifts the balance from 100 to 120 adds 20 here, and its new flag takes them off
  // again below.
  unexplained_ += coinsIn(after) - coinsIn(before);
  for (const std::string& flag : flagsOnlyIn(after, before, "isPzzleFinish_level_")) {
    unexplained_ -= kPuzzleCoins;
    coverage_.count(kPuzzleSolved, flag.substr(flag.rfind('_') + 1));
  }
  for (auto claims = flagsOnlyIn(after, before, "isAchieveGet_").size(); claims > 0; --claims) {
    unexplained_ -= kAchievementCoins;
    coverage_.count(kEvent, "claim");
  }
  // A gift is taken when the flag goes from waiting to not waiting; any other pair of states ends
  // here.
  if (!giftWaits(before) || giftWaits(after)) return;
  if (now - std::exchange(lastGift_, now) < kGiftWait) throw Finding("two gifts in one day");
  giftDue_ = true;
  coverage_.count(kEvent, "gift");
}

void CoinLedger::balance(bool videoFinished, bool movesRefilled) {
  if (videoFinished) coverage_.count(kEvent, "video");
  if (movesRefilled) coverage_.count(kEvent, "refill");
  // A video that is watched for moves earns as much as they cost.
  const int rest = std::exchange(unexplained_, 0) - (videoFinished ? kVideoCoins : 0) +
                   (movesRefilled ? kRefillPrice : 0);
  // Both exchanges clear their fields, so the next turn starts even. In a turn with a gift a
  // remainder of 80 passes but 0 does not, since the gift must have been paid.
  if (std::exchange(giftDue_, false) ? std::ranges::count(kGifts, rest) == 0 : rest != 0) {
    throw Finding("the balance is off by " + std::to_string(rest) + " coins");
  }
}

}  // namespace tests::random_player
