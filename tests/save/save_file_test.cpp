// Starting, saving, backing up and restoring on real files, also with a fault at every step.
#include "save/save_file.h"

#include <gmock/gmock.h>

#include <functional>

#include "save/amf3.h"
#include "tests/scratch/failing_file_operations.h"
#include "tools/player/scratch_folder.h"

namespace save {
namespace {

using ::testing::AnyOf;
using Content = std::optional<std::string>;
using Fault = tests::FailingFileOperations::Fault;

// No value stands for no file at all, which the game treats differently from a file of no bytes.
const Content kMissing;
const Content kEmpty = "";
const Content kGarbage = "not a save";
// This decodes to a proper record, but without "tcoin" it does not count as a usable save.
const Content kWithoutCoins = amf3::encode(Record{{"languge", "french"}});

Content saveWith(int coins) { return amf3::encode(Record{{"tcoin", coins}}); }

// A missing file is read as empty content, which does not decode and gives an empty Value. Content
// that does decode has to be a record.
Value storedValue(const Content& content, const char* key) {
  const auto value = amf3::decode(content.value_or(""));
  return value ? value->as<Record>()->get(key) : Value();
}

/// A device's storage, which outlives the runs of the game on it.
struct Storage {
  Storage(const Content& save, const Content& backup) {
    if (save) player::writeFile(savePath, *save);
    if (backup) player::writeFile(backupPath, *backup);
  }
  Content save() const { return player::readFile(savePath); }
  Content backup() const { return player::readFile(backupPath); }

  // Declared before the two paths, because they are built from it.
  player::ScratchFolder home;
  platform::Path savePath = home.path() / "private/Tarnwick.conf";
  platform::Path backupPath = home.path() / "shared/Android/data/com.SQN.lumbrisk/Tarnwick.conf";
};

// One run of the game. A second GameRun on the same Storage is the next start: the files stay,
// what was in memory is gone. The members are declared in the order they need each other, with
// `files` using `operations`, and `file` using `files` and `save`.
struct GameRun {
  explicit GameRun(const Storage& storage)
      : files(operations, platform::Directories::under(storage.home.path(), {})) {}

  StartResult start(bool permitted = true) {
    // The backup has to be copied in before the save is read, or a reinstalled game would start
    // without it.
    if (permitted) file.copyInBackup();
    return file.readAtStart(permitted);
  }

  tests::FailingFileOperations operations;
  platform::Files files;
  SaveObject save;
  SaveFile file{files, save};
};

// A real start with no fault and with access to the backup, so it may itself change the save. Look
// at the save file before calling this.
int coinsAtNextStart(const Storage& storage) {
  GameRun run(storage);
  run.start();
  return run.save.totalCoins;
}

/// Runs `scenario` with each kind of fault at the first file operation after it calls `arm`, then
/// at the second, and so on until it gets through untouched.
void withEveryFault(
    const Content& save, const Content& backup,
    const std::function<void(Storage&, GameRun&, std::function<void()> arm)>& scenario) {
  for (const Fault fault : {Fault::kOnce, Fault::kKill, Fault::kShortWrite}) {
    for (int number = 1;; ++number) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " at " << number);
      // A new storage for each round, so that the damage of one fault does not reach the next.
      Storage storage(save, backup);
      GameRun run(storage);
      // The scenario chooses when to arm, and the operations before that are not counted.
      scenario(storage, run, [&] { run.operations.failAt(number, fault); });
      if (run.operations.hasFailed()) continue;
      // Getting through at number 1 would mean that no file operation followed `arm`, and the
      // scenario tested nothing.
      EXPECT_GT(number, 1);
      break;
    }
  }
}

TEST(SaveFile, StartsFromWhateverIsOnTheDevice) {
  using enum StartResult;
  // With access, a missing or empty save is filled from a good backup before it is read, which
  // counts as kRead. A save that has unusable content is kRecovered instead. Without access, no
  // row gets the backup's 9 coins.
  const struct {
    const char* name;
    Content save, backup;
    bool permitted;
    StartResult result;
    int coins;
  } cases[] = {
      {"first start", kMissing, kMissing, true, kCreated, 0},
      {"later start", saveWith(5), saveWith(9), true, kRead, 5},
      {"reinstall", kMissing, saveWith(9), true, kRead, 9},
      {"reinstall, denied", kMissing, saveWith(9), false, kCreated, 0},
      {"reinstall, damaged backup", kMissing, kGarbage, true, kCreated, 0},
      {"empty", kEmpty, saveWith(9), true, kRead, 9},
      {"empty, denied", kEmpty, saveWith(9), false, kDefaults, 0},
      {"empty, damaged backup", kEmpty, kWithoutCoins, true, kDefaults, 0},
      {"without tcoin", kWithoutCoins, saveWith(9), true, kRecovered, 9},
      {"without tcoin, denied", kWithoutCoins, saveWith(9), false, kKept, 0},
      {"undecodable", kGarbage, saveWith(9), true, kRecovered, 9},
      {"undecodable, denied", kGarbage, saveWith(9), false, kCreated, 0},
      {"not a record", amf3::encode(7), saveWith(9), true, kRecovered, 9},
      {"both damaged", kGarbage, kWithoutCoins, true, kDefaults, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Storage storage(c.save, c.backup);
    GameRun run(storage);
    EXPECT_EQ(run.start(c.permitted), c.result);
    EXPECT_EQ(run.save.totalCoins, c.coins);
    EXPECT_EQ(storage.backup(), c.backup);
    if (c.coins > 0) {
      // Coins taken from the backup must also have reached the save file, not just memory.
      EXPECT_EQ(storedValue(storage.save(), "tcoin"), Value(c.coins));
    } else if (c.result != kKept) {  // The next test tells what that leaves.
      // kCreated leaves an empty file, even in place of undecodable content. kDefaults starts with
      // fresh values but leaves the file as it was.
      EXPECT_EQ(storage.save(), c.result == kCreated ? kEmpty : c.save);
    }
  }
}

TEST(SaveFile, ARecordWithoutCoinsIsNotUsedButIsWrittenBack) {
  // The files are compared byte for byte, so the order of the keys matters: "tcoin" is added after
  // what was there.
  const Content whole = amf3::encode(Record{{"languge", "french"}, {"tcoin", 0}});
  for (const bool permitted : {false, true}) {
    const Storage storage(kWithoutCoins, kMissing);
    GameRun run(storage);
    run.start(permitted);
    // The French in the file is not taken over into the run, yet it must survive in the file when
    // that is written again.
    EXPECT_EQ(run.save.languge.get(), "english");
    // Out of reach of the backup, it is written back at once.
    EXPECT_EQ(storage.save(), permitted ? kWithoutCoins : whole);
    EXPECT_TRUE(run.file.storeData1());
    EXPECT_EQ(storage.save(), whole);
  }
}

TEST(SaveFile, KeepsLevelRecordsAndUnknownKeysAcrossRuns) {
  const Record unknown{{"list", List{1.5, Null{}, "x"}}};
  const Storage storage(amf3::encode(Record{{"tcoin", 1}, {"future", unknown}}), kMissing);
  GameRun first(storage);
  // Were this save let through, the fresh values in memory would replace the player's file.
  EXPECT_FALSE(first.file.storeData1()) << "nothing has been read yet";
  first.start();
  EXPECT_TRUE(first.file.storeData1(2, {{"open1", true}}));

  GameRun second(storage);
  second.start();
  EXPECT_TRUE(second.save.Game(2).has("open1"));
  // The run has no use for this key, but must carry it through its own save.
  EXPECT_EQ(storedValue(storage.save(), "future"), Value(unknown));
}

TEST(SaveFile, NothingUnusableIsEverCopiedOverAGoodFile) {
  for (const Content& unusable : {kMissing, kEmpty, kGarbage, kWithoutCoins}) {
    const Storage badSave(unusable, saveWith(9));
    // The run was not started, so whether the save is usable is judged from the file and not from
    // what is in memory.
    EXPECT_EQ(GameRun(badSave).file.backUp(), CopyResult::kNothingToCopy);
    EXPECT_EQ(badSave.backup(), saveWith(9));

    const Storage badBackup(saveWith(5), unusable);
    GameRun run(badBackup);
    EXPECT_EQ(run.file.restore(), CopyResult::kNothingToCopy);
    EXPECT_FALSE(run.file.restored());
    EXPECT_EQ(badBackup.save(), saveWith(5));
  }
}

TEST(SaveFile, AFailedSaveLeavesTheOldFileAndNoStaleBackupFollows) {
  withEveryFault(saveWith(5), kMissing, [](Storage& storage, GameRun& run, const auto& arm) {
    run.start();
    // Memory now differs from the file's 5, so the stored number tells which of the two was
    // written.
    run.save.totalCoins = 6;
    arm();
    const bool stored = run.file.storeData1();
    EXPECT_EQ(storedValue(storage.save(), "tcoin"), Value(stored ? 6 : 5));
    const bool backedUp = run.file.backUp() == CopyResult::kCopied;
    // After a failed save the file still holds 5. Copying that and reporting success would pass
    // off old progress as a current backup, so a copy that succeeds must hold 6.
    EXPECT_EQ(storedValue(storage.backup(), "tcoin"), backedUp ? Value(6) : Value());
    EXPECT_THAT(coinsAtNextStart(storage), AnyOf(5, 6));
  });
}

TEST(SaveFile, ABackupIsWhollyOldOrWhollyNew) {
  withEveryFault(saveWith(5), saveWith(9), [](Storage& storage, GameRun& run, const auto& arm) {
    run.start();
    arm();
    const bool copied = run.file.backUp() == CopyResult::kCopied;
    // A copy may fail because of the fault and for no other reason.
    EXPECT_TRUE(copied || run.operations.hasFailed());
    // A half-written backup would match neither side.
    EXPECT_EQ(storage.backup(), copied ? storage.save() : saveWith(9));
  });
}

TEST(SaveFile, ARestoreChangesNothingOrOutlastsEveryLaterSave) {
  withEveryFault(saveWith(5), saveWith(9), [](Storage& storage, GameRun& run, const auto& arm) {
    run.start();
    arm();
    const bool copied = run.file.restore() == CopyResult::kCopied;
    EXPECT_TRUE(copied || run.operations.hasFailed());
    EXPECT_EQ(run.file.restored(), copied);
    // The restore replaces the file and not the values of the running game, which still has 5
    // coins.
    EXPECT_EQ(run.save.totalCoins, 5);
    // This save would put the 5 coins back over the restored 9. After a successful restore it must
    // not reach the file, which the next start shows.
    run.file.storeData1(1, Record());
    EXPECT_EQ(coinsAtNextStart(storage), copied ? 9 : 5);
  });
}

TEST(SaveFile, NoFaultAtStartLosesProgress) {
  for (const Content& save : {kMissing, kEmpty, kGarbage, kWithoutCoins, saveWith(12)}) {
    // A usable save wins over the backup; all the others have to end with the backup's 9 coins.
    const int coins = save == saveWith(12) ? 12 : 9;
    withEveryFault(save, saveWith(9), [&](Storage& storage, GameRun& run, const auto& arm) {
      // Armed before the start, so that the faults also hit the copying and reading there.
      arm();
      run.start();
      // If the start went wrong, neither this save nor the backup after it may replace good coins
      // with the zero of a fresh run.
      run.file.storeData1();
      run.file.backUp();
      EXPECT_EQ(coinsAtNextStart(storage), coins);
      EXPECT_THAT(storedValue(storage.backup(), "tcoin").toInt(), AnyOf(9, coins));
    });
  }
}

}  // namespace
}  // namespace save
