// The backup screen: back up, restore, or go back.
#pragma once

#include "shell/backup.h"
#include "shell/context.h"
#include "shell/screen.h"

namespace shell {

class BackupScreen : public Screen {
 public:
  BackupScreen(const Context& context, Backup& backup);
};

}  // namespace shell
