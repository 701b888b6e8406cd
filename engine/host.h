// What a level needs of the shell that has loaded it.
#pragma once

#include <functional>
#include <string>

#include "save/value.h"

namespace engine {

struct SoundSwitches {
  bool effctsound = true;  ///< Effects are on.
  bool bgsoundon = true;   ///< Music is on.
};

/// The options record of the hand-over.
struct LevelOptions {
  bool ycon = true;
};

/// The host outlives the level, and never hears from one that it has unloaded.
class Host {
 public:
  virtual ~Host() = default;

  /// The level has been handed over.
  virtual void responseFun() = 0;
  /// The saved game of a level; the level changes it in place.
  virtual save::Record Game(int level) = 0;
  /// Files the record as the running level's, and writes the save file.
  virtual void storeData1(save::Record data) = 0;

  /// The level is finished, after `timeValue` seconds of play.
  virtual void shared_object(int level, int timeValue) = 0;
  /// Empties the finished level's record.
  virtual void ClearShar() = 0;
  /// Unloads the level and shows the level map.
  virtual void MainMenu() = 0;
  /// The same, and then loads the level after this one.
  virtual void playNextLevel() = 0;

  virtual SoundSwitches soundSwitches() const = 0;
  virtual void setSoundSwitches(SoundSwitches switches) = 0;

  virtual int totalCoins() const = 0;
  /// Opens the coins panel in its plain state.
  virtual void earnCoins() = 0;
  /// Offers more moves. The answer, if one comes, tells whether they were paid for.
  virtual void deductMovevideoPuzzleCoins(std::function<void(bool granted)> answer) = 0;

  /// Offers the running level's walkthrough.
  virtual void walkthroughFun() = 0;
  /// Opens a page of the walkthrough site, such as "vk-l1p2", at once.
  virtual void NativerUrl(const std::string& page) = 0;
  virtual void openFeedbackPage() = 0;
  virtual void rateusFun() = 0;
};

}  // namespace engine
