// Backing up and restoring by touch: with and without the permission, and when a copy fails.
#include <gmock/gmock.h>

#include <filesystem>

#include "tools/player/player.h"

namespace {

using namespace std::chrono_literals;

class BackupScreen : public testing::Test {
 protected:
  void open() {
    player.toTitle();
    player->tap("setting_mc");
    player->tap("SaveMe");
  }
  // A copy is still running when the tap returns. The second gives it time to end, whether it
  // succeeds or fails.
  void tapAndWait(const char* button) {
    player->tap(button);
    player->wait(1s);
  }

  player::Player player;
};

TEST_F(BackupScreen, ARestoredSaveIsLeftAloneUntilTheNextStart) {
  player.seedSave({{"nameStr", "Old"}});
  open();
  player->tap("BKS");
  // This shows only while the copy runs. A successful one then leads back to the title by itself.
  EXPECT_TRUE(player->shows("pros"));
  player->wait(1s);
  EXPECT_EQ(player->screen(), "title1");
  player->tap("profile_mc");
  // Typing adds to the name, so "Old" becomes "Older" and the running game now differs from its
  // backup.
  player->type("er");
  player->tap("ok_btn");

  open();
  player->tap("RS");
  // Leaves the app while the restore is under way. The state in memory still says "Older", and
  // storing it now would overwrite the file just restored.
  player->deactivate();
  player->activate();
  player->wait(1s);
  EXPECT_EQ(player->screen(), "title1");
  // The running game keeps its old state. The restored one is read only after the restart below.
  EXPECT_EQ(player->thing("name_txt").text(), "Older");
  player->tap("continu");
  // Closing the popup quits the app, and the save must still equal the backup byte for byte after
  // that.
  player->tap("RS_CLOSE");
  EXPECT_TRUE(player->device().app.quitting());
  EXPECT_EQ(player::readFile(player.savePath()), player::readFile(player.backupPath()));

  player.restart();
  player.toTitle();
  EXPECT_EQ(player->thing("name_txt").text(), "Old");
}

TEST_F(BackupScreen, AMissingOrDamagedBackupIsNotRestored) {
  open();
  const auto before = player::readFile(player.savePath());
  for (const bool damaged : {false, true}) {
    // The first pass has no backup at all. The second uses the first half of a real save, which
    // must be refused in the same way.
    if (damaged) player::writeFile(player.backupPath(), before->substr(0, before->size() / 2));
    tapAndWait("RS");
    player->tap("nofile.btnClose");
    EXPECT_FALSE(player->shows("nofile"));
    EXPECT_FALSE(player->shows("RS_POP"));
    EXPECT_EQ(player::readFile(player.savePath()), before);
  }
}

TEST_F(BackupScreen, WithoutThePermissionEachActionAsksAgainAndCopiesNothing) {
  player.seedSave({{"nameStr", "Old"}});
  open();
  tapAndWait("BKS");
  const auto backup = player::readFile(player.backupPath());
  // The backup was made with the permission. Taking the permission away and reinstalling leaves
  // that backup in place beside an empty save.
  player.options.permissionGranted = false;
  player.reinstall();
  open();
  tapAndWait("BKS");
  tapAndWait("RS");
  player->back();
  tapAndWait("BK_NOW");
  EXPECT_FALSE(player->shows("BK_NOW_COMP"));
  player->back();
  EXPECT_EQ(player->device().storagePermission.requests(), 4);
  EXPECT_EQ(player::readFile(player.backupPath()), backup);
  // The name exists only in the backup, so finding it in the save would mean that RS had copied
  // after all.
  EXPECT_FALSE(player.saved().has("nameStr"));

  player->device().storagePermission.setGranted(true);
  // The first tap after the grant leaves the player on the Backup screen, where a successful
  // restore would have moved on. The second tap restores.
  tapAndWait("RS");
  EXPECT_EQ(player->screen(), "Backup");
  tapAndWait("RS");
  EXPECT_EQ(player.saved().get("nameStr"), "Old");
}

TEST_F(BackupScreen, TheDoneMarkStandsOnlyForTheLatestAttempt) {
  open();
  player->back();
  tapAndWait("BK_NOW");
  EXPECT_TRUE(player->shows("BK_NOW_COMP"));
  player->back();
  // Back closes the exit panel and the next back opens it again, by which time the mark must be
  // gone.
  player->back();
  EXPECT_FALSE(player->shows("BK_NOW_COMP"));
  // Succeeds, so the mark stands when the next attempt fails and has to be cleared by it.
  tapAndWait("BK_NOW");

  const auto shared = player.options.directories.sharedDir;
  std::filesystem::remove_all(shared);
  // A file in the folder's place makes each further copy fail, even with the permission granted.
  player::writeFile(shared, "a file where the folder should be");
  tapAndWait("BK_NOW");
  EXPECT_FALSE(player->shows("BK_NOW_COMP"));
  EXPECT_FALSE(player->shows("pros"));
  player->tap("enter_inside");
  tapAndWait("BKS");
  EXPECT_FALSE(player->shows("pros"));
  EXPECT_EQ(player->screen(), "Backup");
}

}  // namespace
