// The stage: the root of all clips, the frame loop, and the way in for the player's input.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "runtime/clip.h"
#include "runtime/pointer.h"
#include "runtime/scheduler.h"

namespace runtime {

/// The classes that symbols may name.
using ClassTable = std::map<std::string, std::function<std::unique_ptr<Clip>()>, std::less<>>;

template <class T>
std::unique_ptr<Clip> makeClip() {
  return std::make_unique<T>();
}

class Stage {
 public:
  static constexpr int kFrameRate = 24;

  Stage(platform::Platform& platform, ClassTable classes);
  ~Stage();

  platform::Platform& platform() const { return platform_; }
  Clip& root() const { return *root_; }
  Scheduler& scheduler() { return scheduler_; }
  Pointer& pointer() { return pointer_; }

  /// A new instance of a package's root symbol. Throws PackageError if any of the package's symbols
  /// names an unknown class.
  std::unique_ptr<Clip> makeRoot(const std::shared_ptr<const Package>& package);
  std::unique_ptr<Clip> make(const std::shared_ptr<const Package>& package,
                             std::string_view symbolName);

  /// The language that a new `LocalizedTextClip` starts in. The stage only asks; it keeps no copy.
  std::string language() const { return languageSource_(); }
  void setLanguageSource(std::function<std::string()> source) {
    languageSource_ = std::move(source);
  }

  /// At 0 the timelines stand still; timers and tweens go on.
  void setFrameRate(int framesPerSecond);
  int frameRate() const { return frameRate_; }

  /// Gives an input field the keyboard. A press on one does the same.
  void focus(Clip* field);
  const Clip* focused() const { return focus_.get(); }

  // What concerns the app as a whole.
  platform::Listeners<> onActivate;
  platform::Listeners<> onDeactivate;
  platform::Listeners<> onBackKey;

  void handle(const platform::InputEvent& event);
  /// Runs the timers, tweens and frame that are due.
  void update();
  /// When update() next has something to do, on the platform's clock.
  std::optional<Duration> nextDue() const;

 private:
  friend Clip;

  std::unique_ptr<Clip> construct(const std::shared_ptr<const Package>& package,
                                  const Symbol& symbol);
  void freeLater(std::unique_ptr<Clip> clip) { removed_.push_back(std::move(clip)); }
  void freeRemoved();
  void endEvent();
  Duration nextFrameDue() const;
  void skipIdleFrames();
  void advanceTimelines();
  void edit(const std::function<void(std::string&)>& change);

  platform::Platform& platform_;
  const ClassTable classes_;
  const Symbol rootSymbol_;
  std::function<std::string()> languageSource_;
  Scheduler scheduler_;
  int frameRate_ = kFrameRate;
  Duration framesSince_;
  std::int64_t framesShown_ = 0;
  bool idle_ = false;  // No timeline was playing when the last event ended.
  Ref<Clip> focus_;
  bool typing_ = false;
  std::vector<std::unique_ptr<Clip>> removed_;
  std::unique_ptr<Clip> root_;
  Pointer pointer_;
};

}  // namespace runtime
