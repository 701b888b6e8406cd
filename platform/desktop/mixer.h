// The sound card, through SDL2_mixer. Any call may take a while.
#pragma once

#include <SDL_mixer.h>

#include <unordered_map>

#include "platform/bytes.h"
#include "platform/c_handle.h"

namespace platform::desktop {

/// Without a sound card every call does nothing.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  void playEffect(const Bytes& ogg, double volume);
  void playMusic(const Bytes& ogg, double volume);
  void setMusicVolume(double volume);
  void stopAll();

 private:
  Mix_Chunk* decoded(const Bytes& ogg);

  bool open_ = false;
  // By content, because two packages may give different sounds the same name.
  std::unordered_map<Bytes, CHandle<Mix_Chunk, Mix_FreeChunk>> effects_;
  Bytes musicBytes_;  // The music is decoded from these as it plays.
  CHandle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace platform::desktop
