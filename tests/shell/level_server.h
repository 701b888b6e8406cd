// A level server for one player, and the way through the small level that it holds.
#pragma once

#include <string>

#include "tests/loopback/loopback_server.h"
#include "tools/player/player.h"

namespace tests {

using namespace player;

class LevelServer {
 public:
  /// Points the player's settings at this server.
  explicit LevelServer(Player& player);

  /// The package made of server_level/.
  static std::string smallLevel();

  /// Serves a package, and gives the player its digest for the next launch.
  void publish(int level, const std::string& package = smallLevel());
  /// Changes the answer and leaves the digest.
  void answer(int level, Reply reply);

  LoopbackServer http;

 private:
  Player& player_;
};

/// From a level's title, through its instructions, into a new game.
void startNewGame(Player& player);
void takeHammer(Player& player);
/// With the hammer taken: on to the completion view.
void breakChest(Player& player);
/// All three.
void playSmallLevel(Player& player);

}  // namespace tests
