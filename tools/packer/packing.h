// From a package's folder to its zip.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/packer/catalogues.h"
#include "tools/packer/library_builder.h"

namespace packer {

/// A package's folder, compiled and checked but not yet baked.
class PackageSource {
 public:
  PackageSource(const Path& folder, Catalogues& catalogues);

  /// Bakes what `cache` lacks, and writes the package.
  void write(const Path& output, const Path& cache) const;
  /// Every file that went into it.
  std::vector<Path> inputs() const;

 private:
  /// Checks a level's tables against the art, and adds its item names.
  void addLevel(const Path& tables, Catalogues& catalogues);

  Sources sources_;
  LibraryBuilder library_;
  std::string root_;
  std::map<std::string, Path> files_;  // Packed as they are, by their names in the zip.
};

/// Writes a baked library, whose pictures lie in `cache`, and `files` beside it.
void writePackage(const Path& output, const runtime::Library& library, const Path& cache,
                  std::map<std::string, Path> files = {});

}  // namespace packer
