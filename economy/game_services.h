// The sign-in and the leaderboard, whose score is the number of completed levels.
#pragma once

#include "economy/context.h"

namespace economy {

/// Where the platform has no game-services client, nothing happens.
class GameServices {
 public:
  explicit GameServices(const Context& context);

  /// Creates the client.
  void check_gplay();
  /// Signs in.
  void login_bgn();
  void submitScore();
  void showLeaderBoard();

 private:
  /// Offers the sign-in to a player who is not signed in.
  bool checkSignedIn();
  void onSignedIn();
  void loadScores();
  platform::GameServices* client() const { return context_.platform().gameServices; }
  const std::string& leaderboardId() const { return context_.settings.services.leaderboardId; }

  const Context& context_;
  Clip& loginpopup_;
  platform::Subscription reports_;
};

}  // namespace economy
