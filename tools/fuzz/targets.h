// Everything that the game reads and somebody else may have written, as fuzz targets.
#pragma once

#include <map>
#include <string>

#include "tools/fuzz/rig.h"

namespace fuzz {

/// Tells whether the game accepted the input. A crash or an exception is a finding.
using Target = bool (*)(Rig& rig, platform::ByteView input);

/// A zip; or, so that no checksum stands in the way, a manifest, a zero byte and `picture.webp`.
bool package(Rig& rig, platform::ByteView input);
/// The tables of a level, for the art of the level that they give as their number.
bool levelTables(Rig& rig, platform::ByteView input);
/// A save file: it is read, its levels are resumed, and it is saved and read again.
bool saveFile(Rig& rig, platform::ByteView input);
/// The answer of the version server, on the title.
bool versionFeed(Rig& rig, platform::ByteView input);
/// The answer of the promotion server, for the feed and then for the banner.
bool promotionFeed(Rig& rig, platform::ByteView input);

/// By the name of their folder in corpus/.
inline std::map<std::string, Target> targets() {
  return {{"package", package},
          {"level_tables", levelTables},
          {"save_file", saveFile},
          {"version_feed", versionFeed},
          {"promotion_feed", promotionFeed}};
}

}  // namespace fuzz
