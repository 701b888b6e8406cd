// Stands in for a game-services client: a local sign-in, and the best score of this device.
#pragma once

#include "app/stand_ins/overlay.h"
#include "platform/game_services.h"
#include "platform/reporter.h"

namespace app::stand_ins {

class LocalGameServices : public platform::GameServices {
 public:
  /// A client that the platform already has decides who is signed in, and gets the scores too.
  LocalGameServices(platform::Platform& platform, Overlay& overlay);

  platform::Subscription create(
      std::function<void(platform::GameServicesReport)> listener) override;
  void signIn() override;
  void signOut() override;
  bool signedIn() const override { return account_ ? account_->signedIn() : signedIn_; }
  void submitScore(const std::string& leaderboardId, int score) override;
  void showLeaderboard(const std::string& leaderboardId) override;
  void loadLeaderboardDescriptions() override;
  void loadAllTimeScores(const std::string& leaderboardId) override;

 private:
  int bestScore() const;

  platform::Files& files_;
  const platform::Path bestScorePath_;
  platform::GameServices* account_;
  Overlay& overlay_;
  platform::Reporter<platform::GameServicesReport> reports_;
  bool signedIn_ = false;
};

}  // namespace app::stand_ins
