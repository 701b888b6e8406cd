// The tours outside the levels.
#include "save/save_object.h"
#include "tools/contact_sheets/tour.h"

namespace contact_sheets {
namespace {

using namespace std::chrono_literals;
using player::Player;

constexpr int kTutorialStops = 6;
constexpr runtime::Duration kBetweenTutorialStops = 4400ms;
constexpr int kMapStops = 8;
// Not one of the three built-in levels, so choosing it brings up the load error that map() snaps.
constexpr int kLevelOnServer = 4;

/// Some way into the game, so that the map and the achievements show each of their looks.
save::Record progress() {
  return {{"tcoin", 125},
          {"nameStr", "Wilhelmina"},
          {"completed", save::Record{{"Game1", true}, {"Game2", true}}},
          {"gCount1", 2},
          {"arrIsAlreadyEntered", save::List{1, 2, 3}},
          {"achieveFin1", true},
          {"isAchieveGet_1", true},
          {"skipPuzz1", 3},
          {"hintPuzz1", 3}};
}

void startUp(Tour& tour, Player& player) {
  player->wait(1500ms);
  tour.snap("logo");
  for (const char* step : {"promote", "preloader"}) {
    // Waits for the screen by name, as how long each one takes to appear is not fixed here.
    player.waitUntil([&] { return player->screen() == step; });
    tour.snap(std::string("start-up: ") + step);
  }
  player.finishStartUp();
  tour.snap("gift intro");
}

void hub(Tour& tour, Player& player) {
  player.toHub();
  tour.snap("hub");
  tour.visit("newReleaseButton", "leave-app question", "askpanel.no");
  player->tap("playbtn");
  for (int stop = 1; stop <= kTutorialStops; ++stop) {
    // The stops fall at 4.4 s, 8.8 s and so on, up to 26.4 s.
    player->wait(kBetweenTutorialStops);
    tour.snap("tutorial " + std::to_string(stop));
  }
  player->tap("skipbtn");
}

void title(Tour& tour, Player& player) {
  player.toTitle();
  tour.snap("title");
  tour.visit("profile_mc", "profile", "close_btn");
  tour.visit("show_lead", "leaderboard", "closeLeaderboard");
  player->tap("moreGames");
  player->wait(1s);
  tour.snap("achievement banner");
  tour.visit("achieveMent", "achievements");
  player->wait(1s);
  // Drags upwards by 400 units to bring up the end of the list; the wait after it lets the list
  // come to rest.
  player->drag({400, 400}, {400, 0});
  player->wait(1s);
  tour.snap("achievements, the end of the list");
  player->tap("close_btn");
}

void coins(Tour& tour, Player& player) {
  // No closing button is given, so the panel stays open for the pictures that follow, until the
  // last tap here.
  tour.visit("earnbtn", "coins panel");
  tour.visit("mcGiftBox", "daily gift");
  player->tap("gbox2");
  player->wait(1s);
  tour.snap("daily gift, opened");
  player->wait(5s);
  tour.snap("coins panel, waiting for the next gift");
  // The gift has just been taken, so the same box now answers that the next one is not ready.
  tour.visit("mcGiftBox", "gift not ready", "mcGiftNotFound.btnClose");
  player->tap("mcWatchVideo");
  player->wait(2s);
  tour.snap("rewarded video");
  // The video decides when the panel can be closed, so the tap waits until its button can be
  // reached.
  player.waitUntil([&] { return player->reaches("mcEarnCoins.btnClose"); });
  player->tap("mcEarnCoins.btnClose");
}

void popups(Tour& tour, Player& player) {
  for (const char* name : {"UpdateCheckPopup", "rewardPanel", "loginpopup", "internetPopup",
                           "rateMe", "socialPopUps", "pros"}) {
    // These are revealed straight from the shell, without playing up to the situations that call
    // for them.
    tour.reveal(tour.shell()[name], name);
  }
  // Leaving the foreground and coming back is what brings up the pause screen.
  player->deactivate();
  player->activate();
  tour.snap("pause");
  player->tap("continu");
}

void map(Tour& tour, Player& player) {
  player.chooseLevel(kLevelOnServer);
  player->wait(1s);
  tour.snap("load error");
  player->tap("Homebtn");
  for (int stop = 1; stop <= kMapStops; ++stop) {
    player->wait(1s);
    // Snapped before the drag, so the first picture shows the map as it opens. Each drag then
    // pulls it 760 units to the left.
    tour.snap("level map " + std::to_string(stop));
    player->drag({780, 240}, {20, 240});
  }
}

void settingsAndBackup(Tour& tour, Player& player) {
  tour.visit("setting_mc", "settings");
  tour.visit("languageBtn", "language", "Titlecontinue");
  tour.visit("SaveMe", "backup");
  // Has to come before BK_NOW: the same button is visited again at the end, when there is a backup
  // to restore.
  tour.visit("RS", "no backup", "nofile.btnClose");
  player->back();
  tour.snap("exit panel");
  tour.visit("BK_NOW", "exit panel, backed up", "enter_inside");
  tour.visit("RS", "restored");
}

}  // namespace

void tourShell(const Order& order) {
  Player player;
  Tour tour(order, player, progress());
  // The order matters: all stretches share one player, and each starts from the screen where the
  // one before it stopped. Only startUp() needs a game that has just been launched.
  for (const auto stretch : {startUp, hub, title, coins, popups, map, settingsAndBackup}) {
    stretch(tour, player);
  }
  tour.write("shell");
}

void tourCollection(const Order& order) {
  // A new player with a save of its own, so nothing done in tourShell() shows here.
  Player player;
  Tour tour(order, player, {{"tcoin", 20}, {"isPzzleFinish_level_3", true}});
  player.toTitle();
  tour.visit("Bonus", "bonus page");
  tour.reveal((*player->thing("puzzles").clip)["Msg"], "first finish");
  for (int puzzle = 1; puzzle <= save::kCollectionPuzzles; ++puzzle) {
    const std::string number = std::to_string(puzzle);
    tour.visit("puzzles.a" + number, "puzzle " + number);
    tour.visit("hintbtn" + number, "puzzle " + number + ": hint", "hint" + number);
    // Closes the puzzle, so that the next one can be chosen from the page.
    player->tap("btnclose");
  }
  tour.write("collection");
}

}  // namespace contact_sheets
