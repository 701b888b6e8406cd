/*
 * Wires the buttons of the backup screen to the backup operations and the navigator.
 */
#include "shell/backup_screen.h"

namespace shell {

using runtime::On;

BackupScreen::BackupScreen(const Context& context, Backup& backup) {
  runtime::Clip& shell = context.shell;
  Navigator& navigator = context.navigator;
  const auto ReturnToTitle = [&navigator] { navigator.go(screens::kTitle); };
  // The title follows only a backup that succeeded; after a failed or refused one the player stays
  // here.
  shell["BKS"].on(On::kClick,
                  [&backup, ReturnToTitle] { backup.BackUpMainStorage(ReturnToTitle); });
  shell["RS"].on(On::kClick, [&backup] { backup.RestoreBackUpMainStorage(); });
  shell["ret"].on(On::kClick, ReturnToTitle);
  shell["MapLinkButton"].on(On::kPress, [&navigator] { navigator.go(screens::kMap); });
}

}  // namespace shell
