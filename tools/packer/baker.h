// Turns drawings into WebP pictures, on all cores, and keeps them from build to build.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/symbol.h"
#include "tools/packer/drawing.h"

namespace packer {

struct BakeJob {
  Markup drawing;
  std::optional<Rect> crop;
  double detail = 1;
  /// Laid over the drawing wherever that is not clear. Its origin lies at `lightOrigin`.
  std::shared_ptr<const Markup> light;
  Point lightOrigin;
  /// The back of a scene: what shows through its seams is black.
  bool backdrop = false;
  bool touchable = true;
  std::string source;  ///< For messages.

  /// The same for jobs that give the same pictures.
  std::string key() const;
};

using BakeJobs = std::map<std::string, BakeJob>;

/// The pictures of each job, by its key. They are files in `cache`; a large drawing gives several
/// and an empty one none.
std::map<std::string, std::vector<runtime::Picture>> bakeAll(const BakeJobs& jobs,
                                                             const Path& cache);

}  // namespace packer
