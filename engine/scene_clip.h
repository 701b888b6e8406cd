// Gives one clip of a view its life from a row of the level's tables: steps, sockets and rewards.
#pragma once

#include <memory>
#include <optional>

#include "engine/inventory.h"
#include "engine/level.h"

namespace engine {

/// What a scene clip does to the view around it.
class Surroundings {
 public:
  virtual ~Surroundings() = default;
  /// A step has begun, which may bring the hint button or take it away.
  virtual void refreshHint(bool stepHidesIt) = 0;
  virtual void openWayBack() = 0;
  /// Stops sound, clock and input for good.
  virtual void stopPlay() = 0;
};

/// The clip's script and listeners own this, so it is freed with the clip and never in the middle
/// of a call.
class SceneClip : public std::enable_shared_from_this<SceneClip> {
 public:
  enum class Role { kActive, kTwin };

  SceneClip(Clip& clip, const ClipRule& rule, Role role, Level& level, Inventory& inventory,
            Surroundings& surroundings);

  /// Goes, without any animation, to where the flags say that it rests. That may show another view.
  void settle();

  bool restsBefore(int step) const { return !running_ && stepsDone_ == step; }
  /// A drop has set a flag of the next step: fills its socket, and plays the step if it is
  /// complete.
  void takeDrop();
  const Clip& clip() const { return clip_; }

 private:
  void onFrame(int frame);
  void begin();
  void rest();
  void finish(const Step& step);
  void spend(const Step& step);
  void awaitStart(const Step& step);
  /// The sockets that the flags fill, and the items of a set that are in, each in its own place.
  void showSockets();
  void offer(const Reward& reward);
  int restFrame(int stepsDone) const;

  Clip& clip_;
  const ClipRule& rule_;
  Role role_;
  Level& level_;
  Inventory& inventory_;
  Surroundings& surroundings_;
  int stepsDone_ = 0;
  bool running_ = false;
  bool holdsLock_ = false;
};

/// Makes `pickup` give the item on a click on `touched`, or hides it if the item has been taken.
void offerItem(Level& level, Inventory& inventory, Clip& pickup, Clip& touched,
               const Reward& reward, runtime::Action onTaken = {});

}  // namespace engine
