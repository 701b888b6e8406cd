/*
 * Links the panel's two switches and its slider to the music and the stored volume. The switches
 * live with the host, so toggle() writes them there before it redraws the buttons and tells the
 * owner. The slider changes the volume of the music without starting it again.
 */
#include "engine/sound_mc.h"

#include "runtime/stage.h"

namespace engine {
namespace {

constexpr const char* kMusic = "soundBg_1";
// The level's volume is scaled by this for music: 0.6 plays at 0.15.
constexpr double kMusicShare = 0.25;
constexpr double kTrackLength = 200;

}  // namespace

soundMc1::soundMc1(Level& level, runtime::Action onSwitched)
    : level_(level),
      onSwitched_(std::move(onSwitched)),
      panel_(level.gameMc.add("soundMc1", "soundmc")),
      slider_(panel_["volumeslider.mc"], {kTrackLength, 0},
              [this](double position) { checkSlider(position); }) {
  panel_.visible = false;
  slider_.setPosition(level_.state.volumse);
  panel_["_closeBtn"].on(On::kClick, [this] { panel_.visible = false; });
  panel_["effectsoundBtn"].on(On::kClick, [this] { toggle(&SoundSwitches::effctsound); });
  panel_["bgsoundBtn"].on(On::kClick, [this] {
    toggle(&SoundSwitches::bgsoundon);
    // Follows toggle(), because it reads the switch that was just changed.
    Soundinit();
  });
  showSwitches();
}

void soundMc1::Soundinit() {
  if (!level_.objCommon.bgsoundon()) return level_.stopAllSounds();
  if (const auto music = panel_.package().sound(kMusic)) {
    panel_.stage().platform().audio.playMusic(kMusic, *music, level_.state.volumse * kMusicShare);
  }
}

void soundMc1::toggle(bool SoundSwitches::*which) {
  Host& host = *level_.objCommon.rootAccess;
  // Works on a copy, so the other switch goes back to the host unchanged.
  SoundSwitches switches = host.soundSwitches();
  switches.*which = !(switches.*which);
  host.setSoundSwitches(switches);
  showSwitches();
  onSwitched_();
}

void soundMc1::showSwitches() {
  panel_["bgsoundBtn"].gotoAndStop(level_.objCommon.bgsoundon() ? 1 : 2);
  panel_["effectsoundBtn"].gotoAndStop(level_.objCommon.effctsound() ? 1 : 2);
}

void soundMc1::checkSlider(double position) {
  // Rounds to steps of 1/200: a position of 0.333 is stored as 67/200, or 0.335.
  level_.state.volumse = std::round(position * kTrackLength) / kTrackLength;
  panel_.stage().platform().audio.setMusicVolume(level_.state.volumse * kMusicShare);
}

}  // namespace engine
