// Starts from a save file, plays on in each level that it holds, and saves.
#include "save/save_file.h"

#include "tools/fuzz/level_session.h"
#include "tools/fuzz/targets.h"

namespace fuzz {

bool saveFile(Rig& rig, platform::ByteView input) {
  platform::Files& files = rig.emptyFiles();
  save::SaveObject save;
  save::SaveFile file(files, save);
  expect(files.replace(file.path(), input), "the disk has room");
  // A refused file does not end the run: the rest must hold for whatever the save contains
  // afterwards.
  const bool accepted = file.readAtStart(true) == save::StartResult::kRead;

  for (int level = 1; level <= Rig::kLevels; ++level) {
    if (!save.Game(level).get("saved").isSet()) continue;
    LevelSession session(rig, rig.level(level), level, save.Game(level));
    expect(session.gameMc().label() != "start", "a saved game can be resumed");
    session.fumble();
    // The played game goes back into the save, so that the final write includes what the level
    // stored.
    save.setGame(level, session.game());
  }
  // Halving first leaves room for the 1, so even the largest total cannot overflow; 100 becomes
  // 51.
  save.totalCoins = save.totalCoins.get() / 2 + 1;
  expect(file.storeData1(), "whatever was read, the game can be saved");

  save::SaveObject next;
  // A fresh save object is read into, so the total can only have come from the disk.
  expect(save::SaveFile(files, next).readAtStart(true) == save::StartResult::kRead &&
             next.totalCoins.get() == save.totalCoins.get(),
         "what was saved is read at the next start");
  return accepted;
}

}  // namespace fuzz
