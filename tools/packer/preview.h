// Shows an SVG source as the game would draw it.
#pragma once

#include <string>
#include <vector>

#include "tools/packer/catalogues.h"

namespace packer {

struct Preview {
  std::string source;  ///< "file.svg" or "file.svg#id"
  /// Each "frame,name=frame,-name,+name,@language"; see docs/symbols.md.
  std::vector<std::string> shots;
  bool guides = false;
};

void writePreview(const Preview& preview, const Path& png, Catalogues& catalogues,
                  const Path& cache);

}  // namespace packer
