/*
 * Runs the collection from the list page to the payment of a first finish. A tap on a tile loads a
 * book, which calls back on a close or a finish. A first finish puts the puzzle in unpaid_ and
 * starts two timers: one leads to the coin animation and a fresh page, the other to pay(). The
 * clip references may be empty once the screen is gone, so the steps that can run late check them,
 * while the payment goes ahead without them.
 */
#include "puzzles/puzzle_collection.h"

#include <string>
#include <utility>

#include "runtime/stage.h"

namespace puzzles {
namespace {

using runtime::Clip;

constexpr int kFirstFinishCoins = 20;
constexpr runtime::Duration kMessageTime{1500};
constexpr runtime::Duration kCoinAnimationTime{200};
constexpr int kUnsolvedMark = 1;
constexpr int kSolvedMark = 2;

}  // namespace

PuzzleCollection::PuzzleCollection(runtime::Stage& stage, save::SaveObject& save,
                                   save::SaveFile& file, CollectionHost& host)
    : scheduler_(stage.scheduler()),
      save_(save),
      file_(file),
      host_(host),
      deactivation_(stage.onDeactivate.add([this] { payFirstFinishes(); })),
      loader9_(stage),
      puzzleLoader_(stage) {}

void PuzzleCollection::enter(Clip& screen) {
  // A book requested on an earlier visit must not open on the new screen.
  puzzleLoader_.cancel();
  MC1_ = &screen["MC1"];
  MC2_ = &screen["MC2"];
  coinMc_ = &screen["coinMc"];
  Llod2();
}

void PuzzleCollection::Llod2() {
  loader9_.loadFromApp("puzzlePage", {[this](auto page) { loadComple21(std::move(page)); }});
}

void PuzzleCollection::loadComple21(std::unique_ptr<Clip> page) {
  // The screen may have ended while the page was loading.
  if (!MC2_) return;
  puzzleMc_ = &MC2_->add(std::move(page));
  puzzleMc_->as<pages::PageRootMc>().getAccess(*this, save_.languge);
  puzzleFun();
}

void PuzzleCollection::puzzleFun() {
  if (!puzzleMc_) return;
  const Clip& list = (*puzzleMc_)["puzzles"];
  list["txtCoins"].setText(std::to_string(save_.totalCoins));
  for (int puzzle = 1; puzzle <= save::kCollectionPuzzles; ++puzzle) {
    Clip& tile = list["a" + std::to_string(puzzle)];
    tile["lock"].gotoAndStop(puzzle);
    tile["lock.mc"].gotoAndStop(save_.isPzzleFinish_level[puzzle] ? kSolvedMark : kUnsolvedMark);
    // on() replaces the listener, so filling the same page again leaves one per tile.
    tile.on(runtime::On::kRelease, [this, puzzle] { onclickPuzzle(puzzle); });
  }
}

void PuzzleCollection::onclickPuzzle(int puzzle) {
  if (puzzleLoader_.loading()) return;
  host_.btnSoundFun();
  Llod1(puzzle);
}

void PuzzleCollection::Llod1(int walkNO1) {
  walkNO1_ = walkNO1;
  puzzleLoader_.loadFromApp("puzzles1", {[this](auto book) { loadComple2(std::move(book)); }});
}

void PuzzleCollection::loadComple2(std::unique_ptr<Clip> book) {
  if (!MC1_) return;
  MC1_->add(std::move(book)).as<PuzzleBookMc>().getAccess(*this, walkNO1_, save_.languge);
}

void PuzzleCollection::closePuzzle() {
  // The tiles under the book open on a release.
  host_.ignoreRestOfTouch();
  MC1_->removeChildren();
}

void PuzzleCollection::FinPuzzle() {
  closePuzzle();
  // A puzzle that is already paid earns nothing more. One that is finished again before its
  // payment gets this far, but the set holds it once.
  if (save_.isPzzleFinish_level[walkNO1_]) return puzzleFun();
  if (puzzleMc_) (*puzzleMc_)["puzzles.Msg"].visible = true;
  // Another puzzle may be open by the time that this one is paid.
  unpaid_.insert(walkNO1_);
  scheduler_.after(rewards_, kMessageTime, [this, puzzle = walkNO1_] { puzTest1(puzzle); });
}

void PuzzleCollection::puzTest1(int puzzle) {
  // Scheduled before the check for the screen, so that leaving it does not cost the player the
  // reward.
  scheduler_.after(rewards_, kCoinAnimationTime, [this] { puzTest2(); });
  if (!MC2_) return;
  // Must come before the page is removed, because it reads the tile's position and makes its copy
  // from that page.
  showCoins(puzzle);
  MC2_->removeChildren();
  Llod2();
}

// The page is about to be loaded anew, and the fresh one has its tiles where the old one has.
void PuzzleCollection::showCoins(int puzzle) {
  Clip& picture = (*coinMc_)["tile"];
  picture.removeChildren();
  if (puzzleMc_) {
    const Clip& lock = (*puzzleMc_)["puzzles.a" + std::to_string(puzzle) + ".lock"];
    coinMc_->pose.position = coinMc_->positionOf(lock);
    Clip& copy = picture.add(lock.make("TilePicture"));
    copy.setName("lock");
    // The frame is chosen first, so that the `mc` marked next is the one that belongs to this
    // puzzle's picture.
    copy.gotoAndStop(puzzle);
    copy["mc"].gotoAndStop(kSolvedMark);
  }
  coinMc_->visible = true;
  coinMc_->gotoAndPlay(1);
}

void PuzzleCollection::puzTest2() {
  if (coinMc_) coinMc_->visible = false;
  pay();
}

void PuzzleCollection::payFirstFinishes() {
  // finishNow() calls back into FinPuzzle(), which adds a first finish to unpaid_ in time for
  // pay() below.
  if (PuzzleBookMc* book = openBook()) book->finishNow();
  pay();
}

PuzzleBookMc* PuzzleCollection::openBook() const {
  if (!MC1_ || MC1_->children().empty()) return nullptr;
  return dynamic_cast<PuzzleBookMc*>(MC1_->children().front().get());
}

void PuzzleCollection::pay() {
  // Timers that fire after an early payment end here, so nothing is paid twice.
  if (unpaid_.empty()) return;
  // Pays whatever is waiting, not just the puzzle whose timer fired: two puzzles add 40 coins, and
  // the later timer finds the set empty. Coins and marks are changed together before the file is
  // stored.
  for (const int puzzle : std::exchange(unpaid_, {})) {
    save_.totalCoins += kFirstFinishCoins;
    save_.isPzzleFinish_level[puzzle] = true;
  }
  file_.storeData1();
  host_.showBalance();
  puzzleFun();
}

}  // namespace puzzles
