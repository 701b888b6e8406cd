/*
 * Keeps the player's leaderboard score in step with the save once they are signed in. Calls that
 * need a sign-in go through checkSignedIn, which shows the login popup when it is lacking and lets
 * the caller give up.
 */
#include "economy/game_services.h"

namespace economy {

GameServices::GameServices(const Context& context)
    : context_(context), loginpopup_(context.shell["loginpopup"]) {
  hideOnClick(loginpopup_, "clbtn");
  loginpopup_["loginBtn"].on(On::kClick, [this] { login_bgn(); });
}

void GameServices::check_gplay() {
  if (!client()) return;
  reports_ = client()->create([this](platform::GameServicesReport report) {
    if (report == platform::GameServicesReport::kSignedIn) onSignedIn();
  });
}

void GameServices::login_bgn() {
  if (client()) client()->signIn();
}

bool GameServices::checkSignedIn() {
  if (!client()) return false;
  if (client()->signedIn()) return true;
  context_.show(loginpopup_);
  return false;
}

void GameServices::onSignedIn() {
  loginpopup_.visible = false;
  submitScore();
  loadScores();
}

void GameServices::submitScore() {
  // A score refused here is not queued. It need not be, as onSignedIn submits the total from the
  // save again.
  if (!checkSignedIn()) return;
  client()->submitScore(leaderboardId(), context_.save.levels_completed_totally);
}

void GameServices::loadScores() {
  if (checkSignedIn()) client()->loadAllTimeScores(leaderboardId());
}

void GameServices::showLeaderBoard() {
  if (!checkSignedIn()) return;
  // Needs no null check, because checkSignedIn is false without a client.
  client()->loadLeaderboardDescriptions();
  client()->showLeaderboard(leaderboardId());
  loadScores();
}

}  // namespace economy
