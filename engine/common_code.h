// The bridge between one loaded level and the shell.
#pragma once

#include <functional>
#include <string>

#include "engine/host.h"
#include "platform/language.h"
#include "runtime/clip.h"

namespace engine {

/// The shell fills it before the hand-over. The balance and the sound switches are not copied in:
/// they are read from the shell, so the two can never disagree.
class CommonCode {
 public:
  using Answer = std::function<void(bool mayGoAhead)>;

  /// The bridge of the level package that the clip stands in.
  static CommonCode& getInstance(const runtime::Clip& clip);

  Host* rootAccess = nullptr;
  std::string languge{platform::kDefaultLanguage};
  bool isMobilePlatform = true;
  /// While it is set the play clock does not count.
  bool pausevar = false;

  // For levels that charge for help. Those that ship with the app give it freely.
  bool dontshow_hintvar = false;
  bool dontshow_videovar = false;
  bool dontshow_skipvar = false;
  int REQUIRED_SKIP_PUZZLE_COINS = 25;
  int REQUIRED_HINT_PUZZLE_COINS = 5;
  int REQUIRED_VIDEO_PUZZLE_COINS = 10;
  static void skipThisPuzzle(const Answer& answer) { answer(true); }
  static void videoThisPuzzle(const Answer& answer) { answer(true); }
  static void skipThisHint(const Answer& answer) { answer(true); }

  int coins() const { return rootAccess ? rootAccess->totalCoins() : 0; }
  bool effctsound() const { return rootAccess->soundSwitches().effctsound; }
  bool bgsoundon() const { return rootAccess->soundSwitches().bgsoundon; }

  void funHome() const { rootAccess->MainMenu(); }
  void funRateus() const { rootAccess->rateusFun(); }
  void funWalkThrough() const { rootAccess->walkthroughFun(); }
  void funFeedBack() const { rootAccess->openFeedbackPage(); }
  void funpausegame() { pausevar = false; }
  void moveThisPuzzle(Answer answer) const {
    rootAccess->deductMovevideoPuzzleCoins(std::move(answer));
  }
};

}  // namespace engine
