// The settings: sound, language, tutorial, rating, contact and backup.
#pragma once

#include "shell/context.h"
#include "shell/screen.h"

namespace shell {

class SettingsScreen : public Screen {
 public:
  explicit SettingsScreen(const Context& context);

 private:
  bool soundIsOn() const;
  void showSoundSwitch();
  /// The sound switch.
  void effectfun();
  void ContactFun();
  void closeFun22();

  const Context& context_;
  runtime::Clip& panel_;
};

}  // namespace shell
