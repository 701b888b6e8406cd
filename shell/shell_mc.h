// The root of the app: a timeline of start-up steps and screens, and the owner of all behind them.
#pragma once

#include <memory>
#include <vector>

#include "platform/settings.h"
#include "runtime/clip.h"
#include "shell/screen.h"

namespace shell {

class ShellMc : public runtime::Clip {
 public:
  /// `settings` must outlive the clip.
  explicit ShellMc(const platform::Settings& settings);
  ~ShellMc() override;

 private:
  struct Parts;

  void onAdded() override;
  void onFrame(int frame) override;
  void leaveScreen();

  const platform::Settings& settings_;
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<Screen> screen_;
  /// Kept until the current event is over, because one of their handlers may still be running.
  std::vector<std::unique_ptr<Screen>> leftScreens_;
};

}  // namespace shell
