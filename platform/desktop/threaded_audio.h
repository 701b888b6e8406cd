// Runs the mixer on its own thread, so that opening the sound card or decoding never holds a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/audio.h"

namespace platform::desktop {

class Mixer;

/// SDL must be initialised for as long as this lives.
class ThreadedAudio : public Audio {
 public:
  ThreadedAudio();

  void playEffect(const std::string& name, ByteView ogg, double volume) override;
  void playMusic(const std::string& name, ByteView ogg, double volume) override;
  void setMusicVolume(double volume) override;
  void stopAll() override;

 private:
  using Command = std::function<void(Mixer&)>;

  void send(Command command);
  /// Empty when the thread is to end.
  Command nextCommand(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any commandSent_;
  std::deque<Command> commands_;
  std::jthread thread_;  // Last, so that it starts after the others and ends before them.
};

}  // namespace platform::desktop
