/*
 * Stores the answer before running the callback, so that permitted() is already up to date there.
 */
#include "shell/storage_access.h"

#include <utility>

namespace shell {

void StorageAccess::request(runtime::Action onAnswer) {
  request_ = permission_.request([this, onAnswer = std::move(onAnswer)](bool granted) {
    onPerm(granted);
    if (onAnswer) onAnswer();
  });
}

}  // namespace shell
