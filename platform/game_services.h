// The client that signs the player in and keeps the leaderboard.
#pragma once

#include <functional>
#include <string>

#include "platform/subscription.h"

namespace platform {

enum class GameServicesReport {
  kSignedIn,
  kSignInFailed,
  kSignedOut,
  kScoreSubmitted,
  kScoreFailed,
  kLeaderboardClosed,
  kDescriptionsLoaded,
  kDescriptionsFailed,
  kScoresLoaded,
  kScoresFailed,
};

class GameServices {
 public:
  virtual ~GameServices() = default;

  /// Reports are never made from inside one of these calls.
  virtual Subscription create(std::function<void(GameServicesReport)> listener) = 0;
  virtual void signIn() = 0;
  virtual void signOut() = 0;
  virtual bool signedIn() const = 0;
  virtual void submitScore(const std::string& leaderboardId, int score) = 0;
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;
  virtual void loadLeaderboardDescriptions() = 0;
  virtual void loadAllTimeScores(const std::string& leaderboardId) = 0;
};

}  // namespace platform
