/*
 * Hands a level package over to its host, and gives clips below the root their bridge to that host
 * once this has been done.
 */
#include "engine/level_root_mc.h"

#include "engine/game_mc.h"

namespace engine {

CommonCode& CommonCode::getInstance(const runtime::Clip& clip) {
  CommonCode& bridge = clip.ancestor<LevelRootMc>().objCommon;
  if (!bridge.rootAccess) throw runtime::PackageError("the level has not been handed over");
  return bridge;
}

void LevelRootMc::getAccess(Host& host, LevelOptions options, const std::string& language,
                            int levelNumber) {
  if (totalFrames() > 1) throw runtime::PackageError("a level's root has one frame");
  gameMc().boot(objCommon);
  languge = language;
  // Until this is set, getInstance() throws, so it precedes the host's callback and the hand-over.
  objCommon.rootAccess = parentContainer = &host;
  obj = options;
  host.responseFun();
  WalkThrough_url_no = levelNumber;
  gameMc().handOver(levelNumber, host.Game(levelNumber));
}

GameMc& LevelRootMc::gameMc() const { return get<GameMc>("gameMc"); }

}  // namespace engine
