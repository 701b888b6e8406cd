/*
 * Starts a level with this object as its host, then pokes at it. The saved game and the stage are
 * set up before `getAccess`, since the level can call back into the host from then on.
 */
#include "tools/fuzz/level_session.h"

#include "engine/level_root_mc.h"

namespace fuzz {
namespace {

constexpr platform::Point kFirstSlot{753, 89};
constexpr platform::Point kMiddleOfView{358, 263};
constexpr int kFramesPerFumble = 4;

}  // namespace

LevelSession::LevelSession(Rig& rig, const std::shared_ptr<const runtime::Package>& package,
                           int number, save::Record game)
    : rig_(rig), game_(std::move(game)), stage_(rig.newStage()) {
  auto& root = stage_.root().add(stage_.makeRoot(package)).as<engine::LevelRootMc>();
  root.getAccess(*this, {}, "english", number);
  gameMc_ = &root.gameMc();
  tap(stage_, gameMc()["loadbt.btnLoad"].stageBounds().centre());
}

void LevelSession::fumble() {
  tap(stage_, kMiddleOfView);
  // Pressing in one place and lifting in another makes this a drag.
  stage_.handle(platform::FingerDown{kFirstSlot});
  stage_.handle(platform::FingerUp{kMiddleOfView});
  rig_.runFrames(stage_, kFramesPerFumble);
}

}  // namespace fuzz
