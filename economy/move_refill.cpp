/*
 * Carries one request, held in funSuccess2_, from offer to answer. The request and the page may
 * arrive in either order, and the later one calls updatePanel2() to show the offer. Coins, a video
 * or closing the page all end in answer(), while leaving the level drops the request without a
 * call.
 */
#include "economy/move_refill.h"

#include <utility>

namespace economy {
namespace {

/// Of the page's root, and of its container.
constexpr int kPanelFrame = 2;
/// Of the panel.
constexpr int kOfferFrame = 1;
constexpr int kLackOfCoinsFrame = 2;

}  // namespace

MoveRefill::MoveRefill(const Context& context, RewardedVideo& video, Action earnCoins)
    : context_(context),
      video_(video),
      earnCoins_(std::move(earnCoins)),
      loader5_(context.stage()) {}

void MoveRefill::Mlod1() {
  loader5_.loadFromApp("puzzleMovepage",
                       {.onComplete = [this](auto root) { rhloadComple3(std::move(root)); }});
}

void MoveRefill::rhloadComple3(std::unique_ptr<Clip> root) {
  Clip& holder = context_.shell["Mmc1"];
  holder.removeChildren();
  root->visible = false;
  page_ = &holder.add(std::move(root)).as<pages::PageRootMc>();
  page_->getAccess(*this, context_.stage().language());
  page_->gotoAndStop(kPanelFrame);
  (*page_)["mcMovePuzzleContainer"].gotoAndStop(kPanelFrame);
  mcMovePuzzle().on(On::kClick,
                    [this](const runtime::Touch& touch) { mcMovePuzzleAction(touch.target); });
  if (offered_) updatePanel2();
}

void MoveRefill::deductMovevideoPuzzleCoins(Answer answer) {
  funSuccess2_ = std::move(answer);
  offered_ = true;
  if (page_) updatePanel2();
}

void MoveRefill::updatePanel2() {
  page_->getAccess(*this, context_.stage().language());
  mcMovePuzzle().gotoAndStop(kOfferFrame);
  mcMovePuzzle()["txtCoins"].setText(context_.balance());
  context_.show(*page_);
}

void MoveRefill::mcMovePuzzleAction(const Clip& clicked) {
  context_.host.btnSoundFun();
  if (clicked.name() == "btnClose") {
    closePage();
  } else if (clicked.name() == "btnConfirm1") {
    // A balance of exactly 5 is enough; with 4 the panel turns to its other frame and the request
    // stays open.
    payable() ? deductCoins2() : mcMovePuzzle().gotoAndStop(kLackOfCoinsFrame);
  } else if (clicked.name() == "btnConfirm" && mcMovePuzzle().frame() == kOfferFrame) {
    video_.seeVideoforMove();
  } else if (clicked.name() == "btnConfirm") {
    // Hides without answering, so the request is still there to be paid once coins have been
    // earned.
    hidePage();
    earnCoins_();
  }
}

bool MoveRefill::payable() const {
  return requested() && context_.save.totalCoins >= REQUIRED_MOVES_PUZZLE_COINS;
}

void MoveRefill::deductCoins2() {
  // Takes the price without checking the balance, so payable() must hold before the call.
  context_.save.totalCoins -= REQUIRED_MOVES_PUZZLE_COINS;
  context_.file.storeData1();
  context_.host.showBalance();
  answer(true);
}

void MoveRefill::answer(bool granted) {
  hidePage();
  // The member is emptied before the call, so the callback can place a new request and a second
  // answer finds nothing to call.
  if (const Answer tell = std::exchange(funSuccess2_, {})) tell(granted);
}

void MoveRefill::levelUnloaded() {
  hidePage();
  funSuccess2_ = {};
}

void MoveRefill::hidePage() {
  offered_ = false;
  if (page_) page_->visible = false;
}

}  // namespace economy
