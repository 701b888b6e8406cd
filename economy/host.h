// What the coins and the services need of the shell.
#pragma once

#include <string>

namespace economy {

class Host {
 public:
  /// Plays the click sound.
  virtual void btnSoundFun() = 0;

  /// Pauses the running level, without the pause popup.
  virtual void userIdele1() = 0;
  /// Pauses the game as when it loses the foreground.
  virtual void deActivate() = 0;
  /// Ends either pause.
  virtual void continueFun() = 0;

  /// Brings the coin counters of the title, the level map and the running level up to date.
  virtual void showBalance() = 0;
  /// The level last played; 0 before any.
  virtual int ssst() const = 0;

  /// Asks whether to leave the app for a page; a yes opens it.
  virtual void askFun1(const std::string& url) = 0;
  /// The same, in the words for a walkthrough.
  virtual void askForWalkthrough(const std::string& url) = 0;

 protected:
  ~Host() = default;
};

}  // namespace economy
