#include "engine/classes.h"

#include "engine/game_mc.h"
#include "engine/level_root_mc.h"

namespace engine {
namespace {

/// A control of the common interface whose press is one call on the bridge.
template <void (CommonCode::*action)() const>
class BridgeButton : public Clip {
  void onAdded() override {
    on(On::kPress, [this] { (CommonCode::getInstance(*this).*action)(); });
  }
};

class CommonCoinCount : public Clip {
  void onAdded() override {
    (*this)["txtCoins"].setText(std::to_string(CommonCode::getInstance(*this).coins()));
  }
};

class CommonComment : public Clip {
  void onAdded() override { gotoAndStop(2); }
};

/// A loop that only draws the eye. It rests on its first frame after a few seconds, so that a view
/// in which nothing happens is not drawn again and again.
class Pulse : public Clip {
  void onFrame(int frame) override {
    constexpr int kLeastFrames = 6 * runtime::Stage::kFrameRate;
    if (framesShown_++ >= kLeastFrames && frame == 1) stop();
  }

  int framesShown_ = 0;
};

/// The animation of an intro package. It hands back to the level at its last frame.
class IntroClip : public Clip {
  void onAdded() override {
    constexpr const char* kCue = "introCue";
    const Level& level = ancestor<GameMc>().level();
    level.stopAllSounds();
    if (const auto cue = package().sound(kCue); cue && level.objCommon.bgsoundon()) {
      stage().platform().audio.playEffect(kCue, *cue, kCueVolume);
    }
    play();
  }

  void onFrame(int frame) override {
    if (frame == totalFrames()) return ancestor<GameMc>().level().show("game");
    if (frame == frameOf("skippable")) (*this)["skip"].on(On::kClick, [this] { skippromo(); });
  }

  void skippromo() { gotoAndStop(totalFrames()); }

  static constexpr double kCueVolume = 0.5;
};

}  // namespace

runtime::ClassTable classes() {
  using runtime::makeClip;
  return {{"LevelRootMc", makeClip<LevelRootMc>},
          {"GameMc", makeClip<GameMc>},
          {"IntroClip", makeClip<IntroClip>},
          {"Pulse", makeClip<Pulse>},
          {"CommonCoinCount", makeClip<CommonCoinCount>},
          {"CommonComment", makeClip<CommonComment>},
          {"CommonHomeBtn", makeClip<BridgeButton<&CommonCode::funHome>>},
          {"CommonRateBtn", makeClip<BridgeButton<&CommonCode::funRateus>>},
          {"CommonRateLabelBtn", makeClip<BridgeButton<&CommonCode::funRateus>>},
          {"CommonWalkThroughBtn", makeClip<BridgeButton<&CommonCode::funWalkThrough>>},
          {"btnFeedBack", makeClip<BridgeButton<&CommonCode::funFeedBack>>}};
}

}  // namespace engine
