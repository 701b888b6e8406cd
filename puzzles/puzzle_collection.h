// The host of the collection: shows the bonus page, opens puzzles and pays each first finish.
#pragma once

#include <set>

#include "pages/page_root_mc.h"
#include "puzzles/puzzle_book_mc.h"
#include "runtime/package_loader.h"
#include "save/save_file.h"

namespace puzzles {

/// What the collection needs of the shell.
class CollectionHost {
 public:
  virtual void btnSoundFun() = 0;
  virtual void videoFun(int puzzle) = 0;
  /// Shows the title.
  virtual void leaveCollection() = 0;
  /// Brings the coin counters of other screens up to date.
  virtual void showBalance() = 0;
  /// Keeps the release of a finger that is down now from working whatever comes to lie under it.
  virtual void ignoreRestOfTouch() = 0;

 protected:
  ~CollectionHost() = default;
};

/// It outlives the "BonusPage" screen, so that a reward is paid wherever the player has gone.
class PuzzleCollection final : private pages::PageHost, private BookHost {
 public:
  PuzzleCollection(runtime::Stage& stage, save::SaveObject& save, save::SaveFile& file,
                   CollectionHost& host);

  /// The screen has been entered; `screen` holds `MC1`, `MC2` and `coinMc`.
  void enter(runtime::Clip& screen);
  /// Pays and stores the first finishes whose message still shows, for when the app may end. A
  /// puzzle in its win delay is finished first.
  void payFirstFinishes();

 private:
  /// Loads a fresh bonus page.
  void Llod2();
  void loadComple21(std::unique_ptr<runtime::Clip> page);
  /// Fills the list.
  void puzzleFun();
  void onclickPuzzle(int puzzle);
  /// Loads a fresh book, which then shows the puzzle.
  void Llod1(int walkNO1);
  void loadComple2(std::unique_ptr<runtime::Clip> book);
  /// The two timed steps of a first finish: the coin animation, then the payment.
  void puzTest1(int puzzle);
  void puzTest2();
  /// Plays the coins over the puzzle's tile, with a copy of its picture.
  void showCoins(int puzzle);
  void pay();
  PuzzleBookMc* openBook() const;

  void closePage() override { host_.leaveCollection(); }
  void FinPuzzle() override;
  void closePuzzle() override;
  void videoFun(int puzzle) override { host_.videoFun(puzzle); }

  runtime::Scheduler& scheduler_;
  save::SaveObject& save_;
  save::SaveFile& file_;
  CollectionHost& host_;
  runtime::Owner rewards_;
  std::set<int> unpaid_;  ///< Puzzles that have been finished for the first time.
  platform::Subscription deactivation_;
  runtime::PackageLoader loader9_;  ///< Of the page.
  runtime::PackageLoader puzzleLoader_;
  /// The puzzle that is open, or being opened.
  int walkNO1_ = 0;

  // These end with the screen.
  runtime::Ref<runtime::Clip> MC1_;  ///< Holds the book.
  runtime::Ref<runtime::Clip> MC2_;  ///< Holds the page.
  runtime::Ref<runtime::Clip> coinMc_;
  runtime::Ref<runtime::Clip> puzzleMc_;  ///< The page.
};

}  // namespace puzzles
