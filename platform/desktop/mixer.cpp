/*
 * Plays effects and one looping piece of music through SDL2_mixer. Effects are decoded whole and
 * kept for the next time, while music is decoded as it plays and so depends on musicBytes_. When
 * the card did not open, open_ stays false and the playing and volume calls have no effect.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {
namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
constexpr std::size_t kMaxDecodedEffects = 96;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

SDL_RWops* streamOver(const Bytes& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

Mixer::Mixer() {
  open_ = Mix_OpenAudio(kSampleRateHz, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  if (open_) Mix_AllocateChannels(kEffectChannels);
}

Mixer::~Mixer() {
  stopAll();
  effects_.clear();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_TLSCleanup();  // SDL does this by itself only for the threads that it has started.
}

void Mixer::playEffect(const Bytes& ogg, double volume) {
  Mix_Chunk* effect = open_ ? decoded(ogg) : nullptr;
  if (!effect) return;
  int channel = Mix_GroupAvailable(kEveryChannel);
  // With all 16 channels sounding, the oldest effect gives way to the new one.
  if (channel < 0) channel = std::max(0, Mix_GroupOldest(kEveryChannel));
  Mix_Volume(channel, mixerVolume(volume));
  Mix_PlayChannel(channel, effect, 0);
}

void Mixer::playMusic(const Bytes& ogg, double volume) {
  if (!open_) return;
  // The old music still reads from musicBytes_, so it must be freed before the bytes are replaced.
  music_.reset();
  musicBytes_ = ogg;
  music_.reset(Mix_LoadMUSType_RW(streamOver(musicBytes_), MUS_OGG, SDL_TRUE));
  setMusicVolume(volume);
  if (music_) Mix_PlayMusic(music_.get(), kForever);
}

void Mixer::setMusicVolume(double volume) {
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void Mixer::stopAll() {
  music_.reset();
  if (open_) Mix_HaltChannel(kEveryChannel);
}

Mix_Chunk* Mixer::decoded(const Bytes& ogg) {
  if (const auto known = effects_.find(ogg); known != effects_.end()) return known->second.get();
  // The 97th different effect empties the whole cache, and freeing a chunk also silences a channel
  // that is playing it.
  if (effects_.size() >= kMaxDecodedEffects) effects_.clear();
  // A failed decode is kept as null, so the same bytes are not tried again until the cache is
  // emptied.
  auto& effect = effects_[ogg];
  effect.reset(Mix_LoadWAV_RW(streamOver(ogg), SDL_TRUE));
  return effect.get();
}

}  // namespace platform::desktop
