// The game on a new device, with every write of its save and every turn audited.
#pragma once

#include <exception>
#include <map>

#include "engine/game_mc.h"
#include "tests/random_player/coin_ledger.h"
#include "tests/random_player/coverage.h"
#include "tests/random_player/trace.h"
#include "tools/player/level_player.h"

namespace tests::random_player {

using namespace player;

/// A kill can leave nothing on the disk but one of the writes, so to audit each of them is to kill
/// the game at every moment. Whatever is done to the game may throw Finding.
class WatchedGame : private platform::PosixFileOperations {
 public:
  WatchedGame(std::uint64_t seed, Trace& trace, Coverage& coverage);

  LevelPlayer& player() { return player_; }
  driver::Driver& operator*() { return *player_; }
  driver::Driver* operator->() { return &*player_; }

  /// Kills the game, and launches it after `pause`.
  void restart(std::chrono::milliseconds pause = {});
  bool hasQuit() { return player_->device().app.quitting(); }

  /// The number of the level that runs, or 0.
  int runningLevel();
  /// Whether the disk holds a game of that level.
  bool inProgress(int level) const;
  /// Rises whenever a level's game is rightly thrown away.
  int gamesEnded() const { return gamesEnded_; }

  /// Audits the game that runs, which may be ahead of the disk in nothing that matters.
  void auditRunningLevel();
  /// The same at rest, when the slots must also show what the record says.
  void auditSlots();

 private:
  /// What a turn may change that the save does not record.
  struct Unsaved {
    bool videoOnLastFrame = false;
    std::optional<int> moves;
  };

  bool sync(const platform::Path&) override { return true; }
  bool rename(const platform::Path& from, const platform::Path& to) override;

  void launch();
  void watchTurn(const runtime::Action& turn);
  void auditWrite();
  void auditGame(const engine::LevelTable& table, const save::Record& saved);
  engine::GameMc* gameMc();
  Unsaved unsaved();

  Trace& trace_;
  Coverage& coverage_;
  CoinLedger ledger_{coverage_};
  std::map<int, engine::LevelTable> tables_;
  save::Record onDisk_;
  platform::Bytes bytesOnDisk_;
  /// After a restore the game saves nothing until it is launched again.
  bool restored_ = false;
  bool turnIsInput_ = false;
  int gamesEnded_ = 0;
  /// Kept until the turn is over, so as not to throw through the game.
  std::exception_ptr finding_;
  LevelPlayer player_{1};
};

}  // namespace tests::random_player
