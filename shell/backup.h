// Backing the save file up and restoring it, with the popups that tell the player about it.
#pragma once

#include "shell/context.h"
#include "shell/storage_access.h"

namespace shell {

/// Without the storage permission each operation asks for it again, and copies nothing.
class Backup {
 public:
  Backup(const Context& context, StorageAccess& storage);

  /// Backs up without a word.
  void AutoBackup();
  /// `onCopied` runs only after a backup that has succeeded.
  void BackUpMainStorage(runtime::Action onCopied);
  void RestoreBackUpMainStorage();

 private:
  bool mayCopy();
  void showProgress(save::CopyResult result, runtime::Action onCopied);

  const Context& context_;
  StorageAccess& storage_;
};

}  // namespace shell
