// The sound switches of this run, and the click of the shell's buttons.
#pragma once

#include <optional>
#include <string>

#include "engine/host.h"
#include "runtime/clip.h"
#include "save/save_file.h"

namespace shell {

class Sound {
 public:
  Sound(runtime::Clip& shell, save::SaveObject& save, save::SaveFile& file)
      : shell_(shell), save_(save), file_(file) {}

  engine::SoundSwitches switches() const;
  /// The switches inside a level last until the app quits, and are not saved.
  void setForThisRun(engine::SoundSwitches switches) { forThisRun_ = switches; }
  /// The shell's own switches turn music and effects on or off together, and are saved.
  void switchBoth(bool on);

  void btnSoundFun() const { Playsound("arrowsnd"); }
  void Playsound(const std::string& name) const;
  void stopAll() const;

 private:
  runtime::Clip& shell_;
  save::SaveObject& save_;
  save::SaveFile& file_;
  std::optional<engine::SoundSwitches> forThisRun_;
};

}  // namespace shell
