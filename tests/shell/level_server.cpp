/*
 * Serves level packages to a player over loopback and plays the small level by touch. publish sets
 * the digest and then the answer, while answer alone can leave the two at odds. The play functions
 * build on each other: the hammer has to be taken before the chest can be broken.
 */
#include "tests/shell/level_server.h"

#include "platform/digest.h"

namespace tests {

using namespace std::chrono_literals;

LevelServer::LevelServer(Player& player) : player_(player) {
  player.settings.servers.level = http.url();
}

std::string LevelServer::smallLevel() { return readFile(SERVER_LEVEL).value(); }

void LevelServer::publish(int level, const std::string& package) {
  player_.settings.levelDigests[level] = platform::sha256Hex(package);
  answer(level, {.body = package});
}

void LevelServer::answer(int level, Reply reply) {
  http.serve("/brenn_" + std::to_string(level), std::move(reply));
}

void startNewGame(Player& player) {
  player->tap("playbtn1");
  player->tap("btnnext");
}

void takeHammer(Player& player) {
  player->tap("hammer");
  player->wait(2s);
}

void breakChest(Player& player) {
  player->tap("zoom1");
  player->drag("i1", "chest");
  // Waits for the view itself, so the length of the animation does not matter.
  player.waitUntil([&] { return player->view() == "cong"; });
}

void playSmallLevel(Player& player) {
  startNewGame(player);
  takeHammer(player);
  breakChest(player);
}

}  // namespace tests
