/*
 * Shows one puzzle inside a common frame of hint, close, video and reset controls, and reports its
 * end to the host. A win sets won_, and whichever comes first, the timer, a close or a reset,
 * turns it into one call of FinPuzzle().
 */
#include "puzzles/puzzle_book_mc.h"

#include <utility>

namespace puzzles {

using runtime::On;

void PuzzleBookMc::getAccess(BookHost& host, int puzzle, std::string language) {
  // The fields are set before the frame changes, since onFrame() of the framing clip reads them
  // from the book.
  parentContainer = &host;
  WalkThrough_url_no = puzzle;
  languge = std::move(language);
  (*this)["gameMc"].gotoAndStop(puzzle);
}

void PuzzleBookMc::won(runtime::Duration winDelay) {
  won_ = true;
  if (winDelay == runtime::Duration::zero()) {
    finishNow();
  } else {
    after(winDelay, [this] { finishNow(); });
  }
}

bool PuzzleBookMc::finishNow() {
  if (!std::exchange(won_, false)) return false;
  parentContainer->FinPuzzle();
  return true;
}

void PuzzleHostClip::restart() {
  // The last frame makes onFrame() jump back to the puzzle's own frame, where the timeline places
  // a new clip.
  if (!ancestor<PuzzleBookMc>().finishNow()) gotoAndStop(totalFrames());
}

void PuzzleHostClip::onFrame(int frame) {
  auto& book = ancestor<PuzzleBookMc>();
  if (frame == totalFrames()) return gotoAndStop(book.WalkThrough_url_no);

  const std::string number = std::to_string(frame);
  Clip& hint = (*this)["hint" + number];
  hint.visible = false;
  hint.on(On::kPress, [&hint] { hint.visible = false; });
  (*this)["hintbtn" + number].on(On::kPress, [&hint] { hint.visible = true; });
  (*this)["btnclose"].on(On::kPress, [&book] {
    if (!book.finishNow()) book.parentContainer->closePuzzle();
  });
  (*this)["video" + number].on(On::kPress,
                               [&book, frame] { book.parentContainer->videoFun(frame); });
  // Looked up with find(), because a puzzle may have no such button and operator[] would throw.
  if (Clip* reset = find("reset" + number)) reset->on(On::kPress, [this] { restart(); });
}

}  // namespace puzzles
