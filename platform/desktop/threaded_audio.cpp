/*
 * Turns each call into a command in a queue, which one thread takes out in order and runs on its
 * own Mixer. The mutex is held only to add or take a command, never while a sound is decoded or
 * played. Destroying the object stops the thread, and commands still waiting are dropped.
 */
#include "platform/desktop/threaded_audio.h"

#include <chrono>
#include <utility>

#include "platform/desktop/mixer.h"

namespace platform::desktop {
namespace {

/// An effect that would come later than this no longer belongs to what is on the screen.
constexpr std::chrono::milliseconds kLongestDelay{500};

}  // namespace

ThreadedAudio::ThreadedAudio()
    : thread_([this](const std::stop_token& stop) {
        // The mixer is made and destroyed on this thread, as its clean-up of SDL's thread data
        // needs.
        Mixer mixer;
        while (const Command command = nextCommand(stop)) command(mixer);
      }) {}

void ThreadedAudio::playEffect(const std::string&, ByteView ogg, double volume) {
  using std::chrono::steady_clock;
  // The bytes are copied because the view may be gone by the time the command runs.
  send([ogg = Bytes(ogg), volume, latest = steady_clock::now() + kLongestDelay](Mixer& mixer) {
    if (steady_clock::now() <= latest) mixer.playEffect(ogg, volume);
  });
}

void ThreadedAudio::playMusic(const std::string&, ByteView ogg, double volume) {
  send([ogg = Bytes(ogg), volume](Mixer& mixer) { mixer.playMusic(ogg, volume); });
}

void ThreadedAudio::setMusicVolume(double volume) {
  send([volume](Mixer& mixer) { mixer.setMusicVolume(volume); });
}

void ThreadedAudio::stopAll() { send(&Mixer::stopAll); }

void ThreadedAudio::send(Command command) {
  const std::lock_guard lock(mutex_);
  commands_.push_back(std::move(command));
  commandSent_.notify_one();
}

ThreadedAudio::Command ThreadedAudio::nextCommand(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  commandSent_.wait(lock, stop, [this] { return !commands_.empty(); });
  if (stop.stop_requested()) return {};
  Command command = std::move(commands_.front());
  commands_.pop_front();
  return command;
}

}  // namespace platform::desktop
