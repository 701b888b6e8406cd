#include "platform/headless/recorders.h"

namespace platform::headless {

using enum GameServicesReport;

Subscription RecordingGameServices::create(std::function<void(GameServicesReport)> listener) {
  return listeners_.add(std::move(listener));
}

void RecordingGameServices::signIn() {
  signedIn_ = signInAllowed_;
  report(signedIn_ ? kSignedIn : kSignInFailed);
}

void RecordingGameServices::signOut() {
  signedIn_ = false;
  report(kSignedOut);
}

void RecordingGameServices::submitScore(const std::string&, int score) {
  if (signedIn_) outbox_.add(ScoreSubmitted{score});
  report(signedIn_ ? kScoreSubmitted : kScoreFailed);
}

void RecordingGameServices::showLeaderboard(const std::string&) {
  ++leaderboardsShown_;
  report(kLeaderboardClosed);
}

void RecordingGameServices::loadLeaderboardDescriptions() {
  report(signedIn_ ? kDescriptionsLoaded : kDescriptionsFailed);
}

void RecordingGameServices::loadAllTimeScores(const std::string&) {
  report(signedIn_ ? kScoresLoaded : kScoresFailed);
}

void RecordingGameServices::setSignInAllowed(bool allowed) {
  signInAllowed_ = allowed;
  signedIn_ = signedIn_ && allowed;
}

void RecordingGameServices::report(GameServicesReport report) {
  pendingReports_.push_back(tasks_.post([this, report] {
    pendingReports_.pop_front();
    listeners_.notify(report);
  }));
}

}  // namespace platform::headless
