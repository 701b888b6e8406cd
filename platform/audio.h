// Sound effects and the one music channel.
#pragma once

#include <string>

#include "platform/bytes.h"

namespace platform {

/// Volumes run from 0 to 1. `ogg` need only live for the call. A sound that cannot be decoded, or
/// a device without a sound card, gives silence.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void playEffect(const std::string& name, ByteView ogg, double volume) = 0;
  /// Loops from its start, in place of the music that was playing.
  virtual void playMusic(const std::string& name, ByteView ogg, double volume) = 0;
  virtual void setMusicVolume(double volume) = 0;
  virtual void stopAll() = 0;
};

}  // namespace platform
