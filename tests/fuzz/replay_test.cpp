// Runs every fuzz target on its seeds and on the inputs that once found a fault.
#include <gtest/gtest.h>

#include "tools/fuzz/targets.h"
#include "tools/player/scratch_folder.h"

namespace {

TEST(FuzzCorpus, IsSurvivedAndItsSoundInputsAreAccepted) {
  fuzz::Rig rig(TARNWICK_PACKAGES);
  for (const auto& [name, target] : fuzz::targets()) {
    int sound = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(platform::Path(TARNWICK_CORPUS) / name)) {
      SCOPED_TRACE(file.path());
      const bool accepted = target(rig, player::readFile(file).value());
      if (!file.path().filename().string().starts_with("sound-")) continue;
      EXPECT_TRUE(accepted);
      ++sound;
    }
    EXPECT_GT(sound, 0) << name << " has no seed that leads past its first checks";
  }
}

}  // namespace
