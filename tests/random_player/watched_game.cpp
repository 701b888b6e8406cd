/*
 * Serves as the game's file operations, so that a rename onto the save's path is the moment to
 * compare the new save with the last one, held in onDisk_ and bytesOnDisk_. A finding made there
 * is stored, and watchTurn() throws it once the turn is over. watchTurn() also compares the state
 * before and after each turn, so that the ledger can balance coins against videos and moves.
 * Between turns, auditRunningLevel() and auditSlots() compare the game in memory with the disk and
 * the screen.
 */
#include "tests/random_player/watched_game.h"

#include <algorithm>
#include <utility>

#include "save/amf3.h"
#include "save/fields.h"
#include "tests/random_player/finding.h"
#include "tests/random_player/item_audit.h"
#include "tests/random_player/progress_audit.h"
#include "tools/player/solutions.h"

namespace tests::random_player {

using namespace player;

WatchedGame::WatchedGame(std::uint64_t seed, Trace& trace, Coverage& coverage)
    : trace_(trace), coverage_(coverage) {
  // The tables are collected for all levels up front, because a write is audited for levels that
  // are not running too.
  for (int level = 1; level <= kBuiltInLevels; ++level) {
    player_.turnTo(level);
    coverage_.expect(tables_[level] = player_.table());
  }
  player_.options.seed = seed;
  player_.options.fileOperations = this;
  launch();
}

void WatchedGame::restart(std::chrono::milliseconds pause) {
  // Whether the game had quit must be asked before the kill.
  coverage_.count(kEvent, hasQuit() ? "quit" : "kill");
  player_.kill();
  player_.options.unixTimeAtStart += pause;
  // Another seed keeps the new run from repeating the last one's chances, yet still follows from
  // the first seed.
  ++player_.options.seed;
  launch();
}

void WatchedGame::launch() {
  const auto& options = player_.options;
  trace_.remark("launch with --seed " + std::to_string(options.seed) + " --clock " +
                std::to_string(options.unixTimeAtStart.count()) +
                (options.permissionGranted ? "" : " --permission denied"));
  restored_ = false;
  player_->aroundTurn = [this](const runtime::Action& turn) { watchTurn(turn); };
  player_->onWait = [this](runtime::Duration duration) { trace_.wait(duration); };
  player_->onInput = [this](const platform::InputEvent& event) {
    trace_.input(event);
    // Marks the coming turn as caused by input. A game that is quitting sets no mark, which could
    // otherwise carry over to a turn of the next launch.
    turnIsInput_ = !hasQuit();
  };
}

void WatchedGame::watchTurn(const runtime::Action& turn) {
  const Unsaved before = unsaved();
  turn();
  const Unsaved after = unsaved();
  // A video that is closed by hand earns nothing, even on its last frame.
  const bool ranOut = !std::exchange(turnIsInput_, false) && !after.videoOnLastFrame;
  if (finding_) std::rethrow_exception(finding_);
  if (restored_) return;
  // A count that goes from 4 to 5 is a move. If no level ran before, the first test fails; if none
  // runs after, the empty optional compares as less, so neither case is a move.
  ledger_.balance(before.videoOnLastFrame && ranOut, before.moves && after.moves > before.moves);
}

WatchedGame::Unsaved WatchedGame::unsaved() {
  const runtime::Clip& top = *player_->game().stage().root().children().back();
  engine::GameMc* level = gameMc();
  return {top.name() == "HouseVideo" && top.frame() == top.totalFrames(),
          level ? std::optional(level->level().state.moveCount) : std::nullopt};
}

bool WatchedGame::rename(const platform::Path& from, const platform::Path& to) {
  if (!PosixFileOperations::rename(from, to)) return false;
  try {
    // Only the first finding is kept; later writes are not audited once there is one.
    if (to == player_.savePath() && !finding_) auditWrite();
  } catch (const Finding& finding) {
    finding_ = std::make_exception_ptr(Finding(std::string("on the disk, ") + finding.what()));
  }
  return true;
}

void WatchedGame::auditWrite() {
  const auto bytesOf = [this](const auto& path) { return read(path, save::amf3::kMaxBytes); };
  platform::Bytes bytes = bytesOf(player_.savePath()).value();
  // A write on the Backup screen that equals the backup is taken for a restore, provided it
  // changes the save. After that, a write that does not match the backup on this screen is a
  // finding, even if its bytes equal those on the disk.
  if (player_->screen() == "Backup" && bytes == bytesOf(player_.backupPath())) {
    // A save that changes nothing may also write what the backup holds.
    restored_ = restored_ || bytes != bytesOnDisk_;
  } else if (restored_) {
    throw Finding("a restored save is overwritten");
  }
  if (bytes == bytesOnDisk_) return;
  const auto saved = save::amf3::decode(bytes).value_or(save::Value()).as<save::Record>();
  // Covers both bytes that cannot be decoded and a decoded value that is not a record.
  if (!saved) throw Finding("the save cannot be read");

  // A restore may rightly go back, so progress is not compared and the ledger starts again from
  // the restored record.
  if (restored_) {
    coverage_.count(kEvent, "restore");
    ledger_.open(*saved);
    ++gamesEnded_;
  } else {
    auditPlayersProgress(onDisk_, *saved);
    for (const auto& [level, table] : tables_) auditGame(table, *saved);
    ledger_.book(onDisk_, *saved, player_->device().clock.unixTime());
  }
  // Replaced only after the audits, which need the state before this write.
  onDisk_ = *saved;
  bytesOnDisk_ = std::move(bytes);
}

void WatchedGame::auditGame(const engine::LevelTable& table, const save::Record& saved) {
  const std::string key = save::levelKey(table.number);
  const save::Record before = recordIn(onDisk_, key);
  const save::Record after = recordIn(saved, key);
  if (after == before) return;
  auditItems(table, after);

  // An emptied record is accepted only for the running level, either completed on "cong" or begun
  // anew on "inst". Elsewhere it goes on to the comparison below, where its lost flags are a
  // finding.
  const bool ends = runningLevel() == table.number && after.members().empty();
  if (ends && player_.view() == "cong" && recordIn(saved, "completed").get(key).toBool()) {
    coverage_.count(kCompletion, std::to_string(table.number));
    ++gamesEnded_;
  } else if (ends && player_.view() == "inst") {
    coverage_.count(kEvent, "new game over an old");
    // inProgress() still reads the state before this write, so the first write of a game has
    // nothing to be compared with.
    ++gamesEnded_;
  } else if (inProgress(table.number)) {
    auditGamesProgress(before, after);
  }
}

void WatchedGame::auditRunningLevel() {
  if (!gameMc() || !gameMc()->inPlay() || restored_) return;
  const save::Record game = gameMc()->record();
  auditItems(tables_.at(runningLevel()), game);
  const save::Record saved = recordIn(onDisk_, save::levelKey(runningLevel()));
  // Only flags with these beginnings must be on the disk already; the clock, for one, may run
  // ahead.
  for (const char* prefix : {"obj_", "num", "open"}) {
    const auto ahead = flagsOnlyIn(game, saved, prefix);
    if (!ahead.empty()) throw Finding("a kill would lose " + ahead.front());
  }
}

void WatchedGame::auditSlots() {
  // A level must be running: for 0 there is no table, and at() throws.
  const engine::LevelTable& table = tables_.at(runningLevel());
  std::vector<int> items = auditItems(table, gameMc()->record());
  std::vector<int> shown = player_.held();
  // The item that is being examined is out of its slot.
  const auto examined = [&view = *table.view(player_.view())](int item) {
    return std::ranges::count(view.examines, item) > 0;
  };
  // Taken out of both lists, so it does not matter which of them still has the item. What remains
  // must agree in order too.
  std::erase_if(items, examined);
  std::erase_if(shown, examined);
  if (shown != items) throw Finding("the slots do not show the items held");
}

// Gives null both without a level and for a level of another class.
engine::GameMc* WatchedGame::gameMc() { return dynamic_cast<engine::GameMc*>(player_->level()); }

int WatchedGame::runningLevel() { return gameMc() ? gameMc()->level().table.number : 0; }

bool WatchedGame::inProgress(int level) const {
  return recordIn(onDisk_, save::levelKey(level)).get("saved").isSet();
}

}  // namespace tests::random_player
