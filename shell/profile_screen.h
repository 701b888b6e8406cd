// The profile page, where the player types their name. Each change is saved at once.
#pragma once

#include "shell/context.h"
#include "shell/player_name.h"
#include "shell/screen.h"

namespace shell {

class ProfileScreen : public Screen {
 public:
  ProfileScreen(const Context& context, PlayerName& name);

 private:
  /// The text of the field has changed.
  void FFunD();
  void deleteFun();
  void okFun();
  void closeFun() { context_.navigator.go(screens::kTitle); }
  void saveTypedName();
  void showCharactersLeft();

  const Context& context_;
  PlayerName& name_;
  runtime::Clip& field_;
};

}  // namespace shell
