/*
 * Copies the save file to its backup and back, behind one check of the permission. The copy is
 * made during the call; showProgress() puts up "pros" afterwards and leaves the follow-up to a
 * timer. Buttons and timer capture this object, so it must outlive them.
 */
#include "shell/backup.h"

#include <utility>

namespace shell {

using runtime::On;
using save::CopyResult;

Backup::Backup(const Context& context, StorageAccess& storage)
    : context_(context), storage_(storage) {
  context.shell["nofile.btnClose"].on(On::kClick, [this] { context_.hide("nofile"); });
  // Closing the popup that follows a restore ends the app.
  context.shell["RS_POP.RS_CLOSE"].on(On::kClick, [this] { context_.platform.app.quit(); });
}

void Backup::AutoBackup() {
  if (mayCopy()) context_.file.backUp();
}

void Backup::BackUpMainStorage(runtime::Action onCopied) {
  if (mayCopy()) showProgress(context_.file.backUp(), std::move(onCopied));
}

void Backup::RestoreBackUpMainStorage() {
  if (!mayCopy()) return;
  const CopyResult result = context_.file.restore();
  if (result == CopyResult::kNothingToCopy) return context_.showPopup("nofile");
  showProgress(result, [this] {
    context_.navigator.go(screens::kTitle);
    context_.showPopup("RS_POP", Over::kPopups);
  });
}

bool Backup::mayCopy() {
  if (!storage_.permitted()) storage_.request();
  // Read again, so that a permission already granted when request() returns lets the same call go
  // on.
  return storage_.permitted();
}

void Backup::showProgress(CopyResult result, runtime::Action onCopied) {
  context_.showPopup("pros");
  // The copy is over already. Its outcome is told once the touch that asked for it has ended.
  context_.shell.after(runtime::Duration::zero(), [this, result, onCopied = std::move(onCopied)] {
    context_.hide("pros");
    // After a failed copy "pros" just goes away, and the follow-up is dropped.
    if (result == CopyResult::kCopied) onCopied();
  });
}

}  // namespace shell
