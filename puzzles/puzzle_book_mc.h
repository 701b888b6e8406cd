// The package `puzzles1`: its root, and the clip that frames each puzzle with the same controls.
#pragma once

#include <string>

#include "platform/language.h"
#include "runtime/clip.h"

namespace puzzles {

/// What an open puzzle needs of whoever opened it.
class BookHost {
 public:
  /// The puzzle is solved. This and closePuzzle() remove the book.
  virtual void FinPuzzle() = 0;
  virtual void closePuzzle() = 0;
  /// Opens the puzzle's walkthrough page.
  virtual void videoFun(int puzzle) = 0;

 protected:
  ~BookHost() = default;
};

class PuzzleBookMc : public runtime::Clip {
 public:
  /// The hand-over, which shows the puzzle. The host outlives the book.
  void getAccess(BookHost& host, int puzzle, std::string language);

  /// The puzzle shown has been solved, so it is finished after its win delay, or sooner if the
  /// player closes or resets it first: the book, not the puzzle, keeps the time.
  void won(runtime::Duration winDelay);
  /// Finishes a solved puzzle whose win delay is still running; false if there is none.
  bool finishNow();

  BookHost* parentContainer = nullptr;
  /// The number of the puzzle shown.
  int WalkThrough_url_no = 1;
  std::string languge{platform::kDefaultLanguage};

 private:
  bool won_ = false;
};

/// Frame N holds puzzle N. The last frame holds none and leads straight back.
class PuzzleHostClip : public runtime::Clip {
 public:
  /// Makes the puzzle anew; its pending moves end with the old clip. A solved puzzle is finished
  /// instead.
  void restart();

 private:
  void onFrame(int frame) override;
};

}  // namespace puzzles
