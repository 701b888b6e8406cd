// Loads a level from the app or the level server, and offers another try when that fails.
#pragma once

#include "runtime/package_loader.h"
#include "shell/context.h"
#include "shell/level_host.h"
#include "shell/screen.h"

namespace shell {

class LoadingScreen : public Screen {
 public:
  LoadingScreen(const Context& context, LevelHost& host);

  void onLeave() override { loader_.cancel(); }

 private:
  bool shipsWithApp() const;
  /// Starts the load.
  void Llod();
  bool isGenuine(platform::ByteView package) const;
  void progressListener(std::size_t loaded, std::size_t total);
  void ErrorOnLoading() { showError(true); }
  /// The retry button.
  void refFun();
  void showError(bool failed);

  const Context& context_;
  LevelHost& host_;
  runtime::PackageLoader loader_;
};

}  // namespace shell
