// The move panel: sells a level more moves, for coins or for a video.
#pragma once

#include <functional>

#include "economy/context.h"
#include "economy/rewarded_video.h"
#include "pages/page_root_mc.h"
#include "runtime/package_loader.h"

namespace economy {

/// A request is answered at most once, and never after its level has been left.
class MoveRefill : private pages::PageHost {
 public:
  static constexpr int REQUIRED_MOVES_PUZZLE_COINS = 5;
  using Answer = std::function<void(bool granted)>;

  /// `earnCoins` takes a player who lacks the price to where coins are earned.
  MoveRefill(const Context& context, RewardedVideo& video, Action earnCoins);

  /// Loads the panel's page afresh.
  void Mlod1();
  /// Offers a refill, as soon as the page has loaded.
  void deductMovevideoPuzzleCoins(Answer answer);
  void levelUnloaded();

  bool requested() const { return funSuccess2_ != nullptr; }
  /// A request is open, and the balance covers it.
  bool payable() const;
  /// Pays the open request with coins.
  void deductCoins2();
  /// Pays it with a video.
  void videoAdssuccess() { answer(true); }

 private:
  void closePage() override { answer(false); }
  /// The page has loaded.
  void rhloadComple3(std::unique_ptr<Clip> root);
  /// Shows the offer for the open request.
  void updatePanel2();
  void mcMovePuzzleAction(const Clip& clicked);
  void hidePage();
  void answer(bool granted);
  Clip& mcMovePuzzle() const { return (*page_)["mcMovePuzzleContainer.mcMovePuzzle"]; }

  const Context& context_;
  RewardedVideo& video_;
  Action earnCoins_;
  runtime::PackageLoader loader5_;
  runtime::Ref<pages::PageRootMc> page_;
  Answer funSuccess2_;
  bool offered_ = false;  // The page is shown, or is to be once it has loaded.
};

}  // namespace economy
