/*
 * Plays the part of a game service with a sign-in flag and one score in a text file. Where the
 * platform already had a client, calls for signing in, scores and the leaderboard are passed on,
 * and its sign-in state overrides the local flag. Outcomes go to the listener as posted reports,
 * not as return values.
 */
#include "app/stand_ins/local_game_services.h"

#include <utility>

#include "platform/number_text.h"

namespace app::stand_ins {
namespace {

// Ample for an int, whose longest text is the 11 characters of -2147483648.
constexpr std::size_t kMaxScoreBytes = 16;

}  // namespace

using enum platform::GameServicesReport;

LocalGameServices::LocalGameServices(platform::Platform& platform, Overlay& overlay)
    : files_(platform.files),
      bestScorePath_(files_.privateDir() / "best_score.txt"),
      account_(platform.gameServices),
      overlay_(overlay),
      reports_(platform.tasks) {}

platform::Subscription LocalGameServices::create(
    std::function<void(platform::GameServicesReport)> listener) {
  return reports_.listen(std::move(listener));
}

void LocalGameServices::signIn() {
  if (account_) account_->signIn();
  signedIn_ = true;
  // Asks signedIn() rather than the flag just set, because an account may still say no.
  reports_.post(signedIn() ? kSignedIn : kSignInFailed);
}

void LocalGameServices::signOut() {
  if (account_) account_->signOut();
  signedIn_ = false;
  reports_.post(kSignedOut);
}

// A file that is absent or does not hold a number counts as 0, so a first score is stored only if
// it is above 0.
int LocalGameServices::bestScore() const {
  const std::string text = files_.read(bestScorePath_, kMaxScoreBytes).value_or("");
  return platform::numberIn<int>(text).value_or(0);
}

void LocalGameServices::submitScore(const std::string& leaderboardId, int score) {
  if (!signedIn()) return reports_.post(kScoreFailed);
  if (account_) account_->submitScore(leaderboardId, score);
  // A score that does not beat the best is reported as submitted without writing the file. With a
  // best of 50, 40 leaves it alone and 60 replaces it.
  const bool kept = score <= bestScore() || files_.replace(bestScorePath_, std::to_string(score));
  reports_.post(kept ? kScoreSubmitted : kScoreFailed);
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
  if (account_) account_->showLeaderboard(leaderboardId);
  const auto closed = [this] { reports_.post(kLeaderboardClosed); };
  // If the screen cannot be opened, the closing is still reported, so a listener waiting for it is
  // not left hanging.
  if (!overlay_.load()) return closed();
  runtime::Clip& screen = overlay_.show("Leaderboard", "closeLeaderboard", closed);
  screen["bestScore"].setText(std::to_string(bestScore()));
}

void LocalGameServices::loadLeaderboardDescriptions() {
  reports_.post(signedIn() ? kDescriptionsLoaded : kDescriptionsFailed);
}

void LocalGameServices::loadAllTimeScores(const std::string&) {
  reports_.post(signedIn() ? kScoresLoaded : kScoresFailed);
}

}  // namespace app::stand_ins
