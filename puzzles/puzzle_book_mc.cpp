#include "puzzles/puzzle_book_mc.h"

#include <utility>

namespace puzzles {

using runtime::On;

void PuzzleBookMc::getAccess(BookHost& host, int puzzle, std::string language) {
  parentContainer = &host;
  WalkThrough_url_no = puzzle;
  languge = std::move(language);
  (*this)["gameMc"].gotoAndStop(puzzle);
}

void PuzzleHostClip::onFrame(int frame) {
  auto& book = ancestor<PuzzleBookMc>();
  if (frame == totalFrames()) return gotoAndStop(book.WalkThrough_url_no);

  const std::string number = std::to_string(frame);
  Clip& hint = (*this)["hint" + number];
  hint.visible = false;
  hint.on(On::kPress, [&hint] { hint.visible = false; });
  (*this)["hintbtn" + number].on(On::kPress, [&hint] { hint.visible = true; });
  (*this)["btnclose"].on(On::kPress, [&book] { book.parentContainer->closePuzzle(); });
  (*this)["video" + number].on(On::kPress,
                               [&book, frame] { book.parentContainer->videoFun(frame); });
  if (Clip* reset = find("reset" + number)) reset->on(On::kPress, [this] { restart(); });
}

}  // namespace puzzles
