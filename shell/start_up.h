// The start-up chain: the permission, the logo, the save file, then one service a step.
#pragma once

#include <functional>

#include "shell/context.h"
#include "shell/storage_access.h"

namespace shell {

/// The frames of ShellMc that the chain runs through.
enum class Step {
  kLogo = 1,
  kDeclaration,
  kAppInfo,
  kStatSetup,
  kAdSetup,
  kPromote,
  kDeviceInfo,
  kPreloader,
};

class StartUp {
 public:
  /// `startServices` is told each step after the reading of the save file.
  StartUp(const Context& context, StorageAccess& storage, std::function<void(Step)> startServices);

  static bool covers(int frame) { return frame <= static_cast<int>(Step::kPreloader); }
  /// The script of the chain's frames.
  void enter(Step step);

 private:
  void playLogo();
  void show(Step step) const { context_.shell.gotoAndStop(static_cast<int>(step)); }
  void GoGEnter();

  const Context& context_;
  StorageAccess& storage_;
  std::function<void(Step)> startServices_;
  runtime::Timer nextStep_;
};

}  // namespace shell
