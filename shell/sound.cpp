/*
 * Plays a named effect only if the switches in force allow it. Switches set for this run hide the
 * saved pair until switchBoth drops them, changes the save and stores it.
 */
#include "shell/sound.h"

#include "runtime/stage.h"

namespace shell {
namespace {

/// Ends the name of each sound in the shell's package.
constexpr const char* kSoundSuffix = "_51";
constexpr double kFullVolume = 1;

}  // namespace

engine::SoundSwitches Sound::switches() const {
  return forThisRun_.value_or(engine::SoundSwitches{save_.effctsound, save_.bgsoundon});
}

void Sound::switchBoth(bool on) {
  forThisRun_.reset();
  save_.effctsound = on;
  save_.bgsoundon = on;
  file_.storeData1();
}

void Sound::Playsound(const std::string& name) const {
  if (!switches().effctsound) return;
  // A name that the package lacks plays nothing.
  if (const auto ogg = shell_.package().sound(name + kSoundSuffix)) {
    shell_.stage().platform().audio.playEffect(name + kSoundSuffix, *ogg, kFullVolume);
  }
}

void Sound::stopAll() const { shell_.stage().platform().audio.stopAll(); }

}  // namespace shell
