/*
 * Acts out the game services without a network. Two flags decide the outcome of a request at once,
 * and the report is posted through the task queue for the listener. Only a score sent while signed
 * in reaches the outbox.
 */
#include "platform/headless/recorders.h"

namespace platform::headless {

using enum GameServicesReport;

Subscription RecordingGameServices::create(std::function<void(GameServicesReport)> listener) {
  return reports_.listen(std::move(listener));
}

void RecordingGameServices::signIn() {
  signedIn_ = signInAllowed_;
  reports_.post(signedIn_ ? kSignedIn : kSignInFailed);
}

void RecordingGameServices::signOut() {
  signedIn_ = false;
  reports_.post(kSignedOut);
}

void RecordingGameServices::submitScore(const std::string&, int score) {
  if (signedIn_) outbox_.add(ScoreSubmitted{score});
  reports_.post(signedIn_ ? kScoreSubmitted : kScoreFailed);
}

void RecordingGameServices::showLeaderboard(const std::string&) {
  // There is no board to show, so it is reported closed straight away, signed in or not.
  reports_.post(kLeaderboardClosed);
}

void RecordingGameServices::loadLeaderboardDescriptions() {
  reports_.post(signedIn_ ? kDescriptionsLoaded : kDescriptionsFailed);
}

void RecordingGameServices::loadAllTimeScores(const std::string&) {
  reports_.post(signedIn_ ? kScoresLoaded : kScoresFailed);
}

void RecordingGameServices::setSignInAllowed(bool allowed) {
  signInAllowed_ = allowed;
  // Withdrawing permission signs the player out without a report. Allowing it again does not sign
  // the player back in; that takes a call of signIn().
  signedIn_ = signedIn_ && allowed;
}

}  // namespace platform::headless
