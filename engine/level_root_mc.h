// The root of a level package: what the shell gets, and how it hands the level over.
#pragma once

#include <string>

#include "engine/common_code.h"
#include "engine/host.h"
#include "runtime/clip.h"

namespace engine {

class GameMc;

class LevelRootMc : public runtime::Clip {
 public:
  /// Call it once the root has a parent and `objCommon` is filled. It brings up the level's title,
  /// or throws runtime::PackageError, before it has called the host, if the level is not sound.
  void getAccess(Host& host, LevelOptions options, const std::string& language, int levelNumber);

  GameMc& gameMc() const;

  CommonCode objCommon;
  Host* parentContainer = nullptr;
  LevelOptions obj;
  std::string languge{platform::kDefaultLanguage};
  /// The level's number.
  int WalkThrough_url_no = 0;
};

}  // namespace engine
